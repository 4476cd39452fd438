// TCustomUpDown and TUpDown: a pair of arrow buttons that step a position between Min and Max
// by Increment. A press on an arrow steps at once and, while the button stays held over the
// same arrow, again after 400 ms and then every 100 ms; the arrow keys step it when it has the
// focus.
//
// Every step first works out the new value. Past a limit it wraps to the other end when Wrap
// is set and otherwise stops at the limit; when the new value equals the present one (at a
// limit without Wrap) nothing is reported. Otherwise OnChanging and OnChangingEx (with the new
// value, always within Min..Max, and the direction) may veto the change, and the position
// takes the new value unless they did. OnClick follows every step with the arrow pressed,
// also at a limit.
#pragma once

#include <functional>

#include "platform/controls/TCustomControl.h"
#include "platform/controls/TPressTracker.h"

enum TUDBtnType { btNext, btPrev };
enum TUpDownDirection { updNone, updUp, updDown };
enum TUDOrientation { udHorizontal, udVertical };
enum TUDAlignButton { udLeft, udRight };

using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;
using TUDChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;
using TUDChangingEventEx = std::function<void(TObject* Sender, bool& AllowChange, short NewValue,
                                              TUpDownDirection Direction)>;

class TCustomUpDown : public TCustomControl {
 public:
  explicit TCustomUpDown(TComponent* AOwner);
  ~TCustomUpDown() override;

  int Min() const { return FMin; }
  void SetMin(int Value);
  int Max() const { return FMax; }
  void SetMax(int Value);
  int Position() const { return FPosition; }
  // Brought into Min..Max; reports nothing (only steps do).
  void SetPosition(int Value);
  int Increment() const { return FIncrement; }
  void SetIncrement(int Value) { FIncrement = Value; }
  bool Wrap() const { return FWrap; }
  void SetWrap(bool Value) { FWrap = Value; }
  bool ArrowKeys() const { return FArrowKeys; }
  void SetArrowKeys(bool Value) { FArrowKeys = Value; }
  TUDOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TUDOrientation Value);
  // The control whose text shows the position (optional).
  TWinControl* Associate() const { return FAssociate; }
  void SetAssociate(TWinControl* Value);
  bool Thousands() const { return FThousands; }
  void SetThousands(bool Value) { FThousands = Value; }

  // One step as a press on that arrow makes it.
  void Step(TUDBtnType Button);
  // The arrow held down now (btNext / btPrev), or -1.
  int PressedButton() const { return FArrows.Part(); }

  TUDClickEvent OnClick;
  TUDChangingEvent OnChanging;
  TUDChangingEventEx OnChangingEx;

  void Dispatch(TMessage& Message) override;
  void Loaded() override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  virtual bool CanChange(short NewValue, TUpDownDirection Direction);
  // The arrow under a client point, or -1.
  int ButtonAt(TPoint P) const;
  TRect ButtonRect(TUDBtnType Button) const;

 private:
  void UpdateAssociate();
  int Clamped(int Value) const;

  int FMin = 0;
  int FMax = 100;
  int FPosition = 0;
  int FIncrement = 1;
  bool FWrap = false;
  bool FArrowKeys = true;
  bool FThousands = true;
  TUDOrientation FOrientation = udVertical;
  TWinControl* FAssociate = nullptr;
  TPressTracker FArrows;  // parts: btNext, btPrev
};

class TUpDown : public TCustomUpDown {
 public:
  using TCustomUpDown::TCustomUpDown;
};
