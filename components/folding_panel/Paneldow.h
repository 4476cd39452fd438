// Unit Paneldow: TPanelDown, a panel that folds to a strip once the mouse has left it.
//
// Open, the panel has its size HeightUp; folded, HeightDown. The size is the Width for Align
// alLeft and alRight and the Height otherwise. The first mouse movement over the panel's own
// surface starts Timer1, a 1 s beat; the first beat that finds the cursor outside the panel
// (its right and bottom edges count as inside) stops the timer and folds the panel. A movement
// over the folded strip opens it again, or with WaitForClick only a left click does; either
// way the movement starts the beat again. Setting IsDown folds or opens at once and leaves the
// timer alone. Every fold and open runs in full, also into the state the panel is in: its two
// events fire again and the size is set again.
//
// With CaptionHideOnUp the caption shows only while the panel is folded: opening puts it aside
// in FSavedCaption and clears it; folding, once the panel's window exists, puts the caption
// saved then back (also without CaptionHideOnUp: the caption the window was created with).
//
// In design mode (csDesigning, which a designed owner passes on before the constructor body
// runs) there is no timer and no caption handling; the size still follows IsDown, HeightUp
// and HeightDown. The panel watches its own window messages through wndProc, installed in the
// constructor over the window procedure it found and put back first in the destructor.
#pragma once

#include "platform/stdctrls/TCustomPanel.h"

class TTimer;

class TPanelDown : public TPanel {
 public:
  explicit TPanelDown(TComponent* AOwner);
  ~TPanelDown() override;

  // --- published ------------------------------------------------------------------------------
  int HeightDown() const { return FHeightDown; }
  void SetHeightDown(int Value);
  int HeightUp() const { return FHeightUp; }
  void SetHeightUp(int Value);
  bool IsDown() const { return FIsDown; }
  void SetIsDown(bool Value);
  bool WaitForClick() const { return FWaitForClick; }
  void SetWaitForClick(bool Value) { FWaitForClick = Value; }
  bool CaptionHideOnUp() const { return FCaptionHideOnUp; }
  void SetCaptionHideOnUp(bool Value) { FCaptionHideOnUp = Value; }
  // After the panel opened or folded, and before it does; the panel is the sender.
  TNotifyEvent OnUp;
  TNotifyEvent OnDown;
  TNotifyEvent BeforeUp;
  TNotifyEvent BeforeDown;

  // --- state ----------------------------------------------------------------------------------
  // The leave check's timer (owned; nullptr in design mode).
  TTimer* Timer1() const { return FTimer1; }
  // The caption put aside while it is hidden, and whether it is.
  const AnsiString& SavedCaption() const { return FSavedCaption; }
  bool CaptionHidden() const { return FCaptionHidden; }
  // True once the panel's window was created outside design mode.
  bool Created() const { return FCreated; }

  // One beat: folds the panel and stops the timer once the cursor is outside.
  void Timer1Timer(TObject* Sender);
  // Sees window creation (1) and the left press (513), then passes every message on.
  void wndProc(TMessage& Message);

 protected:
  void MouseMove(TShiftState Shift, int X, int Y) override;

 private:
  // The width for alLeft and alRight, else the height; any value goes through unchanged.
  void SetSize(int Value);

  int FHeightDown = 5;
  int FHeightUp = 40;
  bool FIsDown = false;
  bool FWaitForClick = false;
  bool FCaptionHideOnUp = true;
  TTimer* FTimer1 = nullptr;
  AnsiString FSavedCaption;
  bool FCreated = false;
  bool FCaptionHidden = false;
  TWndMethod FOldWndProc;
};

// Registers TPanelDown (and the stock controls it builds on) for form descriptions.
void RegisterPaneldowClasses();
