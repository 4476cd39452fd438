#include "components/image_player/Imagepl.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <utility>

#include "platform/controls/TTimer.h"
#include "platform/forms/TApplication.h"
#include "platform/graphics/TCanvas.h"
#include "platform/rtl/FlagScope.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/Published.h"

namespace {

// Index times tile size as a pixel coordinate; it stays within the first picture, the limit
// only keeps a stale tile size from overflowing.
int TileCoord(std::uint64_t Index, int TileSize) {
  return static_cast<int>(
      std::min<std::uint64_t>(Index * static_cast<std::uint64_t>(TileSize), INT_MAX / 2));
}

// Whether Part lies wholly inside a bitmap of the given size (an empty part covers nothing).
bool Covers(const TBitmap* Bitmap, const TRect& Part) {
  return !Part.IsEmpty() && Part.Left >= 0 && Part.Top >= 0 && Part.Right <= Bitmap->Width() &&
         Part.Bottom <= Bitmap->Height();
}
}  // namespace

TImagePlay::TImagePlay(TComponent* AOwner)
    : TImage(AOwner), FBitmaps(std::make_unique<TStringList>()) {
  FTimer1 = new TTimer(this);
  FTimer1->SetEnabled(false);
  FTimer1->OnTimer = [this](TObject* Sender) { Timer1Timer(Sender); };
  FTimer1->SetInterval(FInterval);
  // Runs at once: the first tick loads and shows the start frame, whether anything plays.
  FTimer1->SetEnabled(true);
}

TImagePlay::~TImagePlay() {
  delete FTimer1;
  FTimer1 = nullptr;
}

std::uint64_t TImagePlay::FrameCount() const {
  const std::uint64_t tiles = std::uint64_t(FPlayCols) * FPlayRows;  // fits: both < 2^32
  const std::uint64_t files = static_cast<std::uint64_t>(FBitmaps->Count());
  if (files != 0 && tiles > std::numeric_limits<std::uint64_t>::max() / files)
    return std::numeric_limits<std::uint64_t>::max();
  return files * tiles;
}

void TImagePlay::SetBitmaps(TStrings* Value) {
  if (Value == nullptr)
    FBitmaps->Clear();
  else if (Value != FBitmaps.get())
    FBitmaps->Assign(Value);
  CreateBitmaps();
}

void TImagePlay::UpdateTimer() {
  FTimer1->SetEnabled(FPlayForward || FPlayBackward);
}

void TImagePlay::SetPlayForward(bool Value) {
  FPlayForward = Value;
  if (Value) FPlayBackward = false;
  UpdateTimer();
}

void TImagePlay::SetPlayBackward(bool Value) {
  FPlayBackward = Value;
  if (Value) FPlayForward = false;
  UpdateTimer();
}

void TImagePlay::SetInterval(unsigned Value) {
  FInterval = Value;
  FTimer1->SetInterval(Value);
}

void TImagePlay::SetBitmapIndex(unsigned Value) {
  FBitmapIndex = Value;
  if (Loading()) {
    FIndexLoaded = true;
    return;
  }
  const std::uint64_t n = FrameCount();
  if (FBitmapIndex > n) FBitmapIndex = static_cast<unsigned>(n);
  if (FBitmapIndex > FBitmapEndIndex) FBitmapIndex = FBitmapEndIndex;
  if (FBitmapIndex < FBitmapStartIndex) FBitmapIndex = FBitmapStartIndex;
  ShowPicture();
}

void TImagePlay::SetBitmapStartIndex(unsigned Value) {
  FBitmapStartIndex = Loading() ? Value : std::min(Value, FBitmapEndIndex);
}

void TImagePlay::SetBitmapEndIndex(unsigned Value) {
  FBitmapEndIndex = Loading() ? Value : std::max(Value, FBitmapStartIndex);
}

void TImagePlay::SetPlayRows(unsigned Value) {
  FPlayRows = std::max(Value, 1u);
  if (!FStarted || FPictures.empty()) return;
  CutTiles();
  ShowPicture();
}

void TImagePlay::SetPlayCols(unsigned Value) {
  FPlayCols = std::max(Value, 1u);
  if (!FStarted || FPictures.empty()) return;
  CutTiles();
  ShowPicture();
}

void TImagePlay::Loaded() {
  TImage::Loaded();
  // The indices were only stored, in published order; now they are limited as a whole.
  FBitmapStartIndex = std::min(FBitmapStartIndex, FBitmapEndIndex);
  // An index the description did not set stays 0, as in a player made in code.
  if (std::exchange(FIndexLoaded, false)) SetBitmapIndex(FBitmapIndex);
}

void TImagePlay::CutTiles() {
  const TPicture* first = FPictures.front().get();
  FTileHeight = static_cast<int>(static_cast<unsigned>(first->Height()) / FPlayRows);
  FTileWidth = static_cast<int>(static_cast<unsigned>(first->Width()) / FPlayCols);
}

void TImagePlay::CreateBitmaps() {
  FPictures.clear();
  // All or nothing: a file that fails leaves no picture and the image as it was.
  std::vector<std::unique_ptr<TPicture>> loaded;
  loaded.reserve(static_cast<size_t>(FBitmaps->Count()));
  for (int i = 0; i < FBitmaps->Count(); ++i) {
    auto picture = std::make_unique<TPicture>();
    picture->LoadFromFile(FBitmaps->Strings(i));
    loaded.push_back(std::move(picture));
  }
  FPictures = std::move(loaded);
  if (FPictures.empty()) return;
  Picture()->Assign(FPictures.front().get());
  CutTiles();
}

void TImagePlay::ShowPicture() {
  if (!FStarted || FBitmapIndex == 0 || FBitmapIndex > FrameCount()) return;
  const std::uint64_t tiles = std::uint64_t(FPlayCols) * FPlayRows;
  const std::uint64_t frame = FBitmapIndex - 1;
  const std::uint64_t picture = frame / tiles;
  if (picture >= FPictures.size()) return;
  const std::uint64_t tile = frame % tiles;
  TBitmap* source = FPictures[picture]->Bitmap();
  const TRect from = Bounds(TileCoord(tile % FPlayCols, FTileWidth),
                            TileCoord(tile / FPlayCols, FTileHeight), FTileWidth, FTileHeight);
  TBitmap* image = Picture()->Bitmap();
  const TRect to = Stretch() ? TRect(0, 0, image->Width(), image->Height())
                             : TRect(0, 0, FTileWidth, FTileHeight);
  if (Visible()) {
    TCanvas* canvas = image->Canvas();
    if (!Covers(source, from)) {
      // A smaller picture leaves part of the target: no pixel of the last frame may stay.
      TCanvasSaver saved(canvas);
      canvas->Brush->SetStyle(bsSolid);
      canvas->Brush->SetColor(Color());
      canvas->FillRect(to);
    }
    canvas->CopyRect(to, source->Canvas(), from);
  }
  if (OnChange) OnChange(this);
}

bool TImagePlay::LoadForFirstTick() {
  try {
    CreateBitmaps();
    return true;
  } catch (...) {
    // Shown once; the ticks that come meanwhile (under a modal error box) wait for it.
    TFlagScope reporting(FReportingLoadError);
    Application->HandleException(this);
    return false;
  }
}

void TImagePlay::Timer1Timer(TObject*) {
  if (FReportingLoadError) return;
  if (!FStarted && !LoadForFirstTick()) return;
  if (FrameCount() != 0) {
    // 64 bits: a forward step past the largest index still lands beyond the end.
    std::uint64_t index = FBitmapIndex;
    if (!FStarted)
      index = FBitmapStartIndex;
    else if (FPlayForward)
      index += FBitmapStep;
    else if (FPlayBackward)
      index = FBitmapStep >= index ? FBitmapEndIndex : index - FBitmapStep;
    if (index > FBitmapEndIndex && FPlayForward)
      index = FBitmapStartIndex;
    else if (index < FBitmapStartIndex && FPlayBackward)
      index = FBitmapEndIndex;
    FBitmapIndex = static_cast<unsigned>(index);
    FStarted = true;
    ShowPicture();
  }
  FStarted = true;
  if (!FPlayForward && !FPlayBackward) FTimer1->SetEnabled(false);
}

void RegisterImageplClasses() {
  RegisterStdCtrlsClasses();
  // Bitmaps is a nested object: a description fills the list, and the first tick reads it.
  TPublishClass<TImagePlay, TImage>()
      .Object("Bitmaps", "TStrings", &TImagePlay::Bitmaps)
      .Boolean("PlayForward", &TImagePlay::PlayForward, &TImagePlay::SetPlayForward, false)
      .Boolean("PlayBackward", &TImagePlay::PlayBackward, &TImagePlay::SetPlayBackward, false)
      .Integer("Interval", &TImagePlay::Interval, &TImagePlay::SetInterval, 1000)
      .Integer("BitmapIndex", &TImagePlay::BitmapIndex, &TImagePlay::SetBitmapIndex, 0)
      .Integer("BitmapStartIndex", &TImagePlay::BitmapStartIndex, &TImagePlay::SetBitmapStartIndex,
               1)
      .Integer("BitmapEndIndex", &TImagePlay::BitmapEndIndex, &TImagePlay::SetBitmapEndIndex, 1)
      .Integer("BitmapStep", &TImagePlay::BitmapStep, &TImagePlay::SetBitmapStep, 1)
      .Integer("PlayRows", &TImagePlay::PlayRows, &TImagePlay::SetPlayRows, 1)
      .Integer("PlayCols", &TImagePlay::PlayCols, &TImagePlay::SetPlayCols, 1)
      .Event("OnChange", &TImagePlay::OnChange);
}
