// The gallery page, and pictures to look at: the page hovered in each flash phase, a split
// button with its menu open, and one glyph's images enlarged.
#include "ShapedButtonHost.h"
#include "components/shaped_button/demo/ShapedButtonDemo.h"

namespace {

// Builds the gallery on a form of its own and steps the flash by hand, since the host has switched
// the flash thread off.
class ShapedButtonDemo : public ShapedButtonTest {
 protected:
  TForm* Page() {
    TForm* page = NewForm(0, 0, 100, 100, "Shaped button");
    // The size of the client area is what counts, as the page is laid out and checked against 720
    // x 520.
    page->SetClientWidth(720);
    page->SetClientHeight(520);
    page->Show();
    BuildShapedButtonDemo(page);
    Pump();
    return page;
  }
  void FlashTo(TBMShapedButton* B, int Phase) {
    // Makes no tick when the phase is already showing. The limit of 400 keeps a phase that never
    // comes from hanging the test; the loop then just ends, without a failure.
    for (int tick = 0; tick < 400 && B->FlashPhase() != Phase; ++tick) FlashTimerPass();
    Pump();
  }
};

// A finished image drawn on a fixed background as a picture.
backend::Image ImageOf(TButtonGlyph& Glyph, TButtonStatePlus State, int Relief, TColor Back) {
  const TButtonGlyph::TStateImage image = Glyph.BuildStateImage(State, Relief, false);
  // The list that holds the image gives the size of the picture.
  TGlyphList* list = Glyph.GlyphList(image.List);
  TBitmap target(list->Width(), list->Height());
  // Pixels that the image leaves transparent will show this colour.
  target.Canvas()->Brush->SetColor(Back);
  target.Canvas()->FillRect({0, 0, target.Width(), target.Height()});
  Glyph.DrawStateImage(target.Canvas(), {0, 0}, State, Relief, false);
  backend::Image out(target.Width(), target.Height());
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.At(x, y) = target.ScanLine(y)[x];
  return out;
}

}  // namespace

TEST_F(ShapedButtonDemo, ThePageFillsItsPageWithButtons) {
  TForm* page = Page();
  int buttons = 0;
  for (int i = 0; i < page->ControlCount(); ++i) {
    const TControl* c = page->Controls(i);
    EXPECT_GE(c->Left(), 0);
    EXPECT_GE(c->Top(), 0);
    EXPECT_LE(c->Left() + c->Width(), 720) << c->ClassName() << " " << c->Caption();
    EXPECT_LE(c->Top() + c->Height(), 520) << c->ClassName() << " " << c->Caption();
    // Adds 1 for a shaped button and 0 for another control; the bounds above apply to both.
    buttons += dynamic_cast<const TBMShapedButton*>(c) != nullptr;
  }
  EXPECT_GE(buttons, 20);
  auto* hover = dynamic_cast<TBMShapedButton*>(ShapedButtonDemoHoverTarget(page));
  ASSERT_NE(hover, nullptr);
  EXPECT_EQ(hover->NumGlyphs(), 7);
}

TEST_F(ShapedButtonDemo, TheHoveredPageInEachPhase) {
  TForm* page = Page();
  auto* hover = static_cast<TBMShapedButton*>(ShapedButtonDemoHoverTarget(page));
  for (bool opaque : {false, true}) {
    hover->SetTransparent(!opaque);
    MoveTo(hover, hover->Width() / 2, hover->Height() / 2);
    // Phase 0 comes last, so the sheet below, which starts with phase 0, needs no tick for its
    // first picture.
    for (int phase : {1, 2, 3, 0}) {
      FlashTo(hover, phase);
      SaveLook(page, std::string(opaque ? "opaque" : "blended") + "-phase" + std::to_string(phase));
    }
    std::vector<backend::Image> phases;
    for (int phase : {0, 1, 2, 3}) {
      FlashTo(hover, phase);
      phases.push_back(PaintedPixels(hover));
    }
    SaveLookSheet(phases, opaque ? "opaque-button" : "blended-button", 4, 4);
    // Takes the pointer to the page's lower right corner, so that the opaque round moves onto the
    // button anew.
    MoveTo(page, 700, 500);
  }
}

TEST_F(ShapedButtonDemo, ASplitButtonWithItsMenuOpen) {
  TForm* page = Page();
  TBMShapedButton* split = nullptr;
  // Does not stop at a match, so the last split button on the page is the one used.
  for (int i = 0; i < page->ControlCount(); ++i)
    if (auto* b = dynamic_cast<TBMShapedButton*>(page->Controls(i)); b && b->DropdownCombo())
      split = b;
  ASSERT_NE(split, nullptr);
  // Set by the callback and checked at the end; without it the test would pass even if no menu had
  // opened.
  bool open = false;
  WhileMenuOpen([&] {
    open = true;
    Pump();
    SaveLook(page, "menu-open");
    hb->KeyDown(VK_ESCAPE);
  });
  // Five pixels from the right edge lies in the arrow part, which opens the menu.
  MoveTo(split, split->Width() - 5, 10);
  Press(split, split->Width() - 5, 10);
  Release();
  EXPECT_TRUE(open);
}

TEST_F(ShapedButtonDemo, OneGlyphsImagesEnlarged) {
  // A seven-cell strip gives each look its own cell; a single cell the computed looks.
  TBitmap strip(7 * 16, 16), cell(16, 16);
  for (TBitmap* b : {&strip, &cell}) {
    b->Canvas()->Brush->SetColor(clWhite);
    b->Canvas()->FillRect({0, 0, b->Width(), b->Height()});
  }
  for (int k = 0; k < 7; ++k) {
    // Each cell has its own colour, from RGB(0, 80, 200) for k = 0 to RGB(180, 80, 80) for k = 6,
    // so the sheet shows which cell a look came from.
    strip.Canvas()->Brush->SetColor(RGB(30 * k, 80, 200 - 20 * k));
    strip.Canvas()->Pen->SetColor(RGB(30 * k, 80, 200 - 20 * k));
    // Stays two pixels inside its cell; for k = 1 it spans x 18 to 30 of the cell from 16 to 32.
    strip.Canvas()->Ellipse(k * 16 + 2, 2, k * 16 + 14, 14);
  }
  cell.Canvas()->Brush->SetColor(clBlack);
  cell.Canvas()->FrameRect({3, 1, 13, 15});
  cell.Canvas()->Brush->SetColor(RGB(200, 40, 40));
  cell.Canvas()->FillRect({5, 4, 11, 8});
  TButtonGlyph seven, single;
  seven.AssignSource(&strip);
  single.AssignSource(&cell);
  std::vector<backend::Image> sheet;
  for (int s = 0; s < kButtonStateCount; ++s)
    sheet.push_back(ImageOf(seven, static_cast<TButtonStatePlus>(s), 3, clFuchsia));
  for (int s = 0; s < kButtonStateCount; ++s)
    sheet.push_back(ImageOf(single, static_cast<TButtonStatePlus>(s), 3, clFuchsia));
  single.SetOldDisabledStyle(true);
  // The loop above has already built the disabled image, so the images are dropped to have it
  // built in the old style.
  single.ReleaseImages();
  sheet.push_back(ImageOf(single, bsDisabled, 3, clFuchsia));
  SaveLookSheet(sheet, "images", 8, 7);
  // Seven looks of the strip, seven of the single cell and the old disabled one.
  EXPECT_EQ(sheet.size(), 15u);
}
