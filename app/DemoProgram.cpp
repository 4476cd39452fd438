/*
 * Starts the demo and picks how it is driven. RunDemo parses the options, then registers the
 * classes, initialises the application and creates both forms inside GuardedStartup. After that
 * either RunScripted plays a session and saves its frames, or PresetUpDowns sets the controls and
 * the user takes over. An exception that escapes the guarded steps becomes exit status 1.
 */
#include "app/DemoProgram.h"

#include <cstdio>
#include <memory>

#include "app/DemoFrames.h"
#include "app/DemoOptions.h"
#include "app/DemoScript.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "platform/Version.h"
#include "platform/forms/FormsRegistration.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"

namespace {

// The scripted headless session plays "a typical run" unless told otherwise.
constexpr int kScriptTyp = 17;
// The script clicks until the position equals the target exactly, so this has to be a multiple of
// 5 within 5..200.
constexpr int kScriptSteps = 60;

// Puts the up-downs where the options ask, with their labels, as the arrows would.
void PresetUpDowns(const TDemoOptions& Options) {
  if (Options.Typ) {
    Form1->UpDown1->SetPosition(*Options.Typ);
    Form1->Label1->SetCaption(IntToStr(Form1->UpDown1->Position()));
  }
  if (Options.Steps) {
    Form1->UpDown2->SetPosition(*Options.Steps);
    // Position is read back, so the label shows what the up-down really holds.
    Form1->Label4->SetCaption(IntToStr(Form1->UpDown2->Position()));
  }
}

void ReportFrames(const TDemoFrameFiles& Files) {
  std::printf("trevalo-demo: the session as an animated PNG (%d frames, %.1f s): %s\n",
              Files.FrameCount, Files.DurationMs / 1000.0, Files.Animation.c_str());
  std::printf("trevalo-demo: its last frame: %s\n", Files.LastFrame.c_str());
  for (const AnsiString& still : Files.Stills)
    std::printf("trevalo-demo: a still: %s\n", still.c_str());
}

// The headless session: played by the script while the loop runs, then written out.
void RunScripted(backend::HeadlessBackend& Headless, const TDemoOptions& Options) {
  // Has to exist before Run, since its timer makes the moves, and to outlive it, since the timer
  // calls back into it.
  TDemoScript script(Headless, Form1, Form2, Options.Typ.value_or(kScriptTyp),
                     Options.Steps.value_or(kScriptSteps));
  Headless.SetRecording(true);
  Application->Run();
  Headless.SetRecording(false);
  // Thrown before any file is written; GuardedStartup shows it and returns 1.
  if (!script.Failure().empty()) throw Exception("The scripted session " + script.Failure());
  // An early end without a failure is only a warning: the frames recorded so far are still
  // written.
  if (!script.Finished())
    std::fprintf(stderr, "trevalo-demo: the session was ended before it was complete\n");
  if (Options.OutDir.empty()) {
    std::printf("trevalo-demo: session played; give --out DIR to keep its frames\n");
    return;
  }
  ReportFrames(WriteDemoFrames(Headless.RecordedFrames(), script.Stills(), Options.OutDir));
}

}  // namespace

void RegisterDemoClasses() {
  RegisterFormsClasses();
  RegisterStdCtrlsClasses();
  RegisterTrevaloClasses();
  RegisterUrlLabelClasses();
  RegisterUnit1();
  RegisterUnit2();
}

int GuardedStartup(const std::function<void()>& Steps) {
  try {
    Steps();
    return 0;
  } catch (Exception& E) {
    Application->ShowException(&E);
  } catch (std::exception& E) {
    // ShowException is given the library's Exception, so the message is carried over in one.
    Exception shown(E.what());
    Application->ShowException(&shown);
  } catch (...) {
    Exception shown("");
    Application->ShowException(&shown);
  }
  return 1;
}

int RunDemo(int argc, char** argv) {
  TDemoOptions options = ParseDemoOptions(argc, argv);
  if (options.Version) {
    std::printf("trevalo-demo (Trevalo) %s\n", TREVALO_VERSION_STRING);
    return 0;
  }
  for (const AnsiString& w : options.Warnings)
    std::fprintf(stderr, "trevalo-demo: %s\n", w.c_str());
  return GuardedStartup([&] {
    RegisterDemoClasses();
    Application->Initialize(argc, argv);
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    // Tested after Initialize, which receives the command line with --backend, and after both
    // forms exist, since both branches use them.
    if (backend::HeadlessBackend* headless = backend::CurrentHeadless()) {
      RunScripted(*headless, options);
    } else {
      PresetUpDowns(options);
      Application->Run();
    }
  });
}
