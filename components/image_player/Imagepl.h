// Unit Imagepl: TImagePlay, an image that plays the tiles of a list of bitmap files on a timer.
//
// Each file of Bitmaps is cut into PlayRows x PlayCols tiles of the first file's tile size
// (the first picture's width div PlayCols, height div PlayRows); the tiles of all files, row
// by row and file after file, are the frames 1 .. N, N = files x PlayCols x PlayRows. Frame k
// is tile t = (k - 1) mod (PlayCols x PlayRows) of picture p = (k - 1) div (PlayCols x
// PlayRows), at column t mod PlayCols and row t div PlayCols. All of this is unsigned 64-bit
// arithmetic, so no product wraps.
//
// Lifecycle. Timer1 runs from construction, so the first tick comes one Interval after it
// (or after a later change of Interval), also when nothing plays; an Interval of 0 gives no
// ticks at all, so nothing is ever loaded or shown by the timer. The first tick reads every
// file once (CreateBitmaps), selects BitmapStartIndex and shows it; the pictures are then held,
// and no file is opened again until Bitmaps is assigned anew. Each later tick moves BitmapStep
// frames forward or backward between BitmapStartIndex and BitmapEndIndex, wrapping round at
// the ends; with neither PlayForward nor PlayBackward the tick stops the timer.
//
// A frame is copied (nearest pixel, stretched with Stretch to the image's whole bitmap, which
// is a copy of the first picture) into the image's own bitmap, which repaints the control.
// Where a smaller later picture leaves part of the target uncovered, that part takes the
// control's Color, so nothing of the previous frame stays. OnChange follows every shown frame,
// also while the control is invisible.
//
// Failures. A file that cannot be read fails the whole load: no picture is kept and the image
// is unchanged. SetBitmaps raises the error to its caller. The first tick hands it to
// Application->HandleException instead and stays unstarted; ticks that come while that
// handling runs (timers tick under a modal error box) try nothing, and the next tick after it
// tries again. A form description fills Bitmaps without loading, so a missing file never stops
// a form from loading.
//
// While a description loads, the three index setters only store; Loaded then limits the start
// to the end and applies BitmapIndex's limits to an index the description set, so the
// published order loses no setting.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rtl/StringList.h"
#include "platform/stdctrls/TImage.h"

class TTimer;

class TImagePlay : public TImage {
 public:
  explicit TImagePlay(TComponent* AOwner);
  ~TImagePlay() override;

  // --- published ------------------------------------------------------------------------------
  TStrings* Bitmaps() const { return FBitmaps.get(); }
  // Copies the names and loads all files again; the shown frame stays.
  void SetBitmaps(TStrings* Value);
  bool PlayForward() const { return FPlayForward; }
  void SetPlayForward(bool Value);
  bool PlayBackward() const { return FPlayBackward; }
  void SetPlayBackward(bool Value);
  unsigned Interval() const { return FInterval; }
  void SetInterval(unsigned Value);
  unsigned BitmapIndex() const { return FBitmapIndex; }
  void SetBitmapIndex(unsigned Value);
  unsigned BitmapStartIndex() const { return FBitmapStartIndex; }
  void SetBitmapStartIndex(unsigned Value);
  unsigned BitmapEndIndex() const { return FBitmapEndIndex; }
  void SetBitmapEndIndex(unsigned Value);
  unsigned BitmapStep() const { return FBitmapStep; }
  void SetBitmapStep(unsigned Value) { FBitmapStep = Value; }
  unsigned PlayRows() const { return FPlayRows; }
  // 0 is taken as 1 (the tile size divides by it).
  void SetPlayRows(unsigned Value);
  unsigned PlayCols() const { return FPlayCols; }
  void SetPlayCols(unsigned Value);
  TNotifyEvent OnChange;

  // --- operations -----------------------------------------------------------------------------
  // Reads every file of Bitmaps; on success the image becomes a copy of the first picture and
  // the tile size is cut from it. Raises the first file's error, keeping no picture.
  void CreateBitmaps();
  // Shows frame BitmapIndex (nothing before the first tick, for 0, beyond N, or when its
  // picture is not loaded because the list was changed in place).
  void ShowPicture();
  // One animation step.
  void Timer1Timer(TObject* Sender);

  // --- state ----------------------------------------------------------------------------------
  TTimer* Timer1() const { return FTimer1; }
  // N: the frame count (saturated; it only meets 32-bit indices).
  std::uint64_t FrameCount() const;
  int PictureCount() const { return static_cast<int>(FPictures.size()); }
  TPicture* Pictures(int Index) const { return FPictures.at(static_cast<size_t>(Index)).get(); }
  int TileWidth() const { return FTileWidth; }
  int TileHeight() const { return FTileHeight; }
  bool Started() const { return FStarted; }

  void Loaded() override;

 private:
  bool Loading() const { return ComponentState().Contains(csLoading); }
  // The first tick's load; false when it failed and the error was handed on.
  bool LoadForFirstTick();
  // Timer1 runs exactly while one of the play flags is set.
  void UpdateTimer();
  void CutTiles();

  std::unique_ptr<TStringList> FBitmaps;
  bool FPlayForward = false;
  bool FPlayBackward = false;
  unsigned FInterval = 1000;
  unsigned FBitmapIndex = 0;
  unsigned FBitmapStartIndex = 1;
  unsigned FBitmapEndIndex = 1;
  unsigned FBitmapStep = 1;
  unsigned FPlayRows = 1;
  unsigned FPlayCols = 1;
  TTimer* FTimer1 = nullptr;
  std::vector<std::unique_ptr<TPicture>> FPictures;
  int FTileWidth = 0;
  int FTileHeight = 0;
  bool FStarted = false;
  bool FReportingLoadError = false;
  bool FIndexLoaded = false;  // BitmapIndex was read from a description: Loaded limits it
};

// Registers TImagePlay (and the stock controls it builds on) for form descriptions.
void RegisterImageplClasses();
