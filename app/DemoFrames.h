// Writing the frames that the headless backend recorded during the demo session: an animated
// PNG of the whole session and PNGs of single moments, cut to the part of the screen that the
// windows used.
#pragma once

#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/rtl/SysUtils.h"

struct TDemoFrameFiles {
  AnsiString Animation;            // session.png: every distinct frame with its real duration
  AnsiString LastFrame;            // last-frame.png: the screen at the end of the session
  std::vector<AnsiString> Stills;  // NAME.png for every still asked for
  int FrameCount = 0;              // frames in the animation
  int DurationMs = 0;              // virtual time the animation covers
};

// The screen area that holds every window the recording shows (the whole screen when none).
backend::Box RecordedArea(const std::vector<backend::RecordedFrame>& Frames, int ScreenWidth,
                          int ScreenHeight);

// A moment of the session kept as a picture of its own (NAME.png).
struct TDemoStill {
  AnsiString Name;
  backend::Scene Scene;
};

// Writes the files into Dir (created when missing); EFCreateError when that fails.
TDemoFrameFiles WriteDemoFrames(const std::vector<backend::RecordedFrame>& Frames,
                                const std::vector<TDemoStill>& Stills, const AnsiString& Dir);
