// The imprint dialog: its texts and layout are in its description
// (ImprintDialog.form).
#include "app/windows/ImprintDialog.h"

#include "app/windows/FormDescription.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/display/label.h"
#include "platform/ui/controls/edits/memo.h"

// The fields hold no valid pointers until the description has been read, so the read comes first.
// Each lookup needs the exact name and a matching type: a mismatch stops at the assertion, or
// leaves the field null where assertions are compiled out. The window owns the controls; the
// fields only point to them.
TAboutBox::TAboutBox(TComponent* AOwner) : TForm(AOwner) {
  ReadFormDescription(*this, u"TABOUTBOX");
  lblAcknowledgements = DescribedComponent<TLabel>(*this, u"lblAcknowledgements");
  memAcknowledgements = DescribedComponent<TMemo>(*this, u"memAcknowledgements");
  lblAbout = DescribedComponent<TLabel>(*this, u"lblAbout");
  memAbout = DescribedComponent<TMemo>(*this, u"memAbout");
  lblCitation = DescribedComponent<TLabel>(*this, u"lblCitation");
  memCitation = DescribedComponent<TMemo>(*this, u"memCitation");
  lblContact = DescribedComponent<TLabel>(*this, u"lblContact");
  memContact = DescribedComponent<TMemo>(*this, u"memContact");
  OKButton = DescribedComponent<TButton>(*this, u"OKButton");
}
