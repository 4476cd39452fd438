// The glyph face of bitmap buttons and speed buttons: its setters repaint only for a change,
// margin and spacing as AutoGaps works them out, and where Place puts glyph and caption.
#include "platform/stdctrls/StdCtrls.h"
#include "tests/support/TestHost.h"

namespace {

// A button that counts its paints.
template <class TButtonClass>
class TCounted : public TButtonClass {
 public:
  using TButtonClass::TButtonClass;
  int paints = 0;

 protected:
  void Paint() override {
    ++paints;
    TButtonClass::Paint();
  }
};

class GlyphFaceTest : public ControlTest {
 protected:
  // Runs each step on a fresh button and compares whether it repainted.
  template <class TButtonClass>
  void ExpectRepaints() {
    struct Step {
      const char* what;
      std::function<void(TGlyphFace*)> set;
      bool repaints;
    };
    const Step steps[] = {
        {"margin below -1 clamps to the current -1", [](TGlyphFace* f) { f->SetMargin(-5); },
         false},
        {"margin 3", [](TGlyphFace* f) { f->SetMargin(3); }, true},
        {"margin 3 again", [](TGlyphFace* f) { f->SetMargin(3); }, false},
        {"margin -7 clamps to -1", [](TGlyphFace* f) { f->SetMargin(-7); }, true},
        {"num glyphs 9 clamps to 4", [](TGlyphFace* f) { f->SetNumGlyphs(9); }, true},
        {"num glyphs 6 clamps to the current 4", [](TGlyphFace* f) { f->SetNumGlyphs(6); }, false},
        {"layout unchanged", [](TGlyphFace* f) { f->SetLayout(blGlyphLeft); }, false},
        {"layout top", [](TGlyphFace* f) { f->SetLayout(blGlyphTop); }, true},
        {"spacing unchanged", [](TGlyphFace* f) { f->SetSpacing(4); }, false},
        {"spacing -1", [](TGlyphFace* f) { f->SetSpacing(-1); }, true},
    };
    auto* b = Make<TCounted<TButtonClass>>(10, 10, 75, 25);
    b->SetCaption("Go");
    Pump();
    for (const Step& s : steps) {
      const int before = b->paints;
      s.set(b);
      Pump();
      EXPECT_EQ(b->paints > before, s.repaints) << s.what;
    }
    EXPECT_EQ(b->Margin(), -1);
    EXPECT_EQ(b->NumGlyphs(), 4);
  }
};

TEST_F(GlyphFaceTest, SettersRepaintOnlyForAChangeOfTheValueTheyKeep) {
  ExpectRepaints<TBitBtn>();
  ExpectRepaints<TSpeedButton>();
}

TEST_F(GlyphFaceTest, ANewGlyphRepaintsAndAStripOfSquareCellsSetsNumGlyphs) {
  auto* b = Make<TCounted<TBitBtn>>(10, 10, 75, 25);
  const int before = b->paints;
  TBitmap strip(48, 16);
  b->SetGlyph(&strip);
  Pump();
  EXPECT_GT(b->paints, before);
  EXPECT_EQ(b->NumGlyphs(), 3);
  b->Glyph()->SetSize(16, 16);  // a change of the glyph itself repaints too
  const int after = b->paints;
  Pump();
  EXPECT_GT(b->paints, after);
}

TEST_F(GlyphFaceTest, AutoGapsSharesTheRoomLeft) {
  struct Case {
    int room, margin, spacing, bias;
    glyphs::TFaceGaps want;
  } cases[] = {
      {30, -1, -1, 0, {10, 10}},  // three equal parts
      {31, -1, -1, 1, {10, 10}},  // the bias is only for centring
      {31, -1, 4, 0, {13, 4}},    // centred, the odd pixel after the row
      {31, -1, 4, 1, {14, 4}},    // or before it
      {30, 6, -1, 0, {6, 12}},    // the spacing centres the caption in what is left
      {30, 2, 3, 0, {2, 3}},      // given values stay
      {-7, -1, -1, 0, {-2, -2}},  // too little room: negative gaps, for the caller to clamp
  };
  for (const Case& c : cases) {
    const glyphs::TFaceGaps got = glyphs::AutoGaps(c.room, c.margin, c.spacing, c.bias);
    EXPECT_EQ(got.Margin, c.want.Margin) << c.room << " " << c.margin << " " << c.spacing;
    EXPECT_EQ(got.Spacing, c.want.Spacing) << c.room << " " << c.margin << " " << c.spacing;
  }
}

TEST_F(GlyphFaceTest, PlacePutsGlyphAndCaptionByLayout) {
  // A 100 x 40 face at (10, 20), a 16 x 16 glyph and a 30 x 12 caption.
  const TRect face(10, 20, 110, 60);
  const TSize glyph{16, 16}, text{30, 12};
  struct Case {
    TButtonLayout layout;
    int margin, spacing;
    TPoint glyphAt;
    TPoint textAt;
  } cases[] = {
      {blGlyphLeft, -1, 4, {35, 32}, {55, 34}},     // the row of 50 centred: 25 on each side
      {blGlyphLeft, -1, -1, {28, 32}, {62, 34}},    // 18 before, between and after
      {blGlyphLeft, 0, -1, {10, 32}, {53, 34}},     // the caption centred in what is left
      {blGlyphRight, 5, 4, {89, 32}, {55, 34}},     // from the right edge
      {blGlyphTop, 2, 3, {52, 22}, {45, 41}},       // from the top, centred across
      {blGlyphBottom, -1, 0, {52, 38}, {45, 26}},   // the column of 28 centred: 6 at each end
      {blGlyphLeft, 200, 4, {210, 32}, {230, 34}},  // a margin past the face is kept
  };
  for (const Case& c : cases) {
    const auto p = glyphs::Place(face, glyph, text, c.layout, c.margin, c.spacing);
    EXPECT_EQ(p.GlyphPos.x, c.glyphAt.x) << c.layout << " " << c.margin << " " << c.spacing;
    EXPECT_EQ(p.GlyphPos.y, c.glyphAt.y) << c.layout << " " << c.margin << " " << c.spacing;
    EXPECT_EQ(p.TextRect, Bounds(c.textAt.x, c.textAt.y, 30, 12)) << c.layout << " " << c.margin;
  }
  // Without a caption there is no spacing: a centred glyph sits in the middle.
  const auto alone = glyphs::Place(face, glyph, {}, blGlyphLeft, -1, 4);
  EXPECT_EQ(alone.GlyphPos.x, 52);
}

}  // namespace
