#pragma once
// `TStatusBar`: a strip along the bottom of a form showing Panels side by
// side (each Width pixels wide, the last one taking the rest), or one
// SimpleText across the whole strip when SimplePanel is on. With AutoHint
// the application's hints (the long part of the hint of the control under
// the mouse) show as the simple text, or in the first panel when there is
// no simple panel. A size grip stands in the right corner with SizeGrip.
// With visual styles the panels end in the style's "status" separators
// instead of their bevels, and the grip is the style's.
#include "platform/rtl/collection.h"
#include "platform/ui/components/custom_control.h"
#include "platform/ui/controls/alignment.h"

enum TStatusPanelStyle { psText, psOwnerDraw };
enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };

class TStatusPanel : public TCollectionItem {
 public:
  explicit TStatusPanel(TCollection* collection) : TCollectionItem(collection) {}
  const TPropertyTable& PublishedProperties() const override;
  const String& Text() const { return FText; }
  void SetText(const String& value);
  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TStatusPanelBevel Bevel() const { return FBevel; }
  void SetBevel(TStatusPanelBevel value);
  void Assign(TPersistent* source) override;

 private:
  String FText;
  int32_t FWidth = 50;
  TAlignment FAlignment = taLeftJustify;
  TStatusPanelBevel FBevel = pbLowered;
};

class TStatusBar;

class TStatusPanels : public TCollection {
 public:
  explicit TStatusPanels(TStatusBar* owner);
  TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }
  TStatusPanel* Items(int32_t index) const { return static_cast<TStatusPanel*>(TCollection::Items(index)); }
  TPersistent* GetOwner() override;

 protected:
  void Update(TCollectionItem* item) override;

 private:
  TStatusBar* FOwner;
};

class TStatusBar : public TCustomControl {
 public:
  explicit TStatusBar(TComponent* AOwner);
  ~TStatusBar() override;

  const TPropertyTable& PublishedProperties() const override;
  TStatusPanels* Panels() const { return FPanels.get(); }
  // Copies the given panels.
  void SetPanels(TStatusPanels* value) { FPanels->Assign(value); }
  bool SimplePanel() const { return FSimplePanel; }
  void SetSimplePanel(bool value);
  const String& SimpleText() const { return FSimpleText; }
  void SetSimpleText(const String& value);
  bool AutoHint() const { return FAutoHint; }
  void SetAutoHint(bool value);
  bool SizeGrip() const { return FSizeGrip; }
  void SetSizeGrip(bool value);
  // Where a panel lies, in client coordinates.
  TRect PanelRect(int32_t index);

  TNotifyEvent OnHint;

  // The grip sizes the window the bar stands in, as the window's own
  // bottom-right corner does, while that window has a sizing border.
  void Dispatch(TMessage& Message) override;

 protected:
  void Paint() override;

 private:
  void ShowHintText(const String& hint);
  // Whether a screen point lies on a grip that sizes the window.
  bool OnWorkingGrip(TPoint screen);

  std::unique_ptr<TStatusPanels> FPanels;
  bool FSimplePanel = false;
  String FSimpleText;
  bool FAutoHint = false;
  bool FSizeGrip = true;
};
