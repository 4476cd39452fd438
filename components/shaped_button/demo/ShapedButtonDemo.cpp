/*
 * Fills a gallery page with shaped buttons, section by section, using glyphs painted at run time
 * instead of loaded images. BuildShapedButtonDemo gives each section helper its top coordinate;
 * the helpers create their buttons through AddButton and then set the properties they want to
 * show. Glyph painters go through Strip, which hands them a canvas and the left edge of a cell.
 * The page owns the buttons, while the bitmaps are released as soon as a helper or statement is
 * done with them. One button gets a fixed name, by which ShapedButtonDemoHoverTarget finds it
 * later.
 */
#include "components/shaped_button/demo/ShapedButtonDemo.h"

#include <cmath>
#include <functional>
#include <memory>

#include "components/shaped_button/BMShapedButton.h"
#include "platform/stdctrls/TLabel.h"

namespace {

// Width and height of a glyph cell in pixels; the point lists below are written for a box of this
// size and do not scale with it.
constexpr int kCell = 16;
constexpr TColor kPaper = clWhite;  // the transparent colour of every glyph below
// Set by AddGlyphButtons and looked up by ShapedButtonDemoHoverTarget, so both must use this
// constant.
const char* const kHoverName = "HoverShapedButton";

using TPainter = std::function<void(TCanvas* Canvas, int Left)>;

// Paints the cells from left to right, once each, and gives the caller the bitmap to own. Seven
// cells make a 112 x 16 bitmap with left edges 0, 16, up to 96.
std::unique_ptr<TBitmap> Strip(int Cells, const TPainter& Paint) {
  auto strip = std::make_unique<TBitmap>(Cells * kCell, kCell);
  TCanvas* c = strip->Canvas();
  // The paper goes down first, so that whatever a painter leaves untouched has the transparent
  // colour.
  c->Brush->SetColor(kPaper);
  c->FillRect({0, 0, strip->Width(), kCell});
  for (int i = 0; i < Cells; ++i) Paint(c, i * kCell);
  return strip;
}

// Takes points relative to a cell and moves them right by Left; y needs no shift because a strip
// has a single row. Pen and brush share the colour, so no outline shows.
void Shape(TCanvas* C, TColor Color, std::initializer_list<TPoint> Points, int Left) {
  std::vector<TPoint> moved;
  for (TPoint p : Points) moved.push_back({p.x + Left, p.y});
  C->Brush->SetColor(Color);
  C->Pen->SetColor(Color);
  C->Polygon(moved);
}

// Inset is the gap to each side of the cell: 2 gives a disk 12 pixels across, 6 one of 4 pixels.
void Disk(TCanvas* C, TColor Color, int Left, int Inset = 2) {
  C->Brush->SetColor(Color);
  C->Pen->SetColor(Color);
  C->Ellipse(Left + Inset, Inset, Left + kCell - Inset, kCell - Inset);
}

// Seven cells, one per look: up, disabled, down, latched, latched hot, pressed hot, hot.
std::unique_ptr<TBitmap> SevenCellStrip() {
  const TColor colors[] = {RGB(40, 90, 200), RGB(150, 150, 150), RGB(20, 50, 140), RGB(30, 150, 60),
                           RGB(60, 200, 90), RGB(20, 170, 200),  RGB(240, 140, 20)};
  // Counts the painter's calls to pick the colour, which works because Strip calls it once per
  // cell in order.
  int cell = 0;
  return Strip(7, [&](TCanvas* C, int Left) {
    Disk(C, colors[cell], Left);
    // A small disk in the paper colour makes a transparent hole; the bar has to follow it, or the
    // hole would cut the bar in two.
    Disk(C, kPaper, Left, 6);
    Shape(C, colors[cell], {{7, 4}, {9, 4}, {9, 12}, {7, 12}}, Left);
    ++cell;
  });
}

std::unique_ptr<TBitmap> Arrow(TColor Color) {
  return Strip(1, [&](TCanvas* C, int Left) {
    Shape(C, Color, {{2, 6}, {8, 6}, {8, 2}, {14, 8}, {8, 14}, {8, 10}, {2, 10}}, Left);
  });
}

std::unique_ptr<TBitmap> Star(TColor Color) {
  return Strip(1, [&](TCanvas* C, int Left) {
    std::vector<TPoint> points;
    for (int i = 0; i < 10; ++i) {
      // Ten corners, 36 degrees apart, alternate between the outer and the inner radius, starting
      // at the top. Corner 0 lands on (8, 1), since 0.5 rounds away from zero, and corner 5 on (8,
      // 11).
      const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 == 0 ? 7.5 : 3.2;
      points.push_back({Left + static_cast<int>(std::lround(8 + r * std::cos(a))),
                        static_cast<int>(std::lround(8 + r * std::sin(a)))});
    }
    C->Brush->SetColor(Color);
    C->Pen->SetColor(Color);
    C->Polygon(points);
  });
}

std::unique_ptr<TBitmap> Check(TColor Color) {
  return Strip(1, [&](TCanvas* C, int Left) {
    Shape(C, Color, {{1, 8}, {4, 5}, {7, 8}, {13, 1}, {15, 4}, {7, 13}}, Left);
  });
}

std::unique_ptr<TBitmap> Heart(TColor Color) {
  return Strip(1, [&](TCanvas* C, int Left) {
    C->Brush->SetColor(Color);
    C->Pen->SetColor(Color);
    // Two circles of 8 pixels overlap between x 7 and 9; the triangle drawn last fills the space
    // below them down to the tip.
    C->Ellipse(Left + 1, 2, Left + 9, 10);
    C->Ellipse(Left + 7, 2, Left + 15, 10);
    Shape(C, Color, {{2, 8}, {14, 8}, {8, 15}}, Left);
  });
}

// Black ink on white, the look the disabled images are made for.
std::unique_ptr<TBitmap> Document() {
  return Strip(1, [&](TCanvas* C, int Left) {
    C->Brush->SetColor(clBlack);
    // FrameRect draws with the brush, the text lines below with the pen, hence both are set.
    C->FrameRect({Left + 3, 1, Left + 13, 15});
    // Gives lines at y 4, 6, 8 and 10, the third of them grey.
    for (int y = 4; y <= 11; y += 2) {
      C->Pen->SetColor(y == 8 ? clGray : clBlack);
      C->MoveTo(Left + 5, y);
      C->LineTo(Left + 11, y);
    }
  });
}

TBMShapedButton* AddButton(TWinControl* Page, const TRect& Bounds, const AnsiString& Caption,
                           TBitmap* Glyph) {
  // The page is both owner and parent: it frees the button, so callers keep the pointer only to
  // set properties.
  auto* b = new TBMShapedButton(Page);
  b->SetParent(Page);
  b->SetBoundsRect(Bounds);
  b->SetCaption(Caption);
  if (Glyph != nullptr) b->SetGlyph(Glyph);
  return b;
}

void AddGlyphButtons(TWinControl* Page, int Top) {
  NewLabel(Page, 12, Top, "Glyph buttons on one seven-cell strip");
  auto strip = SevenCellStrip();
  TBMShapedButton* hover = AddButton(Page, Bounds(12, Top + 18, 96, 34), "&Strip", strip.get());
  hover->SetName(kHoverName);
  AddButton(Page, Bounds(116, Top + 18, 34, 34), "", strip.get());
  TBMShapedButton* raised = AddButton(Page, Bounds(158, Top + 18, 96, 34), "Raised", strip.get());
  // With Flat off the button fills itself with its own colour, and its border shows at all times;
  // the flat one after it shows an edge only while hot or pressed.
  raised->SetFlat(false);
  raised->SetBorder(true);
  TBMShapedButton* bordered =
      AddButton(Page, Bounds(262, Top + 18, 96, 34), "Bordered", strip.get());
  bordered->SetBorder(true);
}

void AddGroups(TWinControl* Page, int Top) {
  NewLabel(Page, 372, Top, "Grouped toggles (one stays down / all up allowed)");
  const char* names[] = {"Left", "Centre", "Right"};
  for (int i = 0; i < 3; ++i) {
    TBMShapedButton* b = AddButton(Page, Bounds(372 + i * 56, Top + 18, 52, 34), names[i], nullptr);
    // One shared index makes the three a group, with the first starting down.
    b->SetGroupIndex(1);
    b->SetBorder(true);
    b->SetDown(i == 0);
  }
  for (int i = 0; i < 2; ++i) {
    // The temporary glyph lives until the end of this full statement, so it is still there
    // throughout AddButton.
    TBMShapedButton* b =
        AddButton(Page, Bounds(548 + i * 82, Top + 18, 78, 34), i == 0 ? "Bold" : "Italic",
                  i == 0 ? Check(RGB(0, 120, 0)).get() : Star(RGB(200, 120, 0)).get());
    // Indexes 2 and 3 give each button a group of its own, so Bold and Italic toggle
    // independently.
    b->SetGroupIndex(2 + i);
    b->SetAllowAllUp(true);
  }
}

void AddRepeatAndMenus(TWinControl* Page, int Top) {
  NewLabel(Page, 12, Top, "Repeat (hold it down)");
  TLabel* count = NewLabel(Page, 120, Top + 28, "Count: 0");
  // The handler holds a share of the counter, which thus outlives this function for as long as the
  // handler exists.
  auto clicks = std::make_shared<int>(0);
  TBMShapedButton* repeat =
      AddButton(Page, Bounds(12, Top + 18, 100, 34), "&More", Arrow(RGB(0, 90, 170)).get());
  repeat->SetRepeating(true);
  repeat->OnClick = [count, clicks](TObject*) {
    count->SetCaption("Count: " + std::to_string(++*clicks));
  };

  NewLabel(Page, 372, Top, "Drop-down: split and plain");
  // One menu, owned by the page, serves both drop-down buttons.
  auto* menu = new TPopupMenu(Page);
  for (const char* caption : {"&Open", "&Save", "-", "&Close"}) {
    auto* item = new TMenuItem(menu);
    item->SetCaption(caption);
    menu->Items()->Add(item);
  }
  TBMShapedButton* split =
      AddButton(Page, Bounds(372, Top + 18, 100, 34), "&File", Document().get());
  split->SetDropdownMenu(menu);
  // The split look needs both a menu and this flag. The button then ends at 372 + 100 + 11 = 483,
  // clear of the next one at 502.
  split->SetDropdownCombo(true);  // and 11 pixels wider for its arrow part
  split->SetBorder(true);
  TBMShapedButton* plain =
      AddButton(Page, Bounds(502, Top + 18, 110, 34), "&Menu", Star(RGB(120, 0, 160)).get());
  // Without DropdownCombo the arrow is drawn as part of the face, not in a part of its own.
  plain->SetDropdownMenu(menu);
}

void AddDisabled(TWinControl* Page, int Top) {
  NewLabel(Page, 12, Top, "Disabled: computed and older look");
  TBMShapedButton* a = AddButton(Page, Bounds(12, Top + 18, 100, 34), "Document", Document().get());
  a->SetEnabled(false);
  TBMShapedButton* b = AddButton(Page, Bounds(120, Top + 18, 100, 34), "Older", Document().get());
  b->SetOldDisabledStyle(true);
  b->SetEnabled(false);
  TBMShapedButton* c =
      AddButton(Page, Bounds(228, Top + 18, 100, 34), "Star", Star(RGB(200, 40, 40)).get());
  c->SetEnabled(false);
}

void AddLayouts(TWinControl* Page, int Top) {
  NewLabel(Page, 372, Top, "Caption layouts");
  // Runs parallel to names; a new layout needs an entry in both and a higher loop limit.
  const TButtonLayoutPlus layouts[] = {blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom,
                                       blGlyphCentre};
  const char* names[] = {"Left", "Right", "Top", "Bottom", "Centre"};
  auto glyph = Heart(RGB(210, 30, 60));
  for (int i = 0; i < 5; ++i) {
    TBMShapedButton* b =
        AddButton(Page, Bounds(372 + i * 68, Top + 18, 64, 54), names[i], glyph.get());
    b->SetLayout(layouts[i]);
    b->SetBorder(true);
  }
}

void AddOwnGlyphs(TWinControl* Page, int Top) {
  NewLabel(Page, 12, Top, "Our own glyphs: clouds, colours and relief sizes");
  struct Own {
    const char* Caption;
    std::unique_ptr<TBitmap> Glyph;
    TBMCloudType Cloud;
    TColor CloudColor;
    int Relief;
    bool Opaque;
  };
  // The array owns the glyphs until the function returns, after the last button has been given its
  // own.
  Own owns[] = {
      {"Go", Arrow(RGB(0, 140, 60)), ctLarge, clYellow, 2, false},
      {"Star", Star(RGB(230, 150, 0)), ctSmall, clAqua, 3, false},
      {"Love", Heart(RGB(220, 0, 80)), ctLarge, RGB(255, 160, 200), 1, true},
      {"Done", Check(RGB(0, 110, 0)), ctNone, clYellow, 4, false},
      {"Note", Document(), ctLarge, RGB(180, 220, 255), 6, true},
  };
  for (int i = 0; i < 5; ++i) {
    Own& o = owns[i];
    TBMShapedButton* b =
        AddButton(Page, Bounds(12 + i * 140, Top + 18, 132, 44), o.Caption, o.Glyph.get());
    b->SetCloudType(o.Cloud);
    b->SetCloudColor(o.CloudColor);
    b->SetReliefSize(o.Relief);
    // A transparent flat button has its cloud blended into the parent's picture; an opaque one has
    // it drawn from its own colour, so the table shows both ways.
    b->SetTransparent(!o.Opaque);
    b->SetFlat(true);
    b->SetBorder(o.Opaque);
  }
}

}  // namespace

// Sections with equal tops share a row, one starting at x 12 and the other at 372. A taller
// section means moving the tops below it: the layouts end at 170 + 18 + 54 = 242, ahead of the row
// at 290.
void BuildShapedButtonDemo(TWinControl* Page) {
  AddGlyphButtons(Page, 10);
  AddGroups(Page, 10);
  AddRepeatAndMenus(Page, 90);
  AddDisabled(Page, 170);
  AddLayouts(Page, 170);
  AddOwnGlyphs(Page, 290);
  NewLabel(Page, 12, 380, "Hover a button: its cloud pulses. Dim, medium, bright, medium, and a");
  NewLabel(Page, 12, 398, "rest of about three seconds before the next round.");
}

// Searches the components the page owns, and gives null when the page has not been built.
TControl* ShapedButtonDemoHoverTarget(TWinControl* Page) {
  return dynamic_cast<TControl*>(Page->FindComponent(kHoverName));
}
