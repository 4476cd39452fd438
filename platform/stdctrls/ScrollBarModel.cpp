/*
 * Computes the geometry of a scroll bar and turns mouse input into scroll codes. The model derives
 * each part's rectangle from its public fields, and painting and hit testing share those
 * rectangles. The tracker reads the model but never writes Pos: it reports codes through OnScroll,
 * and the receiver must store the new position for the thumb to move. A press goes through
 * MouseDown, then moves or timed repeats, then MouseUp or Cancel. ScrollTarget is the receiver's
 * half, turning a code into a position.
 */
#include "platform/stdctrls/ScrollBarModel.h"

#include <algorithm>

#include "platform/controls/Messages.h"
#include "platform/controls/TControl.h"
#include "platform/stdctrls/ClassicLook.h"

// Ranges and offsets are worked out in 64 bits: Min and Max may be any ints.
int TScrollBarModel::MaxPos() const {
  // Range 0..100 with page 10 ends at 91. Page 200 would give -99, which is raised to Min.
  const long long m = Page > 0 ? static_cast<long long>(Max) - Page + 1 : Max;
  return static_cast<int>(std::max<long long>(Min, m));
}

int TScrollBarModel::ClampPos(int Value) const {
  // std::clamp needs ordered limits; MaxPos() is never below Min, so this holds even when Max is
  // less than Min.
  return std::clamp(Value, Min, MaxPos());
}

int TScrollBarModel::TrackLength() const {
  const int along = Vertical ? Bounds.Height() : Bounds.Width();
  const int across = Vertical ? Bounds.Width() : Bounds.Height();
  // Each arrow is as long as the bar is thick, but at most half the bar. A bar 16 thick and 100
  // long leaves 68; one 20 long leaves nothing.
  return std::max(0, along - 2 * std::min(across, along / 2));
}

bool TScrollBarModel::HasThumb() const {
  // A page that covers the whole range leaves nowhere to scroll: 0..100 with page 101 gives
  // MaxPos() 0 and no thumb.
  return Enabled && Max > Min && MaxPos() > Min && TrackLength() >= kMinThumb;
}

int TScrollBarModel::ThumbLength() const {
  const int track = TrackLength();
  const long long range = static_cast<long long>(Max) - Min + 1;
  int len = Vertical ? Bounds.Width() : Bounds.Height();
  // The thumb takes the page's share of the track: 68 * 25 / 101 = 16. Without a page it is as
  // long as the bar is thick.
  if (Page > 0) len = static_cast<int>(static_cast<long long>(track) * Page / range);
  // Page 10 would give 6 here and is raised to 8. The lower limit shrinks with a very short track,
  // so it never exceeds the upper one.
  return std::clamp(len, std::min(kMinThumb, track), track);
}

int TScrollBarModel::ThumbOffset(int Position) const {
  const int free = TrackLength() - ThumbLength();
  const long long span = static_cast<long long>(MaxPos()) - Min;
  // Returning here also keeps the division below from dividing by zero.
  if (span <= 0 || free <= 0) return 0;
  return static_cast<int>((static_cast<long long>(ClampPos(Position)) - Min) * free / span);
}

int TScrollBarModel::PosFromOffset(int Offset) const {
  const int free = TrackLength() - ThumbLength();
  const long long span = static_cast<long long>(MaxPos()) - Min;
  if (free <= 0) return Min;
  const long long off = std::clamp(Offset, 0, free);
  // Rounded to the nearest position so that a thumb dragged back lands where it started.
  return ClampPos(SaturateToInt(Min + (off * span + free / 2) / free));
}

TRect TScrollBarModel::PartRect(Part P) const {
  const TRect& b = Bounds;
  const int along = Vertical ? b.Height() : b.Width();
  const int arrow = std::min(Vertical ? b.Width() : b.Height(), along / 2);
  const int trackStart = arrow;
  const int thumbStart = trackStart + ThumbOffset(Pos);
  const int thumbEnd = thumbStart + ThumbLength();
  const int trackEnd = along - arrow;
  // Maps distances along the bar to a rectangle, so that the parts below need no case for each
  // orientation. A vertical bar 16 by 100 with range 0..100, page 25 and Pos 38 has its track at
  // 16..84 and its thumb at 42..58.
  auto span = [&](int from, int to) {
    return Vertical ? TRect(b.Left, b.Top + from, b.Right, b.Top + to)
                    : TRect(b.Left + from, b.Top, b.Left + to, b.Bottom);
  };
  switch (P) {
    case LineLess:
      return span(0, arrow);
    case LineMore:
      return span(trackEnd, along);
    case PageLess:
      return HasThumb() ? span(trackStart, thumbStart) : TRect();
    case Thumb:
      return HasThumb() ? span(thumbStart, thumbEnd) : TRect();
    case PageMore:
      return HasThumb() ? span(thumbEnd, trackEnd) : TRect();
    case None:
      break;
  }
  return {};
}

TScrollBarModel::Part TScrollBarModel::HitTest(TPoint P) const {
  if (!Bounds.Contains(P)) return None;
  for (Part p : {LineLess, LineMore, Thumb, PageLess, PageMore})
    if (PartRect(p).Contains(P)) return p;
  return None;
}

void TScrollBarModel::Paint(TCanvas* Canvas, Part Pressed) const {
  using look::Arrow;
  // This is wider than HasThumb(): the arrows still look enabled when the page covers the whole
  // range.
  const bool active = Enabled && Max > Min;
  look::DrawScrollTrack(Canvas, Bounds, false);
  const TRect less = PartRect(LineLess);
  const TRect more = PartRect(LineMore);
  look::DrawButtonFace(Canvas, less, Pressed == LineLess);
  look::DrawButtonFace(Canvas, more, Pressed == LineMore);
  const int shift = 1;
  auto arrowRect = [&](TRect r, bool down) { return down ? r.Offset(shift, shift) : r; };
  look::DrawArrow(Canvas, arrowRect(less, Pressed == LineLess), Vertical ? Arrow::Up : Arrow::Left,
                  active);
  look::DrawArrow(Canvas, arrowRect(more, Pressed == LineMore),
                  Vertical ? Arrow::Down : Arrow::Right, active);
  // The thumb is drawn last, over the track and any pressed part of it.
  if (!HasThumb()) return;
  if (Pressed == PageLess) look::DrawScrollTrack(Canvas, PartRect(PageLess), true);
  if (Pressed == PageMore) look::DrawScrollTrack(Canvas, PartRect(PageMore), true);
  look::DrawButtonFace(Canvas, PartRect(Thumb), false);
}

void TScrollBarModel::FillScrollInfo(TScrollInfo& Info) const {
  Info.nMin = Min;
  Info.nMax = Max;
  Info.nPage = static_cast<UINT>(Page);
  Info.nPos = Pos;
  Info.nTrackPos = Pos;
}

// Line and page codes start from Steps.Current and ignore Pos. The arithmetic saturates, so a huge
// step stops at the int limit instead of wrapping round before the caller clamps it.
std::optional<int> ScrollTarget(int Code, int Pos, const TScrollSteps& Steps) {
  switch (Code) {
    case SB_LINEUP:
      return SaturatingSub(Steps.Current, Steps.Line);
    case SB_LINEDOWN:
      return SaturatingAdd(Steps.Current, Steps.Line);
    case SB_PAGEUP:
      return SaturatingSub(Steps.Current, Steps.Page);
    case SB_PAGEDOWN:
      return SaturatingAdd(Steps.Current, Steps.Page);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      return Pos;
    case SB_TOP:
      return Steps.First;
    case SB_BOTTOM:
      return Steps.Last;
    default:
      return std::nullopt;
  }
}

namespace {
constexpr TPressTracker::TRepeat kRepeat{.FirstDelayMs = 400, .IntervalMs = 50};
}

TScrollBarTracker::TScrollBarTracker(TScrollBarModel* Model) : FModel(Model), FPress(kRepeat) {
  // The callbacks capture this, so a copy of the tracker would still call back into the original.
  FPress.PartAt = [this](TPoint P) {
    const TScrollBarModel::Part part = FModel->HitTest(P);
    return part == TScrollBarModel::None ? TPressTracker::kNoPart : static_cast<int>(part);
  };
  FPress.OnChange = [this] { Changed(); };
  FPress.OnRepeat = [this](int Part) {
    Step(static_cast<TScrollBarModel::Part>(Part));
    Changed();
  };
}

TScrollBarTracker::~TScrollBarTracker() = default;

TScrollBarModel::Part TScrollBarTracker::Pressed() const {
  return FPress.Inside() ? static_cast<TScrollBarModel::Part>(FPress.Part())
                         : TScrollBarModel::None;
}

bool TScrollBarTracker::MouseDown(TPoint P) {
  const auto part = FModel->HitTest(P);
  // A disabled bar still claims a press that hits it, but starts no tracking and sends no code.
  if (part == TScrollBarModel::None || !FModel->Enabled) return part != TScrollBarModel::None;
  FPress.Press(P);
  if (part == TScrollBarModel::Thumb) {
    const TRect t = FModel->PartRect(TScrollBarModel::Thumb);
    // Keeps the grabbed point of the thumb under the pointer: a thumb starting at 42 and pressed
    // at 45 gives 3.
    FGrabOffset = FModel->Vertical ? P.y - t.Top : P.x - t.Left;
  } else {
    // The first step is sent at once; the repeat timer starts only afterwards.
    Step(part);
    FPress.StartRepeat();
  }
  Changed();
  return true;
}

void TScrollBarTracker::MouseMove(TPoint P) {
  if (!FPress.Pressed()) return;
  if (FPress.Part() != TScrollBarModel::Thumb) return FPress.Move(P);
  const TRect track = FModel->Bounds;
  // Must match the arrow length in PartRect, because PosFromOffset counts from the start of the
  // track. With arrow 16 and grab offset 3, a pointer at 55 gives offset 36. Pointers beyond the
  // track are clamped there.
  const int arrow = FModel->Vertical ? std::min(track.Width(), track.Height() / 2)
                                     : std::min(track.Height(), track.Width() / 2);
  const int along = FModel->Vertical ? P.y - track.Top : P.x - track.Left;
  const int pos = FModel->PosFromOffset(along - arrow - FGrabOffset);
  if (OnScroll) OnScroll(SB_THUMBTRACK, pos);
  Changed();
}

void TScrollBarTracker::MouseUp(TPoint P) {
  if (!FPress.Pressed()) return;
  // The release point counts as a last move, so a drag sends SB_THUMBTRACK for it before
  // SB_THUMBPOSITION.
  MouseMove(P);
  const int was = FPress.Part();
  FPress.Cancel();
  if (OnScroll) {
    // Reports the model's Pos as the receiver left it, not the position last asked for.
    if (was == TScrollBarModel::Thumb) OnScroll(SB_THUMBPOSITION, FModel->Pos);
    OnScroll(SB_ENDSCROLL, FModel->Pos);
  }
  Changed();
}

// Ends the press without sending SB_THUMBPOSITION or SB_ENDSCROLL; a drag is not undone, so Pos
// stays where it got to.
void TScrollBarTracker::Cancel() {
  FPress.Cancel();
}

// Replaces both callbacks. They keep a plain pointer, so Owner must outlive their use.
void TScrollBarTracker::SendTo(TControl* Owner, UINT ScrollMessage) {
  OnScroll = [Owner, ScrollMessage](int Code, int Pos) {
    Owner->Perform(ScrollMessage, MAKEWPARAM(Code, Pos), 0);
  };
  OnChanged = [Owner] { Owner->Invalidate(); };
}

// Passes the current position, not the target, which the receiver works out. Horizontal bars send
// the same UP and DOWN codes; the thumb sends nothing here.
void TScrollBarTracker::Step(TScrollBarModel::Part Part) {
  if (!OnScroll) return;
  switch (Part) {
    case TScrollBarModel::LineLess:
      OnScroll(SB_LINEUP, FModel->Pos);
      break;
    case TScrollBarModel::LineMore:
      OnScroll(SB_LINEDOWN, FModel->Pos);
      break;
    case TScrollBarModel::PageLess:
      OnScroll(SB_PAGEUP, FModel->Pos);
      break;
    case TScrollBarModel::PageMore:
      OnScroll(SB_PAGEDOWN, FModel->Pos);
      break;
    default:
      break;
  }
}

void TScrollBarTracker::Changed() {
  if (OnChanged) OnChanged();
}
