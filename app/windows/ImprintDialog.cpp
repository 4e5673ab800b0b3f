// The imprint dialog's texts and layout.
#include "app/windows/ImprintDialog.h"

#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/display/label.h"
#include "platform/ui/controls/edits/memo.h"

namespace {

constexpr int32_t kMargin = 8;
constexpr int32_t kTextWidth = 444;
constexpr int32_t kLabelHeight = 16;
// Room for the longest text, "About", without scrolling.
constexpr int32_t kTextHeight = 88;
constexpr int32_t kButtonWidth = 75;
constexpr int32_t kButtonHeight = 25;

const char16_t* const kAcknowledgementsText =
    u"The development of this model was supported by a research programme on the ecological "
    u"continuity of rivers. We thank the fishery officers and river wardens who shared their "
    u"observations of stocking, spawning and floods.";
const char16_t* const kAboutText =
    u"Velmora simulates the population of one fish species in a river system that weirs divide "
    u"into sections. Each section is stocked from its parameter file; survival, growth and "
    u"reproduction are computed per age class and year, with random climate variation and "
    u"floods that strike eggs and larvae.";
const char16_t* const kCitationText =
    u"Velmora development team: Velmora, a simulation of fish populations in river systems "
    u"divided by weirs. Version 1.0.";
const char16_t* const kContactText = u"Velmora development team\r\nE-mail: contact@velmora.example";

// A caption with its read-only text below it; answers the top of the next pair.
int32_t AddText(TForm* form, int32_t top, const String& caption, const String& text, TLabel*& label, TMemo*& memo) {
  label = new TLabel(form);
  label->SetBounds(kMargin, top, kTextWidth, kLabelHeight);
  label->SetCaption(caption);
  label->SetParent(form);
  memo = new TMemo(form);
  memo->SetBounds(kMargin, top + kLabelHeight, kTextWidth, kTextHeight);
  memo->SetReadOnly(true);
  // Enter reaches the default button even from inside a text.
  memo->SetWantReturns(false);
  memo->SetScrollBars(ssVertical);
  memo->SetParent(form);
  memo->SetText(text);
  label->SetFocusControl(memo);
  return top + kLabelHeight + kTextHeight + kMargin;
}

}  // namespace

TAboutBox::TAboutBox(TComponent* AOwner) : TForm(AOwner) {
  SetCaption(u"Imprint");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  int32_t top = kMargin;
  top = AddText(this, top, u"Acknowledgements", kAcknowledgementsText, lblAcknowledgements, memAcknowledgements);
  top = AddText(this, top, u"About", kAboutText, lblAbout, memAbout);
  top = AddText(this, top, u"Citation", kCitationText, lblCitation, memCitation);
  top = AddText(this, top, u"Contact", kContactText, lblContact, memContact);

  OKButton = new TButton(this);
  OKButton->SetBounds(kMargin + kTextWidth - kButtonWidth, top, kButtonWidth, kButtonHeight);
  OKButton->SetCaption(u"Close");
  OKButton->SetDefault(true);
  // Escape closes the dialog as the button does.
  OKButton->SetCancel(true);
  OKButton->SetModalResult(mrOk);
  OKButton->SetParent(this);
  SetClientWidth(kTextWidth + 2 * kMargin);
  SetClientHeight(top + kButtonHeight + kMargin);
  // The dialog opens with the button focused.
  OKButton->SetTabOrder(0);
}
