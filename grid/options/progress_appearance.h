/*
 * Keeps the settings as private fields whose initialisers give the look of a new object. A setter
 * hands its field by reference to ChangeIfDiffers, which compares, stores and calls Changed, and
 * Changed passes the object on to OnChange. Nothing is painted or computed here: a user of the
 * settings hooks OnChange and reads the getters again when it fires.
 */
#pragma once
// `TGridProgressAppearance`: the look of progress-bar cells: colours of the
// done and open parts and their text, the three level colours with their
// thresholds, steps, border, gradient and percentage text.
#include <cstdint>

#include "platform/graphics/colors.h"
#include "platform/rtl/persistent.h"

// psXP has the value 0 and is the style of a new object.
enum TProgressStyle : uint8_t { psXP, psClassic };

class TGridProgressAppearance : public TPersistent {
 public:
  // From another TGridProgressAppearance: every setting, then OnChange once,
  // changed or not. Other sources are ignored.
  void Assign(TPersistent* Source) override;
  // Style is not stored with forms.
  const TPropertyTable& PublishedProperties() const override;

  // Every setter fires OnChange when the value changes.
  TColor UnCompleteFontColor() const { return FUnCompleteFontColor; }
  void SetUnCompleteFontColor(TColor value) { ChangeIfDiffers(FUnCompleteFontColor, value); }
  TColor CompleteColor() const { return FCompleteColor; }
  void SetCompleteColor(TColor value) { ChangeIfDiffers(FCompleteColor, value); }
  TColor UnCompleteColor() const { return FUnCompleteColor; }
  void SetUnCompleteColor(TColor value) { ChangeIfDiffers(FUnCompleteColor, value); }
  TColor CompleteFontColor() const { return FCompleteFontColor; }
  void SetCompleteFontColor(TColor value) { ChangeIfDiffers(FCompleteFontColor, value); }
  bool Stacked() const { return FStacked; }
  void SetStacked(bool value) { ChangeIfDiffers(FStacked, value); }
  bool ShowPercentage() const { return FShowPercentage; }
  void SetShowPercentage(bool value) { ChangeIfDiffers(FShowPercentage, value); }
  bool ShowBorder() const { return FShowBorder; }
  void SetShowBorder(bool value) { ChangeIfDiffers(FShowBorder, value); }
  bool CompletionSmooth() const { return FCompletionSmooth; }
  void SetCompletionSmooth(bool value) { ChangeIfDiffers(FCompletionSmooth, value); }
  bool ShowGradient() const { return FShowGradient; }
  void SetShowGradient(bool value) { ChangeIfDiffers(FShowGradient, value); }
  int32_t Level2Perc() const { return FLevel2Perc; }
  // Stored as given, without a comparison with Level1Perc, so the two thresholds can be set in
  // either order.
  void SetLevel2Perc(int32_t value) { ChangeIfDiffers(FLevel2Perc, value); }
  int32_t Level1Perc() const { return FLevel1Perc; }
  void SetLevel1Perc(int32_t value) { ChangeIfDiffers(FLevel1Perc, value); }
  int32_t Steps() const { return FSteps; }
  // Stored as given; the number is not limited to a range here.
  void SetSteps(int32_t value) { ChangeIfDiffers(FSteps, value); }
  TColor Level3Color() const { return FLevel3Color; }
  void SetLevel3Color(TColor value) { ChangeIfDiffers(FLevel3Color, value); }
  TColor Level1Color() const { return FLevel1Color; }
  void SetLevel1Color(TColor value) { ChangeIfDiffers(FLevel1Color, value); }
  TColor Level0Color() const { return FLevel0Color; }
  void SetLevel0Color(TColor value) { ChangeIfDiffers(FLevel0Color, value); }
  TColor Level3ColorTo() const { return FLevel3ColorTo; }
  void SetLevel3ColorTo(TColor value) { ChangeIfDiffers(FLevel3ColorTo, value); }
  TColor Level2ColorTo() const { return FLevel2ColorTo; }
  void SetLevel2ColorTo(TColor value) { ChangeIfDiffers(FLevel2ColorTo, value); }
  TColor Level0ColorTo() const { return FLevel0ColorTo; }
  void SetLevel0ColorTo(TColor value) { ChangeIfDiffers(FLevel0ColorTo, value); }
  TColor Level1ColorTo() const { return FLevel1ColorTo; }
  void SetLevel1ColorTo(TColor value) { ChangeIfDiffers(FLevel1ColorTo, value); }
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor value) { ChangeIfDiffers(FBorderColor, value); }
  TColor Level2Color() const { return FLevel2Color; }
  void SetLevel2Color(TColor value) { ChangeIfDiffers(FLevel2Color, value); }
  TProgressStyle Style() const { return FStyle; }
  // Notifies like the other setters, although the property table does not list Style.
  void SetStyle(TProgressStyle value) { ChangeIfDiffers(FStyle, value); }

  // Called after the new value is in place, with this object as the sender. Assign leaves the
  // handler of both objects as it is.
  TNotifyEvent OnChange;

 private:
  // T is deduced from both arguments, so field and value must have the same type. On a new object
  // SetLevel1Perc(70) equals the stored 70 and fires nothing; SetLevel1Perc(80) stores 80 and
  // fires once.
  template <typename T>
  void ChangeIfDiffers(T& field, T value) {
    // This test also ends a recursion: a handler that sets the same value again returns here
    // instead of firing once more.
    if (field == value) return;
    // Stored before the call, so that a handler reading the getter sees the new value.
    field = value;
    Changed();
  }
  void Changed();

  // The initialisers from here on are repeated as defaults in PublishedProperties, except that of
  // FStyle; a different value here needs the same edit there.
  TColor FUnCompleteFontColor = clWindowText;
  TColor FCompleteColor = clRed;
  TColor FUnCompleteColor = clNone;
  TColor FCompleteFontColor = clBlue;
  bool FStacked = false;
  bool FShowPercentage = true;
  bool FShowBorder = false;
  bool FCompletionSmooth = true;
  bool FShowGradient = true;
  int32_t FLevel2Perc = 90;
  int32_t FLevel1Perc = 70;
  int32_t FSteps = 11;
  TColor FLevel3Color = clRed;
  TColor FLevel1Color = clYellow;
  TColor FLevel0Color = clLime;
  TColor FLevel3ColorTo = 0xCACAFF;
  TColor FLevel2ColorTo = 0xA8D3FF;
  TColor FLevel0ColorTo = 0xE1FFE1;
  TColor FLevel1ColorTo = 0xCAFFFF;
  TColor FBorderColor = clBlack;
  TColor FLevel2Color = 0x53A9FF;
  TProgressStyle FStyle = psXP;
};
