// Unit EditTime: TEditTime, a panel that edits one date-and-time value. The value shows through
// Format in a read-only edit (Edit1), with a spin control (UpDown1) and an optional now button
// (ButtonNow) to its right. The user never types: a click or a left or right arrow key puts the
// caret into a word, the control works out which part of the value that word shows (ChangeTyp,
// EditTimeWords.h), and the spin arrows, the up and down arrow keys and the plus and minus keys
// of the main keyboard step that part (EditTimeSteps.h), carrying into the larger units or field
// by field (ChangeNext), never above the limit set with SetMaxDateTime. Escape and the now
// button set the value to now; the start flags round every value set to the start of its
// quarter hour, hour or day.
//
// The children are laid out before the saved window procedure handles WM_SIZE or WM_PAINT:
// the edit takes the width the spin control and the button leave, all three the full height.
// Assigning a child the bounds, font or visibility it has schedules nothing, so the layout run
// by every paint settles after one pass.
//
// After Reset the control only waits to be destroyed: layout, setters and steps leave the
// released children alone.
#pragma once

#include <memory>

struct TIdentTable;

#include "components/date_time_editor/EditTimeSteps.h"
#include "components/date_time_editor/EditTimeWords.h"
#include "platform/stdctrls/TButton.h"
#include "platform/stdctrls/TCustomEdit.h"
#include "platform/stdctrls/TCustomPanel.h"
#include "platform/stdctrls/TUpDown.h"

class TEditTime : public TCustomPanel {
 public:
  explicit TEditTime(TComponent* AOwner);
  ~TEditTime() override;

  // Releases Edit1, UpDown1, ButtonNow and the text font.
  void Reset();

  // The value, its date at midnight and its time of day without milliseconds.
  TDateTime DateTime() const { return FDateTime; }
  TDateTime GetDate();
  TDateTime GetTime();
  // Sets the value, rounds it by the start flags and fires OnChange when it changed (once more
  // when the rounding changed it). EConvertError, with nothing changed, for a value that is not
  // finite or lies outside the years 1 to 9999.
  void SetDateTime(TDateTime Value);
  // The upper limit of upward steps; 0 means none. A value above a new limit comes down to it
  // at once. EConvertError, with nothing changed, for a limit other than 0 that is not finite
  // or lies outside the years 1 to 9999.
  void SetMaxDateTime(TDateTime Value);

  // --- the word under the caret (EditTimeWords.h, on the control's format and value) ----------
  int GetWortIndex();
  AnsiString GetWortAusFormat(TDateTime x, int n);
  // Sets ChangeTyp from the word under the caret.
  void GetCHTyp();
  TDateTime ChangeMonth(TDateTime x, int k);
  int holeJahrestageAbschnitt(TDateTime x);

  // --- steps and rounding (EditTimeSteps.h) -------------------------------------------------
  // One step of the part ChangeTyp names, keeping the caret's position; OnChange when the value
  // changed. Upward steps stop at the limit. A field-wise year step below 1 or above 9999
  // raises EConvertError and changes nothing.
  void CSpinButtonUpClick(TObject* Sender);
  void CSpinButtonDownClick(TObject* Sender);
  // Rounds the present value by the start flags and shows it.
  void SetStartTime();

  // The layout hook installed as the window procedure.
  void wndProc(TMessage& Message);

  // --- handlers of the children's events ------------------------------------------------------
  void EditClick(TObject* Sender);
  void Edit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void Edit1KeyUp(TObject* Sender, Word& Key, TShiftState Shift);
  void Edit1KeyPress(TObject* Sender, char& Key);
  void Edit1Exit(TObject* Sender);
  void Edit1Enter(TObject* Sender);
  void UpDown1Click(TObject* Sender, TUDBtnType Button);
  void UpDown1Enter(TObject* Sender);
  void ButtonNowClick(TObject* Sender);

  // --- published -------------------------------------------------------------------------------
  int MinuteStep() const { return FMinuteStep; }
  void SetMinuteStep(int Value) { FMinuteStep = Value; }
  int SpinWidth() const { return FSpinWidth; }
  void SetSpinWidth(int Value);
  bool ChangeNext() const { return FChangeNext; }
  void SetChangeNext(bool Value) { FChangeNext = Value; }
  bool StartQuarterHour() const { return FStartQuarterHour; }
  void SetStartQuarterHour(bool Value);
  bool StartHour() const { return FStartHour; }
  void SetStartHour(bool Value);
  bool StartDay() const { return FStartDay; }
  void SetStartDay(bool Value);
  bool StartPast() const { return FStartPast; }
  void SetStartPast(bool Value);
  bool BtnNow() const { return FBtnNow; }
  void SetBtnNow(bool Value);
  int BtnNowWidth() const { return FBtnNowWidth; }
  void SetBtnNowWidth(int Value);
  const AnsiString& Format() const { return FFormat; }
  void SetFormat(const AnsiString& Value);
  // The font of the text (null after Reset).
  TFont* Font() const { return FTextFont.get(); }
  void SetFont(TFont* Value);
  // The panel's colour, and the edit's once set here.
  void SetColor(TColor Value);
  CHANGE_TYP ChangeTyp() const { return FChangeTyp; }
  void SetChangeTyp(CHANGE_TYP Value) { FChangeTyp = Value; }

  // Edit1's key and focus events, with Edit1 as Sender.
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnExit;
  TNotifyEvent OnEnter;
  // Fires, with the editor as Sender, when an operation changed the value.
  TNotifyEvent OnChange;

  TEdit* Edit1 = nullptr;
  TUpDown* UpDown1 = nullptr;
  TButton* ButtonNow = nullptr;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void RefreshText();
  void LayoutChildren();
  void Step(bool Up);
  void FireChangeIfNot(TDateTime Old);

  TDateTime FDateTime = 0;
  TDateTime FMaxDateTime = 0;
  std::unique_ptr<TFont> FTextFont;
  int FMinuteStep = 1;
  int FSpinWidth = 15;
  bool FChangeNext = true;
  bool FStartQuarterHour = false;
  bool FStartHour = false;
  bool FStartDay = false;
  bool FStartPast = true;
  bool FBtnNow = true;
  int FBtnNowWidth = 15;
  AnsiString FFormat;
  CHANGE_TYP FChangeTyp = CH_TAG;
  TWndMethod FSavedWndProc;
};

// The names of CHANGE_TYP's values for form descriptions.
const TIdentTable& ChangeTypIdents();

// Registers TEditTime and its published properties (and the stock controls' tables it builds
// on) for form descriptions; calling it again changes nothing.
void RegisterEditTimeClasses();
