// The shaped button tests' host: the shared test host with the flash thread switched off (the
// flash tests tick by hand), a glyph to give buttons, and the events a button fires, in order.
#pragma once

#include <string>
#include <vector>

#include "components/shaped_button/BMShapedButton.h"
#include "tests/support/TestHost.h"

// A 16 x 16 glyph: a filled circle in Color on a white (transparent) background.
inline std::unique_ptr<TBitmap> DiskGlyph(TColor Color = clRed, int Size = 16) {
  auto glyph = std::make_unique<TBitmap>(Size, Size);
  TCanvas* c = glyph->Canvas();
  c->Brush->SetColor(clWhite);
  c->FillRect({0, 0, Size, Size});
  c->Brush->SetColor(Color);
  c->Pen->SetColor(Color);
  c->Ellipse(2, 2, Size - 2, Size - 2);
  return glyph;
}

class ShapedButtonTest : public ControlTest {
 protected:
  void SetUp() override {
    SetFlashThreadEnabled(false);
    ControlTest::SetUp();
  }
  void TearDown() override {
    ControlTest::TearDown();
    SetFlashThreadEnabled(true);
  }

  // A button on `form` whose events are written into `events` as "Click", "Enter", ...
  TBMShapedButton* Button(int Left, int Top, int Width, int Height) {
    auto* b = Make<TBMShapedButton>(Left, Top, Width, Height);
    Log(b);
    return b;
  }
  void Log(TBMShapedButton* B) {
    B->OnClick = [this](TObject*) { events.push_back("Click"); };
    B->OnDblClick = [this](TObject*) { events.push_back("DblClick"); };
    B->OnMouseEnter = [this](TObject*) { events.push_back("Enter"); };
    B->OnMouseExit = [this](TObject*) { events.push_back("Exit"); };
    B->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
      events.push_back("Down");
    };
    B->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
      events.push_back("Up");
    };
  }
  // The events since the last call.
  std::vector<std::string> Events() { return std::exchange(events, {}); }

  std::vector<std::string> events;
};
