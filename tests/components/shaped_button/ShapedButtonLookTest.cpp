// Pictures of the button to look at (never compared).
#include "ShapedButtonHost.h"

// Has no expectations of its own; it only saves a sheet of pictures.
class ShapedButtonLook : public ShapedButtonTest {};

TEST_F(ShapedButtonLook, Hovered) {
  form->SetColor(RGB(200, 220, 240));
  auto* b = Button(20, 20, 100, 40);
  b->SetCaption("Shaped");
  b->SetGlyph(DiskGlyph().get());
  std::vector<backend::Image> looks;
  Pump();
  looks.push_back(PaintedPixels(b));
  MoveTo(b, 50, 20);
  looks.push_back(PaintedPixels(b));
  for (int tick = 0; tick < 30; ++tick) {
    FlashTimerPass();
    Pump();
    // Keeps the looks after 9, 16, 23 and 30 ticks. With those before and on hovering, pressed and
    // released, the sheet holds eight.
    if (tick == 8 || tick == 15 || tick == 22 || tick == 29) looks.push_back(PaintedPixels(b));
  }
  Press(b, 50, 20);
  looks.push_back(PaintedPixels(b));
  Release();
  looks.push_back(PaintedPixels(b));
  SaveLookSheet(looks, "states", 3, 2);
}
