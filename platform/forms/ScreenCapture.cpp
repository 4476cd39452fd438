#include "platform/forms/ScreenCapture.h"

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/graphics/Png.h"

void SaveScreenAreaToPng(const AnsiString& FileName, const TRect& Area) {
  backend::HeadlessBackend* h = backend::CurrentHeadless();
  if (h == nullptr) throw EInvalidOperation("Screen capture needs the headless backend");
  backend::Box box{0, 0, h->ScreenWidth(), h->ScreenHeight()};
  if (!Area.IsEmpty()) box = {Area.Left, Area.Top, Area.Right, Area.Bottom};
  backend::Image image = h->ScreenshotArea(box);
  if (image.width <= 0 || image.height <= 0)
    throw EInvalidOperation("Screen capture: the area lies outside the screen");
  SavePngPixels(image.pixels.data(), image.width, image.height, image.width, FileName);
}
