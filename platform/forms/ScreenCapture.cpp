/*
 * Captures a rectangle of the screen through the running backend and encodes the image as a PNG
 * file.
 */
#include "platform/forms/ScreenCapture.h"

#include "platform/backend/Backend.h"
#include "platform/graphics/Png.h"

void SaveScreenAreaToPng(const AnsiString& FileName, const TRect& Area) {
  backend::Backend& screen = backend::CurrentBackend();
  backend::Box box{0, 0, screen.ScreenWidth(), screen.ScreenHeight()};
  if (!Area.IsEmpty()) box = {Area.Left, Area.Top, Area.Right, Area.Bottom};
  const backend::Image image = screen.CaptureScreen(box);
  // Checked before SavePng, so a failed capture never touches the target file.
  if (image.Empty()) throw EInvalidOperation("Screen capture: the area lies outside the screen");
  SavePng(image.View(), FileName);
}
