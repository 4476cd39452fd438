// The test host itself: input lands at the client point it names, the clock runs exactly as
// long as asked, nested-loop actions run inside the loop, pixels are read where the control is,
// look pictures are written, round trips and expected errors report what they find.
#include "tests/support/TestHost.h"

#include <gtest/gtest-spi.h>

#include <filesystem>

#include "platform/graphics/Png.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000u, kBlue = 0x0000FFu;

// A control with a 3-pixel blue frame around a red client area; it logs its presses.
class TFramed : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  std::vector<std::string> log;
  TRect ClientInsets() const override { return {3, 3, 3, 3}; }

 protected:
  void MouseDown(TMouseButton B, TShiftState S, int X, int Y) override {
    log.push_back(std::string(B == mbRight ? "right " : "left ") +
                  (S.Contains(ssDouble) ? "double " : "") + std::to_string(X) + "," +
                  std::to_string(Y));
  }
  void PaintNonClient(TCanvas* C) override {
    C->Brush->SetColor(clBlue);
    C->FillRect(Bounds(0, 0, Width(), Height()));
  }
  void Paint() override {
    Canvas()->Brush->SetColor(clRed);
    Canvas()->FillRect(ClientRect());
  }
};

class TestHost : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    auto* panel = Make<TPanel>(20, 30, 200, 150);  // the control sits two parents deep
    framed = Make<TFramed>(panel, 10, 12, 46, 36);
  }
  TFramed* framed = nullptr;
};

}  // namespace

TEST_F(TestHost, InputLandsAtTheClientPointOfTheControl) {
  Click(framed, 5, 6);
  RightClick(framed, 1, 2);
  hb->AdvanceClock(1000);
  DoubleClick(framed, 7, 8);
  Press(framed, 0, 0, backend::MouseButton::Right);
  Release(backend::MouseButton::Right);
  EXPECT_EQ(framed->log, (std::vector<std::string>{"left 5,6", "right 1,2", "left 7,8",
                                                   "left double 7,8", "right 0,0"}));
  // Two clicks at one spot are a double click; SingleClick keeps them apart.
  framed->log.clear();
  Click(framed, 4, 4);
  Click(framed, 4, 4);
  SingleClick(framed, 4, 4);
  EXPECT_EQ(framed->log, (std::vector<std::string>{"left 4,4", "left double 4,4", "left 4,4"}));
}

TEST_F(TestHost, KeysGoToTheFocusedControl) {
  auto* edit = Make<TEdit>(250, 30, 100, 21);
  edit->SetFocus();
  Type("ab");
  TypeChar('C');
  Key(VK_LEFT);
  Key(VK_LEFT, backend::kShift);
  TypeChar('x');
  EXPECT_EQ(edit->Text(), "axC");
}

TEST_F(TestHost, RunForRunsTheClockExactlyAndTicksTheTimersDueUpToItsEnd) {
  TTimer timer(nullptr);
  timer.SetInterval(100);
  std::vector<std::int64_t> ticks;
  timer.OnTimer = [&](TObject*) { ticks.push_back(hb->NowMs()); };
  const std::int64_t start = hb->NowMs();
  RunFor(300);
  EXPECT_EQ(hb->NowMs(), start + 300);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{start + 100, start + 200, start + 300}));
  RunFor(50);
  EXPECT_EQ(hb->NowMs(), start + 350);
  EXPECT_EQ(ticks.size(), 3u);
  EXPECT_TRUE(RunUntil([&] { return ticks.size() == 5; }));
  EXPECT_EQ(hb->NowMs(), start + 500);
  EXPECT_FALSE(RunUntil([] { return false; }, 250));
  EXPECT_EQ(hb->NowMs(), start + 800);  // the first tick at or past the limit
  timer.SetEnabled(false);
  RunFor(1000);  // nothing armed: the time passes at once
  EXPECT_EQ(hb->NowMs(), start + 1800);
}

TEST_F(TestHost, ActionsRunInsideTheNestedLoopThatTheNextCallStarts) {
  auto* menu = new TPopupMenu(form);
  auto* item = new TMenuItem(menu);
  item->SetCaption("Only");
  int chosen = 0;
  item->OnClick = [&](TObject*) { ++chosen; };
  menu->Items()->Add(item);
  framed->SetPopupMenu(menu);
  bool menuWasOpen = false;
  WhileMenuOpen([&] {
    menuWasOpen = TPopupMenu::OpenMenuWindow() != nullptr;
    hb->KeyDown(VK_DOWN);
    hb->KeyDown(VK_RETURN);
  });
  RightClick(framed, 5, 5);  // returns once the menu has closed
  EXPECT_TRUE(menuWasOpen);
  EXPECT_EQ(chosen, 1);

  int levelInside = 0;
  WhileModal([&] {
    levelInside = Application->ModalLevel();
    hb->KeyDown(VK_RETURN);
  });
  EXPECT_EQ(MessageBox(form->Handle(), "Go on?", "Question", MB_OK), IDOK);
  EXPECT_EQ(levelInside, 1);

  std::int64_t ranAt = -1;
  const std::int64_t start = hb->NowMs();
  After(40, [&] { ranAt = hb->NowMs(); });
  RunFor(100);
  EXPECT_EQ(ranAt, start + 40);
}

TEST_F(TestHost, PaintedPixelsAreTheControlAsItsFormShowsIt) {
  const backend::Image all = PaintedPixels(framed);
  ASSERT_EQ(all.width, 46);
  ASSERT_EQ(all.height, 36);
  EXPECT_EQ(all.At(0, 0), kBlue);  // the outer top-left is the frame
  EXPECT_EQ(all.At(45, 35), kBlue);
  EXPECT_EQ(all.At(3, 3), kRed);
  EXPECT_EQ(PaintedPixel(framed, 0, 0), kRed);  // client points, as for input
  EXPECT_EQ(PaintedPixel(framed, 39, 29), kRed);
  EXPECT_EQ(PaintedPixel(framed, 40, 30), kBlue);
  // The form gives its whole window; its client area shows the form's colour.
  form->SetColor(clLime);
  Pump();
  const backend::Image window = PaintedPixels(form);
  EXPECT_EQ(window.width, form->Width());
  EXPECT_EQ(window.height, form->Height());
  EXPECT_EQ(PaintedPixel(form, 300, 250), 0x00FF00u);
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(PaintedPixel(framed, 1000, 5), 0xFFFFFFFFu),
                          "not in its form's last frame");
}

TEST_F(TestHost, SaveLookWritesAPictureOfTheControlUnderTheProgramsLookFolder) {
  const std::filesystem::path file = SaveLook(framed, "framed");
  EXPECT_EQ(file.filename(),
            "TestHost.SaveLookWritesAPictureOfTheControlUnderTheProgramsLookFolder"
            "-framed.png");
  EXPECT_EQ(file.parent_path().filename(), "test_support_tests");
  EXPECT_EQ(file.parent_path().parent_path().filename(), "look");
  TBitmap read;
  LoadPng(read, file.string());
  EXPECT_EQ(read.Width(), 46);
  EXPECT_EQ(read.Height(), 36);
  EXPECT_EQ(read.ScanLine(0)[0], kBlue);
  EXPECT_EQ(read.ScanLine(10)[10], kRed);
  // The look is the screen: a menu open over the control is in it, not in the painted pixels.
  auto* menu = new TPopupMenu(form);
  auto* item = new TMenuItem(menu);
  item->SetCaption("Over the control");
  menu->Items()->Add(item);
  framed->SetPopupMenu(menu);
  std::string withMenu;
  backend::Image painted;
  WhileMenuOpen([&] {
    withMenu = SaveLook(framed, "menu");
    painted = PaintedPixels(framed);
    hb->KeyDown(VK_ESCAPE);
  });
  RightClick(framed, 5, 5);  // the menu's top-left at the pointer, outer (8, 8)
  LoadPng(read, withMenu);
  EXPECT_NE(read.ScanLine(12)[12], kRed);
  EXPECT_EQ(painted.At(12, 12), kRed);
  // A form gives its whole window, frame and caption included.
  Make<TButton>(250, 60, 90, 25)->SetCaption("&Button");
  Pump();  // the repaint that shows the caption
  LoadPng(read, SaveLook(form));
  EXPECT_EQ(read.Width(), form->Width());
  EXPECT_EQ(read.Height(), form->Height());
}

TEST_F(TestHost, ASheetPutsPicturesSideBySideEnlarged) {
  backend::Image red(2, 1, kRed), blue(1, 2, kBlue);
  TBitmap read;
  LoadPng(read, SaveLookSheet({red, blue, red}, "sheet", 3, 2));
  // Cells of 6 x 6 pixels in two columns and two rows, 2 pixels of grey around each.
  EXPECT_EQ(read.Width(), 2 + 2 * (6 + 2));
  EXPECT_EQ(read.Height(), 2 + 2 * (6 + 2));
  EXPECT_EQ(read.ScanLine(2)[2], kRed);
  EXPECT_EQ(read.ScanLine(4)[7], kRed);
  EXPECT_EQ(read.ScanLine(2)[8], 0x808080u);
  EXPECT_EQ(read.ScanLine(7)[10], kBlue);
  EXPECT_EQ(read.ScanLine(2)[13], 0x808080u);  // right of the narrow one: the cell's own grey
  EXPECT_EQ(read.ScanLine(10)[2], kRed);
}

TEST_F(TestHost, ARoundTripWritesReadsAndWritesAgain) {
  RegisterStdCtrlsClasses();
  auto* label = Make<TLabel>(250, 100, 60, 16);
  label->SetName("Label1");
  label->SetCaption("Kept");
  form->SetName("Form1");
  DescriptionRoundTrip trip = RoundTrip(form);
  EXPECT_NE(trip.Text.find("Caption = 'Kept'"), AnsiString::npos) << trip.Text;
  ASSERT_NE(trip.Copy, nullptr);
  EXPECT_NE(trip.Copy, form);
  auto* copy = dynamic_cast<TLabel*>(trip.Copy->FindComponent("Label1"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Caption(), "Kept");
  EXPECT_EQ(trip.CopyText, trip.Text);
}

TEST(ExpectThrow, PassesOnTheExpectedErrorAndSaysWhatCameInstead) {
  auto convert = [] { StrToInt("abc"); };
  EXPECT_THROW_MESSAGE(convert(), EConvertError, "'abc' is not a valid integer value");
  EXPECT_THROW_CONTAINING(convert(), EConvertError, "not a valid integer");
  EXPECT_THROW_CONTAINING(convert(), Exception, "'abc'");  // a base class catches it too
  std::optional<EConvertError> e = ExpectThrows<EConvertError>(convert);
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->Message(), "'abc' is not a valid integer value");

  EXPECT_NONFATAL_FAILURE(EXPECT_THROW_MESSAGE(StrToInt("12"), EConvertError, "x"),
                          "expected EConvertError, nothing was thrown");
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW_MESSAGE(convert(), EConvertError, "'abc'"),
                          "the message is \"'abc' is not a valid integer value\"");
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW_CONTAINING(convert(), EListError, "abc"),
                          "expected EListError, got EConvertError");
  EXPECT_NONFATAL_FAILURE(ExpectThrows<EConvertError>([] {}), "nothing was thrown");
  EXPECT_NONFATAL_FAILURE(ExpectThrows<EListError>(convert), "got EConvertError");
}
