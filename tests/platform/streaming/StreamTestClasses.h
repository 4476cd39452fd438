// Classes for the form-description tests: a control with a property of every kind, a
// component whose setters clamp against each other, and form classes with handlers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Forms.h"
#include "platform/forms/StreamingForms.h"
#include "platform/graphics/GraphicsRegistration.h"
#include "platform/graphics/TBitmap.h"
#include "platform/streaming/Streaming.h"
#include "tests/support/TestHost.h"

class TSample : public TCustomControl {
 public:
  explicit TSample(TComponent* Owner) : TCustomControl(Owner) {
    FItems = std::make_unique<TStringList>();
    FGlyph = std::make_unique<TBitmap>();
  }
  int Count() const { return FCount; }
  void SetCount(int V) {
    FCount = V;
    loadingSeenBySetter = ComponentState().Contains(csLoading);
  }
  bool Flag() const { return FFlag; }
  void SetFlag(bool V) { FFlag = V; }
  TAlignment Mode() const { return FMode; }
  void SetMode(TAlignment V) { FMode = V; }
  TFontStyles Styles() const { return FStyles; }
  void SetStyles(TFontStyles V) { FStyles = V; }
  const AnsiString& Label() const { return FLabel; }
  void SetLabel(const AnsiString& V) { FLabel = V; }
  TColor Shade() const { return FShade; }
  void SetShade(TColor V) { FShade = V; }
  TStrings* Items() const { return FItems.get(); }
  TSample* Buddy() const { return FBuddy; }
  void SetBuddy(TSample* V) { FBuddy = V; }
  TBitmap* Glyph() const { return FGlyph.get(); }
  bool IsLabelStored() const { return FLabel != "hidden"; }

  TNotifyEvent OnPing;
  int loadedCalls = 0;
  bool loadingSeenBySetter = false;

  void Loaded() override {
    ++loadedCalls;
    TCustomControl::Loaded();
  }

 private:
  int FCount = 0;
  bool FFlag = false;
  TAlignment FMode = taLeftJustify;
  TFontStyles FStyles;
  AnsiString FLabel;
  TColor FShade = clBtnFace;
  std::unique_ptr<TStringList> FItems;
  TSample* FBuddy = nullptr;
  std::unique_ptr<TBitmap> FGlyph;
};

// Start and end indexes that clamp against each other, as an image player's do.
class TIndexer : public TComponent {
 public:
  using TComponent::TComponent;
  unsigned StartIndex() const { return FStart; }
  void SetStartIndex(unsigned V) { FStart = V < FEnd ? V : FEnd; }
  unsigned EndIndex() const { return FEnd; }
  void SetEndIndex(unsigned V) { FEnd = V > FStart ? V : FStart; }

 private:
  unsigned FStart = 1;
  unsigned FEnd = 1;
};

class TSampleForm : public TForm {
 public:
  using TForm::TForm;
  TSample* Sample1 = nullptr;
  std::vector<std::string> calls;
  void FormShow(TObject*) { calls.push_back("FormShow"); }
  void Ping(TObject* Sender) {
    calls.push_back("Ping " + static_cast<TComponent*>(Sender)->Name());
  }
  void FormClose(TObject*, TCloseAction& Action) {
    calls.push_back("FormClose");
    Action = caHide;
  }
};

// A subclass that registers no handlers of its own: it uses its parent class's.
class TSampleFormChild : public TSampleForm {
 public:
  using TSampleForm::TSampleForm;
};

// A form class that reads its description from the resource named after it.
class TResourceForm : public TForm {
 public:
  explicit TResourceForm(TComponent* Owner) : TForm(Owner) { ReadFormResource(this); }
  TSample* Sample1 = nullptr;
  int shows = 0;
  void FormShow(TObject*) { ++shows; }
};

void RegisterStreamTestClasses();

class StreamingTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    RegisterStreamTestClasses();
  }
};
