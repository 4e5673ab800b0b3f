#pragma once
// `TCustomRichEdit` and `TRichEdit`: the memo with styled text. The text is
// held as rich text (a format per character); typing takes the format of
// the character before the caret, or the one set on an empty selection.
// Lines loads rich text format when the bytes are such and PlainText is off,
// else plain text, and saves rich text format unless PlainText is on.
//
// Messages besides the memo's: EM_GETCHARFORMAT/EM_SETCHARFORMAT (default
// format, selection, all), EM_FORMATRANGE (format a character range onto a
// device context into a rectangle in twips; measuring only with WParam 0; a
// null record releases the layout kept from the last call),
// EM_SETEVENTMASK/EM_GETEVENTMASK and EM_REQUESTRESIZE. With
// ENM_REQUESTRESIZE in the event mask every change of the content sends
// EN_REQUESTRESIZE to the parent with the rectangle the content needs: the
// formatting rectangle's width with word wrap, the widest line's without;
// its height that of all lines. The parent reflects it to RequestSize.
#include <memory>
#include <optional>

#include "platform/ui/controls/edits/memo.h"
#include "platform/ui/richedit/rich_edit_messages.h"
#include "platform/ui/richedit/rich_text.h"

class TCustomRichEdit;
class TRichLayout;

enum TAttributeType { atSelected, atDefaultText };

// The font of the selection or the default font of a rich edit.
class TTextAttributes : public TPersistent {
 public:
  TTextAttributes(TCustomRichEdit* AOwner, TAttributeType AType) : FOwner(AOwner), FType(AType) {}

  String Name() const;
  void SetName(const String& value);
  // In points.
  int32_t Size() const;
  void SetSize(int32_t value);
  TFontStyles Style() const;
  void SetStyle(TFontStyles value);
  TColor Color() const;
  void SetColor(TColor value);
  // Takes name, size, style and colour of a font.
  void Assign(TPersistent* source) override;

 private:
  CHARFORMAT2W Get() const;
  void Set(CHARFORMAT2W& format);

  TCustomRichEdit* FOwner;
  TAttributeType FType;
};

using TRichEditResizeEvent = std::function<void(TObject* Sender, TRect Rect)>;

class TCustomRichEdit : public TCustomMemo {
 public:
  explicit TCustomRichEdit(TComponent* AOwner);
  ~TCustomRichEdit() override;

  TStrings* Lines() const { return FRichLines.get(); }
  void SetLines(TStrings* value) { FRichLines->Assign(value); }
  bool PlainText() const { return FPlainText; }
  void SetPlainText(bool value) { FPlainText = value; }
  TTextAttributes* SelAttributes() const { return FSelAttributes.get(); }
  TTextAttributes* DefAttributes() const { return FDefAttributes.get(); }
  // The whole text with its formats.
  const TRichText& RichText();
  // Replaces the content with rich text format or, when the bytes are not
  // such, with them as Windows-1252 text.
  void LoadRichText(std::string_view bytes);

  TRichEditResizeEvent OnResizeRequest;
  TNotifyEvent OnSelectionChange;

  void Dispatch(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;

 protected:
  void Change() override;
  // The content asks for this rectangle; fires OnResizeRequest.
  virtual void RequestSize(const TRect& Rect);
  // The selection moved; fires OnSelectionChange.
  virtual void SelectionChange();
  // Lines of the styled text as they are painted (always several lines).
  void BuildLayout(TEditLayout& layout, bool multiLine, bool wrap, int32_t width) override;

 private:
  struct TFormatCache;

  void SyncDocument();
  void DocumentChanged();
  TRichCharFormat FontFormat();
  CHARFORMAT2W GetCharFormat(WPARAM target);
  void SetCharFormat(WPARAM target, const CHARFORMAT2W& format);
  LRESULT FormatRange(bool render, FORMATRANGE* range);
  void RequestResize();
  void Paint(HDC dc);

  std::unique_ptr<TStrings> FRichLines;
  std::unique_ptr<TTextAttributes> FSelAttributes;
  std::unique_ptr<TTextAttributes> FDefAttributes;
  TRichText FDocument;
  std::optional<TRichCharFormat> FDefaultFormat;
  std::optional<TRichCharFormat> FInsertFormat;
  std::unique_ptr<TFormatCache> FFormatCache;
  uint64_t FRevision = 0;
  DWORD FEventMask = ENM_CHANGE | ENM_SELCHANGE | ENM_REQUESTRESIZE;
  bool FPlainText = false;
};

class TRichEdit : public TCustomRichEdit {
 public:
  explicit TRichEdit(TComponent* AOwner) : TCustomRichEdit(AOwner) {}
  const TPropertyTable& PublishedProperties() const override;
};
