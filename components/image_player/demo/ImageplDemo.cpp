/*
 * Paints two strips of numbered tiles, saves them as BMP files in a temporary folder and sets up
 * three players that animate them. The files must outlast BuildImageplDemo, because a player opens
 * them only at its first timer tick. The folder is therefore a component owned by the page, and
 * its destructor deletes the files. Each player reports its frames to a label through OnChange.
 */
#include "components/image_player/demo/ImageplDemo.h"

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "components/image_player/Imagepl.h"
#include "platform/graphics/TCanvas.h"
#include "platform/stdctrls/TLabel.h"

namespace {

constexpr int kTile = 64;
constexpr int kCols = 4;
constexpr int kRows = 2;

// The folder the strips are written to, removed with the page that owns it.
class TStripFolder : public TComponent {
 public:
  explicit TStripFolder(TComponent* AOwner) : TComponent(AOwner) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "trevalo-imagepl-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, so pattern holds the real path afterwards. If
    // it fails, the throw leaves the constructor and the destructor, with its remove_all, does not
    // run.
    if (mkdtemp(pattern.data()) == nullptr)
      throw EFCreateError("Cannot create the folder \"" + pattern +
                          "\": " + std::generic_category().message(errno));
    FPath = pattern;
  }
  ~TStripFolder() override {
    // With an error code, remove_all does not throw on a file system error, which must not escape
    // a destructor; files that cannot be removed stay behind.
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
  }
  AnsiString File(const char* Name) const { return (std::filesystem::path(FPath) / Name).string(); }

 private:
  std::string FPath;
};

// A strip of numbered tiles, First .. First + 7, row by row, in shades of Hue.
void PaintStrip(TBitmap& Strip, int First, TColor Hue) {
  Strip.SetSize(kCols * kTile, kRows * kTile);
  TCanvas* c = Strip.Canvas();
  c->Font->SetName("Arial");
  c->Font->SetSize(24);
  c->Font->SetStyle(TFontStyles{fsBold});
  c->Font->SetColor(clBlack);
  for (int i = 0; i < kCols * kRows; ++i) {
    // The same row by row order in which the player counts frames: i = 5 is column 1, row 1, at
    // (64, 64).
    const TRect tile = Bounds((i % kCols) * kTile, (i / kCols) * kTile, kTile, kTile);
    // Runs from 120 to 232, so each tile is paler than the one before and stays within a colour
    // byte.
    const int shade = 120 + 16 * i;
    c->Brush->SetColor(Hue == clRed ? RGB(255, shade, shade) : RGB(shade, shade, 255));
    c->FillRect(tile);
    c->Brush->SetColor(clGray);
    c->FrameRect(tile);
    const AnsiString number = IntToStr(First + i);
    // A clear brush keeps the text from painting a background box over the tile; the solid style
    // is set again for the next fill.
    c->Brush->SetStyle(bsClear);
    c->TextOut(tile.Left + (kTile - c->TextWidth(number)) / 2,
               tile.Top + (kTile - c->TextHeight(number)) / 2, number);
    c->Brush->SetStyle(bsSolid);
  }
}

TImagePlay* AddPlayer(TWinControl* Page, const TRect& Bounds, TStrings* Files, unsigned Interval) {
  auto* player = new TImagePlay(Page);
  player->SetParent(Page);
  player->SetBoundsRect(Bounds);
  player->SetPlayCols(kCols);
  player->SetPlayRows(kRows);
  // Filled in place before the first tick: that tick reads the files.
  player->Bitmaps()->Assign(Files);
  // Replaces the default of 1000 before the first tick, so the start frame appears after this
  // interval.
  player->SetInterval(Interval);
  return player;
}

// The handler keeps plain pointers, so Label must live as long as Player can show frames.
void FollowFrames(TImagePlay* Player, TLabel* Label) {
  Player->OnChange = [Player, Label](TObject*) {
    Label->SetCaption("frame " + IntToStr(Player->BitmapIndex()) + " of " +
                      IntToStr(static_cast<long long>(Player->FrameCount())));
  };
}

}  // namespace

void BuildImageplDemo(TWinControl* Page) {
  auto* folder = new TStripFolder(Page);
  TStringList files;
  // A strip holds 8 tiles, so the second starts at 9 and the painted numbers equal the frame
  // numbers.
  const std::pair<int, TColor> strips[] = {{1, clRed}, {9, clBlue}};
  NewLabel(Page, 12, 10, "Two BMP files, each 4 x 2 tiles of 64 x 64: the frames 1 .. 16");
  for (int s = 0; s < 2; ++s) {
    TBitmap strip;
    PaintStrip(strip, strips[s].first, strips[s].second);
    const AnsiString name = folder->File(s == 0 ? "strip1.bmp" : "strip2.bmp");
    strip.SaveToFile(name);
    files.Add(name);
    auto* source = new TImage(Page);
    source->SetParent(Page);
    source->SetBounds(12 + s * 272, 30, kCols * kTile, kRows * kTile);
    source->Picture()->Assign(&strip);
  }

  constexpr int top = 200;
  NewLabel(Page, 12, top, "Forward, 1 .. 16, step 1");
  // Without Stretch a frame is copied to the top left 64 x 64 of the picture, which is just what
  // these bounds show.
  TImagePlay* forward = AddPlayer(Page, Bounds(12, top + 20, kTile, kTile), &files, 250);
  forward->SetBitmapEndIndex(16);
  forward->SetPlayForward(true);
  FollowFrames(forward, NewLabel(Page, 12, top + 90, "not started"));

  NewLabel(Page, 232, top, "Backward, 3 .. 14, step 3");
  TImagePlay* backward = AddPlayer(Page, Bounds(232, top + 20, kTile, kTile), &files, 400);
  // The end is set first because the start is limited to it: with the end still at its default of
  // 1, a start of 3 would become 1.
  backward->SetBitmapEndIndex(14);
  backward->SetBitmapStartIndex(3);
  // The first tick shows the start frame, 3; stepping back then wraps to the end, giving 14, 11,
  // 8, 5 and 14 again, as 2 lies below the start.
  backward->SetBitmapStep(3);
  backward->SetPlayBackward(true);
  FollowFrames(backward, NewLabel(Page, 232, top + 90, "not started"));

  NewLabel(Page, 452, top, "Forward, stretched to 128 x 128");
  TImagePlay* stretched = AddPlayer(Page, Bounds(452, top + 20, 2 * kTile, 2 * kTile), &files, 300);
  // Each tile now fills the whole 256 x 128 picture, which the control in turn fits into its 128 x
  // 128 bounds, so the tile looks square again.
  stretched->SetStretch(true);
  stretched->SetBitmapEndIndex(16);
  stretched->SetPlayForward(true);
  FollowFrames(stretched, NewLabel(Page, 452, top + 154, "not started"));

  NewLabel(
      Page, 12, 420,
      "Each player reads both files once, at its first tick, and plays the pictures it holds.");
}
