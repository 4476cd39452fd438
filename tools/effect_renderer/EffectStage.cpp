/*
 * Plays the show and close runs of a TTrevalo on a headless screen and turns each timer tick into
 * a TTick. The constructor puts a wrapper around the timer's own handler: it notes where the
 * recording stands, calls that handler, then lets AfterTick collect the shapes recorded meanwhile.
 * FClosing tells both which run is under way, so PlayShow and PlayClose set it before they start
 * one.
 */
#include "tools/effect_renderer/EffectStage.h"

#include <memory>

#include "platform/rtl/SysUtils.h"

namespace render {

namespace {
constexpr int kLoopGuard = 100000;  // messages; far more than the longest run needs
}

std::string RegionLines(const TTick& tick) {
  std::string line = tick.Closing ? "close " : "show ";
  line += std::to_string(tick.N);
  // No shape at all, or a first change that removed the shape, leaves just the word and the
  // number.
  if (!tick.Shapes.empty() && tick.Shapes.front().has_value()) {
    for (const backend::Box& b : *tick.Shapes.front())
      line += " " + std::to_string(b.left) + "," + std::to_string(b.top) + "," +
              std::to_string(b.right) + "," + std::to_string(b.bottom);
  }
  line += "\n";
  // The last tick of a show run gives the window its whole rectangle back after the frame.
  if (!tick.Closing && tick.Shapes.size() > 1 && !tick.Shapes.back().has_value())
    line += "show end none\n";
  return line;
}

TEffectStage::TEffectStage(int width, int height, int typ, int steps, bool Pixels) {
  auto headless = std::make_unique<backend::HeadlessBackend>();
  // SetBackend takes the ownership below, so a plain pointer is kept for recording and
  // screenshots.
  FBackend = headless.get();
  FBackend->SetScreenSize(width, height);
  FBackend->SetShowsPixels(Pixels);
  backend::SetBackend(std::move(headless));
  Application->Initialize();

  FForm = new TForm(Application);
  FForm->SetCaption("Trevalo");
  FForm->SetBounds(0, 0, width, height);
  FTrevalo = new TTrevalo(FForm);
  FTrevalo->SetTyp(typ);
  FTrevalo->SetSteps(steps);
  FForm->OnShow = [this](TObject*) { FTrevalo->Show(); };
  FForm->OnClose = [this](TObject*, TCloseAction&) { FTrevalo->Close(); };

  // Watch the component's timer: after each of its ticks, report what the tick did.
  for (int i = 0; i < FTrevalo->ComponentCount() && FTimer == nullptr; ++i)
    FTimer = dynamic_cast<TTimer*>(FTrevalo->Components(i));
  if (FTimer == nullptr) throw EInvalidOperation("The animation component has no timer");
  FTick = FTimer->OnTimer;
  FTimer->OnTimer = [this](TObject* Sender) {
    // Read before the component's handler runs, because the handler may change Tag; 0 marks the
    // first tick of a run.
    const int before = FTimer->Tag();
    if (before == 0 && OnRunStart) OnRunStart(FClosing);
    FRecordMark = FBackend->RecordedFrames().size();
    FTick(Sender);
    AfterTick(before);
  };
  FBackend->SetRecording(true);
}

TEffectStage::~TEffectStage() {
  delete FForm;
  Application->Reset();
}

void TEffectStage::AfterTick(int before) {
  TTick tick;
  tick.Closing = FClosing;
  // A show run counts by 1 and a close run by 2: from Tag 4 the tick is frame 5 or 6.
  tick.N = before + (FClosing ? 2 : 1);
  tick.RunEnded = !FTimer->Enabled();
  const auto& frames = FBackend->RecordedFrames();
  const backend::WindowId window = FForm->Surface()->Window();
  for (std::size_t i = FRecordMark; i < frames.size(); ++i) {
    if (frames[i].kind != backend::RecordKind::Shape || frames[i].window != window) continue;
    for (const backend::SceneWindow& w : frames[i].scene.windows)
      if (w.id == window) tick.Shapes.push_back(w.shape);
  }
  // Dropping the records after each tick keeps a long run from piling up scenes; the mark returns
  // to 0 to match the emptied list.
  FBackend->ClearRecording();
  FRecordMark = 0;
  if (OnTick) OnTick(tick);
}

void TEffectStage::FinishRun() {
  // The guard turns a timer that stays enabled into an exception instead of an endless loop.
  for (int guard = 0; FTimer->Enabled() && guard < kLoopGuard; ++guard)
    Application->HandleMessage();
  if (FTimer->Enabled()) throw EInvalidOperation("The animation did not end");
}

void TEffectStage::PlayShow() {
  FClosing = false;
  if (FForm->Visible())
    FTrevalo->Show();
  else
    FForm->Show();
  FinishRun();
}

void TEffectStage::PlayClose() {
  FClosing = true;
  FForm->Close();  // returns once the close run has finished
  FClosing = false;
}

backend::Image TEffectStage::Screen() const {
  return FBackend->Screenshot();
}

}  // namespace render
