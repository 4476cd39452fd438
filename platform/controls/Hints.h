// Hints: when the pointer rests for HintPause milliseconds over a control whose ShowHint is on
// (directly or, with ParentShowHint, from its parent) and whose Hint is not empty, a hint
// window shows the hint's short part (the text before a "|") below the pointer. It goes when
// the pointer moves to another control, on a press or a key, or after HintHidePause.
//
// The hint window is a small top-level window of its own: it takes neither the focus nor the
// activation from the form below it.
#pragma once

#include "platform/controls/TCustomControl.h"

class THintWindow : public TCustomControl {
 public:
  explicit THintWindow(TComponent* AOwner);
  // The outer size that Hint needs (a frame, a margin and the text lines).
  TSize CalcHintSize(const AnsiString& Hint);
  // Shows Hint with the window's top-left at the screen point.
  void ActivateHint(TPoint ScreenPos, const AnsiString& Hint);
  void ReleaseHint();

 protected:
  void CreateHandle() override;
  void Paint() override;
};

struct THintSettings {
  bool ShowHint = true;      // hints anywhere at all
  int HintPause = 500;       // ms of rest before a hint shows
  int HintHidePause = 2500;  // ms a hint stays
};
THintSettings& HintSettings();

// The short part of a hint: the text before the first "|".
AnsiString GetShortHint(const AnsiString& Hint);
// The hint window showing now, or nullptr.
THintWindow* ShownHintWindow();
// The control whose hint shows now (or waits for the pause to end), or nullptr.
TControl* HintControl();

// Called by the message loop: the control under the pointer changed; a press or a key.
void HintMouseControlChanged(TControl* Control);
void CancelHint();
