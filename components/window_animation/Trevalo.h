// Unit Trevalo: TTrevalo animates the appearance and disappearance of the form that owns it.
//
// Every 10 ms the owner's window gets a new shape (a window region): on Show() it grows from one
// pixel into view through the frames of the chosen effect type, and on Close() it vanishes
// through the same frames at double speed, each frame cut out of the window. The frames
// themselves are pure functions of the run's geometry (TrevaloShapes.h).
//
// An owner that is not a form makes the component inert: Show, ShowLock and Close do nothing.
#pragma once

#include <memory>

#include "components/window_animation/TrevaloShapes.h"
#include "platform/controls/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/regions/Regions.h"
#include "platform/rtl/Classes.h"

class TTrevalo : public TComponent {
 public:
  explicit TTrevalo(TComponent* AOwner);
  ~TTrevalo() override;

  // Starts a run for the owner: a show run, or a close run when one was asked for. Does nothing
  // while a run is in progress or while the owner is minimised.
  void Show();
  void Show(int ATyp);
  // Leaves only the window's top-left pixel visible; starts no run.
  void ShowLock();
  // Plays the close run and returns when it has finished, letting the message loop run
  // meanwhile (handlers may be re-entered). Returns at once when no run can start.
  void Close();
  void Close(int ATyp);
  // Whether a close run has finished; when not, first handles all pending messages.
  bool IsClosed();

  int Typ() const { return FTyp; }
  void SetTyp(int Value);  // outside 0..54 becomes 0 (random)
  int Steps() const { return FSteps; }
  void SetSteps(int Value);  // clamped to 5..200

  // Fixes the run's type and growth values from Typ, Steps and the owner's size.
  void SetTypValues();
  // One frame of the run (the timer's OnTimer).
  void timerFunction(TObject* Sender);

  // Streaming defaults of the published properties.
  static constexpr int DefaultTyp = -1;  // never a value of Typ, so Typ is always written
  static constexpr int DefaultSteps = 100;

 private:
  bool RunInProgress() const;

  TTimer* FTimer = nullptr;
  HWND FOwnerHandle = nullptr;
  TForm* FOwnerForm = nullptr;
  HRGN FRegion = nullptr;
  double FStepX = 0;
  double FStepY = 0;
  double FStepsReal = 100.0;
  int FRunTyp = 0;
  int FFormWidth = 0;
  int FFormHeight = 0;
  int FHalfWidth = 0;
  int FHalfHeight = 0;
  int FTyp = 0;
  int FSteps = 100;
  bool FClosing = false;
  bool FClosed = false;
  double FAngleStep = 0;
  // Shared with every Close() waiting in the loop, so a wait outliving the component can tell.
};

// Registers TTrevalo and its published properties (Typ with the streaming default -1, so every
// value is written; Steps with 100) for form descriptions. Programs call it once before they
// create forms that hold the component; calling it again changes nothing.
void RegisterTrevaloClasses();
