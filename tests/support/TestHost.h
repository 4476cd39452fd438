// The host every window test runs on: a fresh headless backend and application per test, forms
// to put controls on, input at a control's client coordinates, the virtual clock, and code that
// runs inside a nested loop. What a test reads back is in PaintedPixels.h (pixels and look
// pictures), RoundTrip.h (form descriptions) and ExpectThrow.h (errors); this header brings them.
//
// A component test on it (TFader stands for the component under test):
//
//   class FaderTest : public ControlTest {};  // `form` is shown, 420 x 320 at (100, 100)
//
//   TEST_F(FaderTest, AClickStartsTheFade) {
//     auto* f = Make<TFader>(10, 10, 200, 100);     // owned by `form`, placed on it
//     Click(f, 40, 30);                             // at the control's client point (40, 30)
//     RunFor(500);                                  // 500 ms of virtual time: its timers tick
//     EXPECT_EQ(PaintedPixel(f, 5, 5), 0x0000FFu);  // 0x00RRGGBB, as its form last showed it
//     SaveLook(f, "faded");  // build/look/<program>/FaderTest.AClickStartsTheFade-faded.png
//     f->SetName("Fader1");
//     RegisterFaderClasses();
//     DescriptionRoundTrip trip = RoundTrip(form);  // written, read into a new form, written
//     EXPECT_EQ(trip.CopyText, trip.Text);
//     EXPECT_THROW_MESSAGE(f->SetSteps(0), EInvalidOperation, "Steps must be at least 1");
//   }
//
// Its program, in tests/components/<folder>/CMakeLists.txt, gets the host through trevalo_test:
//   trevalo_test(fader_tests SOURCES FaderTest.cpp LIBS components_fader)
//
// Input. The helpers inject at the screen point of a client point and then handle what is
// pending (Pump). Two clicks at one spot with no time between them make a double click, as
// they would for a user; SingleClick lets the double-click time pass first.
//
// Nested loops. A right click that opens a menu, or a call that shows a modal box, returns only
// when that loop ends. Arrange what should happen inside it first (WhileMenuOpen, WhileModal,
// WhenReady, After), then make the call: the action runs once, from a timer tick inside the
// nested loop, so it injects through `hb` directly and leaves the handling to that loop.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/VirtualKeys.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/forms/Forms.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/PaintedPixels.h"
#include "tests/support/RoundTrip.h"

// Per test: every form of the last test freed, the loop reset, a fresh headless backend (its
// virtual clock at 0) in `hb`.
class HostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // --- forms and controls ---------------------------------------------------------------------
  // A form owned by the application, not yet shown.
  TForm* NewForm(int Left, int Top, int Width, int Height, const AnsiString& Caption = "Form");
  // The same, shown, with everything pending handled.
  TForm* ShowForm(int Left = 100, int Top = 100, int Width = 300, int Height = 200);
  // A control owned by Parent and placed on it at (Left, Top) in Parent's client coordinates.
  template <class T>
  T* Make(TWinControl* Parent, int Left, int Top, int Width, int Height) {
    auto* c = new T(Parent);
    c->SetParent(Parent);
    c->SetBounds(Left, Top, Width, Height);
    Pump();
    return c;
  }
  // The backend window that shows the form (0 before it has one).
  static backend::WindowId WindowOf(const TCustomForm* Form);
  // The screen point in the middle of the form's close box.
  static TPoint CloseBoxPoint(const TCustomForm* Form);

  // --- input (client coordinates of the control) ------------------------------------------------
  static TPoint At(const TControl* C, int X, int Y) { return C->ClientToScreen({X, Y}); }
  void Click(TControl* C, int X, int Y, unsigned Mods = 0,
             backend::MouseButton Button = backend::MouseButton::Left);
  // A click that is never the second half of a double click.
  void SingleClick(TControl* C, int X, int Y);
  void RightClick(TControl* C, int X, int Y) { Click(C, X, Y, 0, backend::MouseButton::Right); }
  void DoubleClick(TControl* C, int X, int Y);
  // Moves there and presses the button (and holds it).
  void Press(TControl* C, int X, int Y, backend::MouseButton Button = backend::MouseButton::Left);
  void MoveTo(TControl* C, int X, int Y);
  void Release(backend::MouseButton Button = backend::MouseButton::Left);
  void ClickScreen(int X, int Y);
  // The key pressed and let go (Mods: backend::kShift, kControl, kAlt).
  void Key(int VirtualKey, unsigned Mods = 0);
  void TypeChar(std::uint8_t Ch, unsigned Mods = 0);
  void Type(const std::string& Text);
  // Handles everything pending and repaints.
  void Pump() { Application->ProcessMessages(); }

  // --- the virtual clock ------------------------------------------------------------------------
  // Lets Ms of virtual time pass with the loop running: every timer due until then ticks, the
  // ones due at the very end included.
  void RunFor(int Ms);
  // Handles messages (waits jump to the next due timer) until Done holds, the application ends
  // or LimitMs of virtual time have passed; returns Done().
  bool RunUntil(const std::function<bool()>& Done, int LimitMs = 10000);

  // --- code inside nested loops -----------------------------------------------------------------
  // Runs Action once, from a timer tick, after Ms of virtual time.
  void After(int Ms, std::function<void()> Action);
  // Runs Action once, from the first timer tick (every 10 ms) at which Ready holds.
  void WhenReady(std::function<bool()> Ready, std::function<void()> Action);
  // Once a modal loop deeper than the present one runs (ShowModal, MessageBox, the dialogs).
  void WhileModal(std::function<void()> Action);
  // Once a popup menu is open (a form's system menu too).
  void WhileMenuOpen(std::function<void()> Action);

  backend::HeadlessBackend* hb = nullptr;

 private:
  std::vector<std::unique_ptr<TTimer>> FPending;
};

// A host with a shown form for the controls under test: `form`, 420 x 320 at (100, 100).
class ControlTest : public HostTest {
 protected:
  void SetUp() override;

  using HostTest::Make;
  // A control on `form`, owned by it.
  template <class T>
  T* Make(int Left, int Top, int Width, int Height) {
    return Make<T>(form, Left, Top, Width, Height);
  }

  TForm* form = nullptr;
};
