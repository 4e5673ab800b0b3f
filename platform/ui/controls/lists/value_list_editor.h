#pragma once
// `TValueListEditor`: a two-column string grid that edits Strings, a list of
// Name=Value lines: the key of each line in the first column, its value in
// the second, under a title row (TitleCaptions, "Key" and "Value" by
// default) while DisplayOptions holds doColumnTitles.
//
// Values are edited in place; keys only with keyEdit in KeyOptions (and with
// keyUnique a key already used elsewhere is refused: the cell goes back to
// its old key). With keyAdd the Insert key appends an empty line and moves
// to it; with keyDelete Ctrl+Delete removes the current line. The grid
// always shows at least one (empty) line, which is not part of Strings until
// something is typed into it.
//
// The value column takes the width the key column leaves, so the two always
// fill the client area.
#include <memory>

#include "platform/rtl/set.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/grids/string_grid.h"

enum TKeyOption { keyEdit, keyAdd, keyDelete, keyUnique };
using TKeyOptions = TSet<TKeyOption>;
enum TDisplayOption { doColumnTitles };
using TDisplayOptions = TSet<TDisplayOption>;

class TValueListEditor : public TStringGrid {
 public:
  explicit TValueListEditor(TComponent* AOwner);
  ~TValueListEditor() override;

  const TPropertyTable& PublishedProperties() const override;

  TStrings* Strings() const { return FStrings.get(); }
  void SetStrings(TStrings* value) { FStrings->Assign(value); }
  TStrings* TitleCaptions() const { return FTitleCaptions.get(); }
  TKeyOptions KeyOptions() const { return FKeyOptions; }
  void SetKeyOptions(TKeyOptions value) { FKeyOptions = value; }
  TDisplayOptions DisplayOptions() const { return FDisplayOptions; }
  void SetDisplayOptions(TDisplayOptions value);

  // The value of a key ("" when there is none); writing adds the key when
  // it is missing.
  String Values(const String& Key) const { return FStrings->Values(Key); }
  void SetValues(const String& Key, const String& Value);
  // The key of a grid row.
  String Keys(int32_t ARow) const;
  void SetKeys(int32_t ARow, const String& Value);
  // Adds a line (at the end, or before the current one) and answers its grid row.
  int32_t InsertRow(const String& KeyName, const String& Value, bool Append);
  void DeleteRow(int32_t ARow);
  // The grid row of a key.
  bool FindRow(const String& KeyName, int32_t& Row) const;
  // The grid row of the first line.
  int32_t FirstDataRow() const { return FDisplayOptions.Contains(doColumnTitles) ? 1 : 0; }

  void KeyDown(WORD& Key, TShiftState Shift) override;

 protected:
  void Resize() override;
  void ColWidthsChanged() override;
  bool CanEditShow() override;
  void SetEditText(int32_t ACol, int32_t ARow, const String& Value) override;

 private:
  // Shows Strings and TitleCaptions in the grid.
  void RefreshGrid();
  void AdjustColWidths();
  int32_t LineOf(int32_t ARow) const { return ARow - FirstDataRow(); }

  std::unique_ptr<TStringList> FStrings;
  std::unique_ptr<TStringList> FTitleCaptions;
  TKeyOptions FKeyOptions;
  TDisplayOptions FDisplayOptions{doColumnTitles};
  bool FRefreshing = false;
  bool FAdjustingColWidths = false;
};
