// An animated PNG writer: every frame is encoded with libpng as a whole image of the same size,
// and its image data is moved into the animation's frame chunks (fcTL + IDAT for the first
// frame, fcTL + fdAT for the others). Viewers without animation support show the first frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace render {

// 32-bit pixels 0x00RRGGBB, rows top first.
struct TPixels {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Data;
  friend bool operator==(const TPixels&, const TPixels&) = default;
};

// The PNG file contents (8-bit RGB) of one image.
std::vector<std::uint8_t> EncodePng(const TPixels& image);
// Writes bytes to a file; throws EFCreateError when it cannot.
void WriteFileBytes(const std::string& fileName, const std::vector<std::uint8_t>& bytes);

class TApngWriter {
 public:
  // Adds a frame shown for delayMs milliseconds; every frame must have the first one's size.
  void AddFrame(const TPixels& image, int delayMs);
  // The same for an image already encoded by EncodePng.
  void AddPngFrame(const std::vector<std::uint8_t>& png, int delayMs);
  int FrameCount() const { return static_cast<int>(FFrames.size()); }
  // Changes how long the last frame added so far is shown.
  void SetLastFrameDelay(int delayMs);
  // Writes the animation, played in an endless loop; throws EFCreateError when it cannot.
  void Save(const std::string& fileName) const;

 private:
  struct Frame {
    std::vector<std::uint8_t> ImageData;  // the concatenated IDAT contents of its PNG
    int DelayMs = 0;
  };
  int FWidth = 0;
  int FHeight = 0;
  std::vector<std::uint8_t> FHeader;  // IHDR contents of the first frame
  std::vector<Frame> FFrames;
};

}  // namespace render
