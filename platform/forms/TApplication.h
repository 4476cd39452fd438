// TApplication: the program's message loop and its error handling (the global Application).
//
// ProcessMessages handles everything pending and returns; HandleMessage handles one message,
// waiting for one when nothing is pending (repaints and idle handling happen before it waits).
// An exception that escapes a handler they dispatched is shown by the application (OnException
// or the error box) and the loop goes on: it never reaches the code that called them.
//
// Terminate ends Run and every nested loop (ShowModal, a handler waiting in HandleMessage):
// after it, HandleMessage never blocks for longer than until the next timer, so code that is
// still waiting for an animation to finish gets its ticks, and nothing hangs.
//
// Programs accept --backend=headless|x11 and --quit-after=MS (terminate after MS milliseconds
// of backend time) through Initialize(argc, argv). On the headless backend the error box only
// writes to standard error and never waits; a loop that finds nothing left that could ever
// happen (no timer, no input) terminates the application instead of waiting for ever.
#pragma once

#include <exception>
#include <vector>

#include "platform/forms/TCustomForm.h"

using TExceptionEvent = std::function<void(TObject* Sender, Exception* E)>;
using TIdleEvent = std::function<void(TObject* Sender, bool& Done)>;

class TApplication : public TComponent {
 public:
  explicit TApplication(TComponent* AOwner);
  ~TApplication() override;

  void Initialize();
  // Also reads the library's options: --backend=... picks the backend, --quit-after=MS arms
  // the terminating timer. Unknown arguments are left to the program.
  void Initialize(int argc, char** argv);

  // Creates a form owned by the application; the first one becomes the main form.
  template <class TFormClass>
  void CreateForm(TFormClass*& Reference) {
    Reference = new TFormClass(this);
    if (FMainForm == nullptr) FMainForm = Reference;
    Reference->AfterConstruction();
  }
  TCustomForm* MainForm() const { return FMainForm; }
  bool ShowMainForm() const { return FShowMainForm; }
  void SetShowMainForm(bool Value) { FShowMainForm = Value; }
  const AnsiString& Title() const { return FTitle; }
  void SetTitle(const AnsiString& Value) { FTitle = Value; }

  // Shows the main form and runs the loop until the application terminates.
  void Run();
  void ProcessMessages();
  void HandleMessage();
  void Terminate();
  bool Terminated() const { return FTerminated; }

  // Shows the message in the library's error box (and on standard error).
  void ShowException(const Exception* E);
  // Hands the exception being handled (call it inside a catch block) to OnException or, when
  // that is empty, to ShowException. Non-library exceptions are shown with their own text.
  void HandleException(TObject* Sender);
  TExceptionEvent OnException;
  TIdleEvent OnIdle;
  // Messages the error box has shown, oldest first (tests read them).
  const std::vector<AnsiString>& ShownErrors() const { return FShownErrors; }

  // Arms the timer that terminates the application after Ms of backend time (0: none).
  void SetQuitAfter(int Ms);
  int QuitAfter() const { return FQuitAfterMs; }

  // Nesting depth of modal loops running now.
  int ModalLevel() const { return FModalLevel; }

  // For tests: frees every form, clears the terminated state and the loop's queue and timers.
  void Reset();

 private:
  friend class TCustomForm;
  // Takes the next queued message (input translated first) and dispatches it, showing what a
  // handler throws; false when nothing was queued.
  bool DispatchNextMessage();
  void Idle();
  void FreeReleasedForms();
  void ShowErrorBox(const AnsiString& Message);
  void QueueRelease(TCustomForm* Form);
  void FormGone(TCustomForm* Form);

  TCustomForm* FMainForm = nullptr;
  bool FShowMainForm = true;
  AnsiString FTitle;
  bool FTerminated = false;
  bool FInErrorBox = false;
  int FModalLevel = 0;
  int FQuitAfterMs = 0;
  std::unique_ptr<TTimer> FQuitTimer;
  std::vector<AnsiString> FShownErrors;
  std::vector<TCustomForm*> FReleased;  // released forms waiting for their handlers to end
};

extern TApplication* Application;
