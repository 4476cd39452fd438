// Pictures to look at: the seven patterns at an odd and an even size on magenta (so unpainted
// pixels show), tiled, softened and inverted, and the gallery page.
#include "components/gradient/demo/GradientDemo.h"
#include "platform/stdctrls/StdCtrls.h"
#include "tests/components/gradient/GradientSheet.h"
#include "tests/support/TestHost.h"

namespace {

class GradientLook : public HostTest {};

TEST_F(GradientLook, ThePatternsOnMagenta) {
  TForm* f = ShowForm(0, 0, 940, 560);
  auto* sheet = Make<TPanel>(f, 0, 0, 920, 520);
  sheet->SetBevelOuter(bvNone);
  sheet->SetColor(clFuchsia);
  // Rows: 121 x 91, 120 x 90, 121 x 91 in 3 x 2 tiles, 121 x 91 soft and inverted.
  for (int row = 0; row < 4; ++row)
    for (int d = gr_Horiz; d <= gr_VertCenter; ++d) {
      const bool even = row == 1;
      auto* g =
          Make<TGradient>(sheet, 4 + d * 130, 4 + row * 128, even ? 120 : 121, even ? 90 : 91);
      g->SetDirection(GRADIENT_DIRECTION(d));
      if (row == 2) {
        g->SetCols(3);
        g->SetRows(2);
      }
      if (row == 3) {
        g->SetSoft(true);
        g->SetInverted(d % 2 == 1);
      }
    }
  Pump();
  SaveLook(sheet, "patterns");
  // The own area is clipped to the control; Zeichne on a bitmap shows the bands one past it.
  TSheet past(7 * 130, 100);
  TGradient g(nullptr);
  for (int d = gr_Horiz; d <= gr_VertCenter; ++d) {
    g.SetDirection(GRADIENT_DIRECTION(d));
    g.Zeichne(past.Canvas(), 4 + d * 130, 4, 121, 91);
  }
  auto* image = Make<TImage>(sheet, 0, 0, past.Bitmap.Width(), past.Bitmap.Height());
  image->Picture()->SetBitmap(&past.Bitmap);
  Pump();
  SaveLook(image, "zeichne-on-magenta");
}

TEST_F(GradientLook, TheGalleryPage) {
  TForm* f = ShowForm(0, 0, 740, 560);
  auto* page = Make<TPanel>(f, 0, 0, 720, 520);
  BuildGradientDemo(page);
  Pump();
  SaveLook(page, "demo");
  int gradients = 0;
  for (int i = 0; i < page->ControlCount(); ++i)
    gradients += dynamic_cast<TGradient*>(page->Controls(i)) != nullptr;
  EXPECT_EQ(gradients, 14);
}

}  // namespace
