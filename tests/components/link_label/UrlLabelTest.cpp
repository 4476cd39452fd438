// TUrlLabel on a form of the headless backend, driven by injected input: its settings, the hand
// cursor, the click that opens the target, the "Copy" entry of its menu, the press colours and
// its form-description properties.
#include "components/link_label/UrlLabel.h"

#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/Streaming.h"
#include "tests/support/TestHost.h"

namespace {

class UrlLabelTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    label = new TUrlLabel(form);
    label->SetParent(form);
    label->SetAutoSize(false);  // the same place to click whatever the caption
    label->SetBounds(40, 40, 60, 13);
    label->SetCaption("Homepage");
    Pump();
  }

  // Everything acts at the middle of the label.
  TPoint Middle() const { return At(label, 30, 6); }
  void MoveOver() { MoveTo(label, 30, 6); }
  void PressLabel(backend::MouseButton B = backend::MouseButton::Left) { Press(label, 30, 6, B); }
  void ClickLabel() { SingleClick(label, 30, 6); }

  TUrlLabel* label = nullptr;
};

}  // namespace

TEST_F(UrlLabelTest, ConstructionGivesTheLinkLookAndTheMenu) {
  EXPECT_EQ(label->Cursor(), 5);
  EXPECT_EQ(label->Font()->Color(), clBlue);
  EXPECT_EQ(label->Font()->Style(), TFontStyles{fsUnderline});
  EXPECT_EQ(label->ActiveColor(), clPurple);
  EXPECT_EQ(label->ActiveColor(), TColor(0x800080));
  EXPECT_TRUE(label->URL().empty());
  ASSERT_NE(label->Popup(), nullptr);
  EXPECT_EQ(label->PopupMenu(), label->Popup());
  EXPECT_EQ(label->Popup()->Owner(), label);
  ASSERT_EQ(label->Popup()->Items()->Count(), 1);
  EXPECT_EQ(label->Popup()->Items()->Items(0), label->CopyItem());
  EXPECT_EQ(label->CopyItem()->Caption(), "Copy");
  EXPECT_EQ(label->CopyItem()->Owner(), label->Popup());
}

TEST_F(UrlLabelTest, EveryConstructionRegistersTheHandUnderIndexFive) {
  const backend::CursorImage* hand = hb->RegisteredCursor(Screen->Cursors(5));
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->width, 32);
  EXPECT_EQ(hand->height, 32);
  EXPECT_EQ(hand->hot_x, 5);
  EXPECT_EQ(hand->hot_y, 0);
  auto px = [&](int x, int y) { return hand->pixels[static_cast<std::size_t>(y * 32 + x)]; };
  EXPECT_EQ(px(5, 0), 1);  // black outline at the finger tip
  EXPECT_EQ(px(4, 1), 2);  // white inside
  EXPECT_EQ(px(0, 0), 0);  // transparent around
  EXPECT_EQ(px(31, 31), 0);

  // Whatever was registered under 5 is replaced by the next label.
  Screen->SetCursors(5, hb->StandardCursorId(backend::StandardCursor::Cross));
  new TUrlLabel(form);
  ASSERT_NE(hb->RegisteredCursor(Screen->Cursors(5)), nullptr);
  EXPECT_EQ(hb->RegisteredCursor(Screen->Cursors(5))->hot_x, 5);

  MoveOver();
  EXPECT_EQ(hb->WindowCursor(hb->WindowAt(Middle().x, Middle().y)), Screen->Cursors(5));
}

TEST_F(UrlLabelTest, AClickOpensTheAddressOrTheCaptionUntrimmed) {
  struct Case {
    const char* url;
    const char* caption;
    const char* opened;  // nullptr: nothing is opened
  };
  const Case cases[] = {
      {"https://www.example.com/", "Homepage", "https://www.example.com/"},
      {"   ", "Homepage", "Homepage"},  // a blank address opens the caption
      {"", "Homepage", "Homepage"},
      {"\t\r\n", "Homepage", "Homepage"},  // control characters count as blank
      {" x ", "Homepage", " x "},          // passed with its blanks
      {"", " Home ", " Home "},
      {"", "", nullptr},
      {"  ", " \t ", nullptr},
  };
  for (const Case& c : cases) {
    label->SetURL(c.url);
    label->SetCaption(c.caption);
    std::size_t before = hb->OpenedAddresses().size();
    std::size_t seenInOnClick = 99;
    label->OnClick = [&](TObject*) { seenInOnClick = hb->OpenedAddresses().size(); };
    ClickLabel();
    EXPECT_EQ(seenInOnClick, before) << "OnClick runs first, for '" << c.url << "'";
    if (c.opened == nullptr) {
      EXPECT_EQ(hb->OpenedAddresses().size(), before) << "'" << c.url << "'";
    } else {
      ASSERT_EQ(hb->OpenedAddresses().size(), before + 1) << "'" << c.url << "'";
      EXPECT_EQ(hb->OpenedAddresses().back(), c.opened);
    }
  }
}

TEST_F(UrlLabelTest, CopyPutsTheCaptionOnTheClipboard) {
  label->SetURL("https://www.example.com/");
  Clipboard()->SetAsText("before");
  label->OnMenuClick(nullptr);
  EXPECT_EQ(Clipboard()->AsText(), "Homepage");

  // Through the menu: a right click opens it at the pointer, Down and Enter choose "Copy".
  label->SetCaption("Other text");
  WhileMenuOpen([&] {
    hb->KeyDown(VK_DOWN);
    hb->KeyUp(VK_DOWN);
    hb->KeyDown(VK_RETURN);
    hb->KeyUp(VK_RETURN);
  });
  PressLabel(backend::MouseButton::Right);
  EXPECT_EQ(label->Font()->Color(), clBlue);  // a right press changes nothing
  Release(backend::MouseButton::Right);
  Pump();
  EXPECT_EQ(TPopupMenu::OpenMenuWindow(), nullptr);
  EXPECT_EQ(label->Popup()->PopupComponent(), label);
  EXPECT_EQ(Clipboard()->AsText(), "Other text");
  EXPECT_EQ(label->Font()->Color(), clBlue);
}

TEST_F(UrlLabelTest, ALeftPressShowsTheActiveColourUntilTheRelease) {
  label->Font()->SetColor(clRed);
  PressLabel();
  EXPECT_EQ(label->Font()->Color(), clPurple);
  Release();
  EXPECT_EQ(label->Font()->Color(), clRed);

  label->SetActiveColor(clGreen);
  PressLabel();
  EXPECT_EQ(label->Font()->Color(), clGreen);
  Release();
  EXPECT_EQ(label->Font()->Color(), clRed);
}

TEST_F(UrlLabelTest, AReleaseWithoutAPressLeavesTheColourAlone) {
  // A press elsewhere, the release over the label; and a bare release message.
  Press(form, 200, 150);
  MoveOver();
  Release();
  EXPECT_EQ(label->Font()->Color(), clBlue);
  label->Perform(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(label->Font()->Color(), clBlue);
  EXPECT_TRUE(hb->OpenedAddresses().empty());
}

TEST_F(UrlLabelTest, LosingTheCaptureRestoresTheColour) {
  PressLabel();
  ASSERT_EQ(label->Font()->Color(), clPurple);
  hb->BreakGrab();
  Pump();
  EXPECT_EQ(label->Font()->Color(), clBlue);
  Release();  // the release that follows changes nothing more
  EXPECT_EQ(label->Font()->Color(), clBlue);
  EXPECT_TRUE(hb->OpenedAddresses().empty());
}

TEST_F(UrlLabelTest, TheAddressIsAlwaysWrittenToDescriptions) {
  RegisterFormsClasses();
  RegisterStdCtrlsClasses();
  RegisterUrlLabelClasses();
  label->SetName("UrlLabel1");
  AnsiString text = WriteComponentDescription(form, "TForm");
  EXPECT_NE(text.find("URL = ''"), AnsiString::npos) << text;
  EXPECT_EQ(text.find("ActiveColor"), AnsiString::npos) << text;

  label->SetURL("https://www.example.com/");
  label->SetActiveColor(clRed);
  const DescriptionRoundTrip trip = RoundTrip(form);
  EXPECT_NE(trip.Text.find("URL = 'https://www.example.com/'"), AnsiString::npos) << trip.Text;
  EXPECT_NE(trip.Text.find("ActiveColor = clRed"), AnsiString::npos) << trip.Text;

  auto* read = dynamic_cast<TUrlLabel*>(trip.Copy->FindComponent("UrlLabel1"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->URL(), "https://www.example.com/");
  EXPECT_EQ(read->ActiveColor(), clRed);
  EXPECT_EQ(read->Caption(), "Homepage");
  EXPECT_EQ(read->Cursor(), 5);
}
