// Unit BMShapedButton: TBMShapedButton, a windowed button whose glyph carries a relief outline
// that follows its silhouette (BMButtonGlyph.h). By its settings it is a push button, a grouped
// toggle (GroupIndex, Down, AllowAllUp), an auto-repeat button (Repeating), a dialog button
// (Default, Cancel, ModalResult) or a drop-down button (DropdownMenu, split into a button part
// and an 11-pixel arrow part with DropdownCombo).
//
// It shows seven looks (TButtonStatePlus): up, disabled, pressed and latched, each with the
// pointer away or over it. While it is hot a cloud glows behind the glyph and pulses through
// four phases, driven by the process's flash timer on its own thread (BMFlashTimer.h); the
// fields that timer shares with the GUI thread are the atomic ones of TBMFlashFields, and it
// asks for repaints only through InvalidateRect on the button's handle.
//
// A release of a left click runs ClickUp twice: the logical click (Click, which the platform
// calls first, with OnClick) and then the visual release from MouseUp. Drop-down menus open on
// the press, at the button's bottom-left corner; the click that closes a menu on its own button
// does not open it again.
#pragma once

#include <memory>

#include "components/shaped_button/BMButtonGlyph.h"
#include "components/shaped_button/BMButtonTypes.h"
#include "components/shaped_button/BMCloud.h"
#include "components/shaped_button/BMFlashTimer.h"
#include "platform/controls/Actions.h"
#include "platform/controls/Controls.h"
#include "platform/controls/TPressTracker.h"
#include "platform/forms/TPopupMenu.h"

// The unit's own message: passed on, then the button repaints. Nothing here sends it.
constexpr UINT BM_CHANGEVIEW = 0xE000;

class TBMShapedButton : public TCustomControl, public TBMFlashFields {
 public:
  explicit TBMShapedButton(TComponent* AOwner);
  ~TBMShapedButton() override;

  // --- published properties, in the order of the table ---------------------------------------
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  bool AllowAllUp() const { return FAllowAllUp; }
  // The whole group shares it.
  void SetAllowAllUp(bool Value);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool Value) { FCancel = Value; }
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int Value);
  bool Default() const { return FDefault; }
  void SetDefault(bool Value) { FDefault = Value; }
  TButtonDisplayMode DisplayMode() const { return FDisplayMode; }
  void SetDisplayMode(TButtonDisplayMode Value);
  bool Down() const { return FDown; }
  // Only a button of a group latches; a latched one of a group without AllowAllUp comes up only
  // when another member goes down.
  void SetDown(bool Value);
  bool DropdownArrow() const { return FDropdownArrow; }
  void SetDropdownArrow(bool Value);
  bool DropdownCombo() const { return FDropdownCombo; }
  // Switched on the button grows by the 11 pixels of its arrow part, off it shrinks by them
  // (not while loading).
  void SetDropdownCombo(bool Value);
  TPopupMenu* DropdownMenu() const { return FDropdownMenu; }
  void SetDropdownMenu(TPopupMenu* Value);
  bool Flat() const { return FFlat; }
  void SetFlat(bool Value);
  TBitmap* Glyph() const { return FGlyph->Glyph(); }
  void SetGlyph(TBitmap* Value);
  // The button's own help context (not the inherited one).
  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int Value) { FHelpContext = Value; }
  int ImageIndex() const { return FGlyph->ImageIndex(); }
  void SetImageIndex(int Value);
  TCustomImageList* Images() const { return FGlyph->Images(); }
  void SetImages(TCustomImageList* Value);
  TButtonLayoutPlus Layout() const { return FLayout; }
  void SetLayout(TButtonLayoutPlus Value);
  int Margin() const { return FMargin; }
  // Values below -1 are ignored.
  void SetMargin(int Value);
  int ModalResult() const { return FModalResult; }
  void SetModalResult(int Value) { FModalResult = Value; }
  bool Border() const { return FBorder; }
  void SetBorder(bool Value);
  short NumGlyphs() const { return FGlyph->NumGlyphs(); }
  void SetNumGlyphs(short Value);
  bool OldDisabledStyle() const { return FOldDisabledStyle; }
  void SetOldDisabledStyle(bool Value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  bool Repeating() const { return FRepeating; }
  void SetRepeating(bool Value) { FRepeating = Value; }
  int RepeatDelay() const { return FRepeatDelay; }
  void SetRepeatDelay(int Value);
  int RepeatInterval() const { return FRepeatInterval; }
  void SetRepeatInterval(int Value);
  bool ShowBorderWhenInactive() const { return FShowBorderWhenInactive; }
  void SetShowBorderWhenInactive(bool Value) { FShowBorderWhenInactive = Value; }
  TColor HotTrackColor() const { return FHotTrackColor; }
  void SetHotTrackColor(TColor Value) { FHotTrackColor = Value; }
  TColor CloudColor() const { return FCloudColor; }
  void SetCloudColor(TColor Value);
  TBMCloudType CloudType() const { return FCloudType; }
  void SetCloudType(TBMCloudType Value);
  bool Flashing() const { return FFlashing; }
  void SetFlashing(bool Value) { FFlashing = Value; }
  // The phase durations in ticks of the flash timer: 6, 6 and 300 as constructed, at least 10
  // once assigned.
  int FlashedDelay() const { return FFlashedDelay; }
  void SetFlashedDelay(int Value);
  int FlashingDelay() const { return FFlashingDelay; }
  void SetFlashingDelay(int Value);
  int UnFlashedDelay() const { return FUnFlashedDelay; }
  void SetUnFlashedDelay(int Value);
  int Spacing() const { return FSpacing; }
  void SetSpacing(int Value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);
  int ReliefSize() const { return FReliefSize; }
  // Brought into 1..6.
  void SetReliefSize(int Value);

  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseExit;

  // --- public operations ---------------------------------------------------------------------
  // The logical click: ClickUp(false).
  void Click() override;
  // A click's effects: latching, the pressed look while the handlers run, OnClick or the
  // drop-down menu, and the look after.
  void ClickUp(bool FromMouseUp);
  // One auto-repeat tick: a click while the press holds on the button part.
  void RepeatTimerHandler(TObject* Sender);
  // The pointer came onto the button / left it (also called by presses, releases and clicks).
  void MouseEntered();
  void MouseLeft();
  // Enters or leaves as the control under the cursor says.
  void UpdateTracking();
  // Releases the other latched members of the group and hands them AllowAllUp.
  void UpdateExclusive();
  // The button part: the client area without the arrow part of a split button.
  bool PointInButton(int X, int Y) const;
  void RemoveButtonMouseTimer();
  void ButtonMouseTimerHandler(TObject* Sender);
  void Loaded() override;
  void Dispatch(TMessage& Message) override;
  bool GetCallDormant() const { return FGlyph->CallDormant(); }
  void SetCallDormant(bool Value) { FGlyph->SetCallDormant(Value); }
  // A property is stored in a description unless the action link supplies it.
  bool IsCheckedStored() const;
  bool IsHelpContextStored() const;
  bool IsImageIndexStored() const;

  // --- what the button shows now (for its painting and for tests) ----------------------------
  TButtonStatePlus State() const { return FState; }
  bool MouseInControl() const { return FPress.Hot(); }
  int FlashPhase() const { return FFlashPhase; }
  bool Highlighted() const { return FHighlighted; }
  bool MenuPressed() const { return FMenuPressed; }
  bool RepeatRunning() const { return FPress.Repeating(); }
  TButtonGlyph* ButtonGlyph() const { return FGlyph.get(); }
  const TCloudBuffers& CloudBuffers() const { return FCloudBuffers; }

 protected:
  void AssignTo(TPersistent* Dest) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Paint() override;
  // What the parent and its non-windowed children show under the button, painted afresh into
  // Canvas (whose (0, 0) is the button's top-left).
  void PaintParentBackground(TCanvas* Canvas);
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void ActionChange(TObject* Sender, bool CheckDefaults) override;
  TControlActionLinkClass GetActionLinkClass() const override;
  void CreateHandle() override;
  void DestroyHandle() override;

 private:
  friend class TBMShapedButtonActionLink;

  // The left press that began on the button part (FDragging), held by the press tracker.
  bool InPress() const { return FPress.Pressed(); }
  void StartPress() { FPress.PressPart(TPressTracker::kWhole); }
  void EndPress() { FPress.Cancel(); }
  TPressTracker::TRepeat RepeatTiming() const;
  // The pressed look of a click given from code or the keyboard, and the menu or OnClick.
  void ClickUpSteps(bool FromMouseUp, const TAliveToken& Alive);
  void ClickUpEnd();
  void ShowDropdownMenu(const TAliveToken& Alive);
  // Takes the presses meant for this button out of the queue (the click that closed its menu).
  void DropPendingPresses();
  void GlyphChanged(TObject* Sender);
  void PaintEdges(TCanvas* Canvas, TRect& Face, TButtonStatePlus State, bool Split);
  void PaintCloud(TBitmap* Image, const TRect& Face, TButtonStatePlus State);

  // Message handlers.
  void EraseBkg(TMessage& Message);
  void WMCancelMode(TMessage& Message);
  void WMLButtonDblClk(TMessage& Message);
  void CMDialogKey(TMessage& Message);
  void CMDialogChar(TMessage& Message);
  void CMEnabledChanged(TMessage& Message);
  void CMMouseEnter(TMessage& Message);
  void CMMouseLeave(TMessage& Message);
  void CMSysColorChange(TMessage& Message);
  void BMChangeView(TMessage& Message);

  bool FAllowAllUp = false;
  TAlignment FAlignment = taCenter;
  bool FCancel = false;
  bool FDefault = false;
  TColor FHotTrackColor = clHighlight;
  TColor FCloudColor = 65535;
  TBMCloudType FCloudType = ctLarge;
  TCloudBuffers FCloudBuffers;
  int FReliefSize = 2;
  TButtonDisplayMode FDisplayMode = dmBoth;
  bool FDown = false;
  bool FDropdownArrow = true;
  bool FDropdownCombo = false;
  TPopupMenu* FDropdownMenu = nullptr;
  bool FFlat = true;
  std::unique_ptr<TButtonGlyph> FGlyph;
  int FGroupIndex = 0;
  int FHelpContext = 0;
  TButtonLayoutPlus FLayout = blGlyphLeft;
  int FMargin = -1;
  int FModalResult = 0;
  bool FBorder = false;
  bool FOldDisabledStyle = false;
  bool FTransparent = true;
  bool FRepeating = false;
  int FRepeatDelay = 400;
  int FRepeatInterval = 100;
  bool FShowBorderWhenInactive = false;
  int FSpacing = 4;
  bool FWordWrap = false;
  bool FInClickUp = false;
  // Pressed (FDragging), hot (FMouseInControl) and the auto-repeat.
  TPressTracker FPress;
  bool FMenuPressed = false;
  bool FHasMenu = false;
  // Cleared by the destructor: code that ran a nested loop (the menu) sees the button went.
};

// The link of a shaped button's action: Checked, HelpContext and ImageIndex follow the action
// too while the button shows the action's values.
class TBMShapedButtonActionLink : public TControlActionLink {
 public:
  explicit TBMShapedButtonActionLink(TControl* AClient);
  ~TBMShapedButtonActionLink() override;

  bool IsCheckedLinked() override;
  bool IsHelpContextLinked() override;
  bool IsImageIndexLinked() override;
  void SetChecked(bool Value) override;
  void SetHelpContext(int Value) override;
  void SetImageIndex(int Value) override;

 protected:
  void AssignClient(TObject* AClient) override;
  TBMShapedButton* FClient = nullptr;
};

// The tracking timer that all shaped buttons share (125 ms, never enabled by the unit), from
// the first button to the last; nullptr while there is none.
TTimer* ShapedButtonTrackingTimer();

// Registers TBMShapedButton and its published properties for form descriptions (and the
// controls and stock controls before it); calling it again changes nothing.
void RegisterShapedButtonClasses();
