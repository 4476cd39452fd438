// Cursors read from a resource, registered under an index and shown over their control.
#include "platform/controls/CursorsLoad.h"
#include "platform/rtl/Resources.h"
#include "tests/support/TestHost.h"

using CursorTest = HostTest;

// Takes one cursor from the bytes of a .cur file through the resource table, the decoder,
// LoadCursor and the Screen's cursor table to the window on the backend. The steps build on each
// other: LoadCursor finds the image by its registered name, and index 5 is filled before the
// control that uses it is shown.
TEST_F(CursorTest, CursorFromAResourceRegisteredUnderAnIndexAndShownOverItsControl) {
  std::vector<std::uint8_t> file;
  {
    TStringList dummy;  // read the project's hand cursor as the demo embeds it
    FILE* f = std::fopen(TREVALO_SOURCE_DIR "/resources/hand.cur", "rb");
    ASSERT_NE(f, nullptr);
    int c;
    while ((c = std::fgetc(f)) != EOF) file.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
  }
  // The registration is given a bare pointer and a size, so the bytes sit in static storage that
  // outlives the test body.
  static std::vector<std::uint8_t> keep;
  keep = file;
  RegisterResource("TESTHAND", keep.data(), keep.size());
  auto img = DecodeCursorFile(keep);
  ASSERT_TRUE(img.has_value());
  EXPECT_EQ(img->width, 32);
  EXPECT_EQ(img->height, 32);
  EXPECT_EQ(img->hot_x, 5);
  EXPECT_EQ(img->hot_y, 0);
  // Pixels are stored row by row, so the hot spot (5, 0) is element 0 * 32 + 5 = 5.
  EXPECT_NE(img->pixels[static_cast<size_t>(img->hot_y * 32 + img->hot_x)], 0);  // opaque tip

  Screen->SetCursors(5, LoadCursor(HInstance, "TESTHAND"));
  const backend::CursorImage* registered = hb->RegisteredCursor(Screen->Cursors(5));
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(registered->pixels, img->pixels);
  // An unknown name yields the arrow's handle, not a null one.
  EXPECT_EQ(LoadCursor(HInstance, "NO-SUCH-CURSOR"), GetCursorHandle(crArrow));

  TForm* form = NewForm(50, 50, 200, 150);
  auto* c = Make<TCustomControl>(form, 10, 10, 50, 50);
  c->SetCursor(5);
  form->Show();
  Pump();
  MoveTo(c, 5, 5);
  backend::WindowId w = WindowOf(form);
  EXPECT_EQ(hb->WindowCursor(w), Screen->Cursors(5));
  // A screen cursor other than crDefault overrides the control's own without a pointer move;
  // crDefault gives index 5 back.
  Screen->SetCursor(crHourGlass);
  EXPECT_EQ(hb->WindowCursor(w), Screen->Cursors(crHourGlass));
  Screen->SetCursor(crDefault);
  EXPECT_EQ(hb->WindowCursor(w), Screen->Cursors(5));
}
