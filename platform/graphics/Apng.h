// Animated PNG files. Every frame is encoded by the PNG encoder (Png.h) as a whole picture of
// the same size, and its image data moves into the animation's frame chunks (fcTL + IDAT for
// the first frame, fcTL + fdAT for the others); viewers without animation support show the
// first frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend/Image.h"
#include "platform/rtl/SysUtils.h"

class TApngWriter {
 public:
  // Adds a frame shown for DelayMs milliseconds; every frame must have the first one's size
  // (EInvalidGraphic otherwise).
  void AddFrame(const backend::PixelView& Pixels, int DelayMs);
  // The same for a picture already encoded by EncodePng.
  void AddPngFrame(const std::vector<std::uint8_t>& Png, int DelayMs);
  int FrameCount() const { return static_cast<int>(FFrames.size()); }
  // Changes how long the last frame added so far is shown.
  void SetLastFrameDelay(int DelayMs);
  // Writes the animation, played in an endless loop, replacing the file safely (ReplaceFile,
  // FileIO.h); EFCreateError with the file name and the reason when it cannot.
  void Save(const AnsiString& FileName) const;

 private:
  struct TFrame {
    std::vector<std::uint8_t> ImageData;  // the concatenated IDAT contents of its PNG
    int DelayMs = 0;
  };
  int FWidth = 0;
  int FHeight = 0;
  std::vector<std::uint8_t> FHeader;  // IHDR contents of the first frame
  std::vector<TFrame> FFrames;
};
