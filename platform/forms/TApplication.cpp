#include "platform/forms/TApplication.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/forms/TScreen.h"

namespace {

TScreen& ScreenInstance() {
  static TScreen screen(nullptr);
  return screen;
}

TApplication& ApplicationInstance() {
  static TApplication application(nullptr);
  return application;
}

}  // namespace

// Screen is created before Application, so it is destroyed after it (the forms Application
// frees at exit still unregister from Screen).
TScreen* Screen = &ScreenInstance();
TApplication* Application = &ApplicationInstance();

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {
  // Statics that forms use in their destructors must outlive this object: touching them now
  // constructs them first, so they are destroyed after it.
  backend::HasBackend();
  IsGuiThread();
  TWindowSurface::ZOrder();
  GetScreenCursor();
}

TApplication::~TApplication() {
  FQuitTimer.reset();
  DestroyComponents();  // the forms, while this object is still whole
}

void TApplication::Initialize() {}

void TApplication::Initialize(int argc, char** argv) {
  backend::SelectBackend(argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--quit-after=", 13) != 0) continue;
    char* end = nullptr;
    long ms = std::strtol(argv[i] + 13, &end, 10);
    if (end == argv[i] + 13 || *end != '\0' || ms < 0)
      throw Exception(AnsiString("Invalid value for --quit-after: ") + (argv[i] + 13));
    SetQuitAfter(static_cast<int>(ms));
  }
}

void TApplication::SetQuitAfter(int Ms) {
  FQuitAfterMs = Ms;
  FQuitTimer.reset();
  if (Ms <= 0) return;
  FQuitTimer = std::make_unique<TTimer>(nullptr);
  FQuitTimer->SetInterval(static_cast<unsigned>(Ms));
  FQuitTimer->OnTimer = [this](TObject*) {
    FQuitTimer->SetEnabled(false);
    Terminate();
  };
}

void TApplication::Run() {
  if (FMainForm != nullptr && FShowMainForm) FMainForm->Show();
  while (!FTerminated) HandleMessage();
}

bool TApplication::DispatchNextMessage() {
  TMsg msg;
  bool got = false;
  try {
    got = PeekMessage(msg, nullptr, 0, 0, PM_REMOVE);
  } catch (...) {  // translating input can run handlers (a lost capture)
    HandleException(this);
    return true;
  }
  if (!got) return false;
  if (msg.message == WM_QUIT) {
    FTerminated = true;
    return true;
  }
  try {
    DispatchMessage(msg);
  } catch (...) {
    HandleException(this);
  }
  return true;
}

void TApplication::ProcessMessages() {
  while (DispatchNextMessage()) {
  }
  try {
    UpdatePendingPaints();
  } catch (...) {
    HandleException(this);
  }
  FreeReleasedForms();
}

void TApplication::HandleMessage() {
  if (DispatchNextMessage()) {
    FreeReleasedForms();
    return;
  }
  Idle();
}

void TApplication::Idle() {
  try {
    UpdatePendingPaints();
  } catch (...) {
    HandleException(this);
  }
  FreeReleasedForms();
  if (OnIdle) {
    bool done = true;
    try {
      OnIdle(this, done);
    } catch (...) {
      HandleException(this);
    }
  }
  if (MessagesPending() || PaintsPending()) return;
  // After Terminate nothing blocks for longer than until the next timer.
  if (FTerminated && NextTimerDueIn() < 0) return;
  if (WaitMessage() || FTerminated) return;
  if (!backend::CurrentBackend().InputCanArrive()) {
    std::fprintf(stderr, "nothing left that could happen and no input can arrive; terminating\n");
    Terminate();
  }
}

void TApplication::Terminate() {
  FTerminated = true;
  PostQuitMessage(0);
}

void TApplication::QueueRelease(TCustomForm* Form) {
  if (std::find(FReleased.begin(), FReleased.end(), Form) == FReleased.end())
    FReleased.push_back(Form);
}

void TApplication::FormGone(TCustomForm* Form) {
  FReleased.erase(std::remove(FReleased.begin(), FReleased.end(), Form), FReleased.end());
  if (FMainForm == Form) FMainForm = nullptr;
}

void TApplication::FreeReleasedForms() {
  std::vector<TCustomForm*> waiting = FReleased;
  for (TCustomForm* f : waiting) {
    if (std::find(FReleased.begin(), FReleased.end(), f) == FReleased.end()) continue;
    if (f->HandlerRunning()) continue;  // freed once its handlers have returned
    delete f;                           // FormGone takes it off the list
  }
}

void TApplication::ShowException(const Exception* E) {
  AnsiString message = E != nullptr ? E->Message() : AnsiString();
  std::fprintf(stderr, "%s: %s\n", FTitle.empty() ? "Error" : FTitle.c_str(), message.c_str());
  FShownErrors.push_back(message);
  // Where no input can arrive nobody can answer a box: standard error is all.
  if (backend::CurrentBackend().InputCanArrive() && !FInErrorBox) ShowErrorBox(message);
}

void TApplication::HandleException(TObject* Sender) {
  auto show = [&](Exception& e) {
    if (OnException) {
      try {
        OnException(Sender, &e);
        return;
      } catch (...) {  // a failing handler must not end the loop either
      }
    }
    ShowException(&e);
  };
  if (!std::current_exception()) return;  // called outside a handler: nothing to show
  try {
    throw;
  } catch (Exception& e) {
    show(e);
  } catch (std::exception& e) {
    Exception wrapped(e.what());
    show(wrapped);
  } catch (...) {
    Exception wrapped("Unknown exception");
    show(wrapped);
  }
}

void TApplication::Reset() {
  FQuitTimer.reset();
  FQuitAfterMs = 0;
  DestroyComponents();
  FReleased.clear();
  FMainForm = nullptr;
  FTerminated = false;
  FModalLevel = 0;
  FShownErrors.clear();
  OnException = nullptr;
  OnIdle = nullptr;
  SetActiveTopLevel(nullptr);
  ResetMessageLoop();
}
