// Geometry value types shared by every room: points, sizes and rectangles in pixels, y down.
// A TRect holds its left and top edges and the exclusive right and bottom edges, so a rectangle
// from (0, 0) to (W, H) covers W x H pixels and an empty rectangle has Right <= Left or
// Bottom <= Top.
//
// The arithmetic of these types saturates at the ends of int instead of overflowing, so that
// extreme coordinates (a stored 2147483647) give extreme but defined results.
#pragma once

#include <algorithm>
#include <climits>

// The int nearest to a wider value.
constexpr int SaturateToInt(long long v) {
  return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}
constexpr int SaturatingAdd(int a, int b) {
  return SaturateToInt(static_cast<long long>(a) + b);
}
constexpr int SaturatingSub(int a, int b) {
  return SaturateToInt(static_cast<long long>(a) - b);
}

struct TPoint {
  int x = 0;
  int y = 0;
  constexpr TPoint() = default;
  constexpr TPoint(int ax, int ay) : x(ax), y(ay) {}
  friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int cx = 0;
  int cy = 0;
  constexpr TSize() = default;
  constexpr TSize(int w, int h) : cx(w), cy(h) {}
  friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  constexpr TRect() = default;
  constexpr TRect(int l, int t, int r, int b) : Left(l), Top(t), Right(r), Bottom(b) {}
  constexpr TRect(TPoint topLeft, TPoint bottomRight)
      : Left(topLeft.x), Top(topLeft.y), Right(bottomRight.x), Bottom(bottomRight.y) {}

  constexpr int Width() const { return SaturatingSub(Right, Left); }
  constexpr int Height() const { return SaturatingSub(Bottom, Top); }
  constexpr TPoint TopLeft() const { return {Left, Top}; }
  constexpr TPoint BottomRight() const { return {Right, Bottom}; }
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  constexpr bool Contains(TPoint p) const {
    return p.x >= Left && p.x < Right && p.y >= Top && p.y < Bottom;
  }
  // The rectangle with its corners put in order (Left <= Right, Top <= Bottom).
  constexpr TRect Normalized() const {
    return {std::min(Left, Right), std::min(Top, Bottom), std::max(Left, Right),
            std::max(Top, Bottom)};
  }
  constexpr TRect Offset(int dx, int dy) const {
    return {SaturatingAdd(Left, dx), SaturatingAdd(Top, dy), SaturatingAdd(Right, dx),
            SaturatingAdd(Bottom, dy)};
  }
  // Intersection; empty rectangles intersect to an empty rectangle.
  constexpr TRect Intersect(const TRect& o) const {
    TRect r{std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right),
            std::min(Bottom, o.Bottom)};
    return r.IsEmpty() ? TRect{} : r;
  }
  friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

constexpr TPoint Point(int x, int y) {
  return {x, y};
}
constexpr TRect Rect(int l, int t, int r, int b) {
  return {l, t, r, b};
}
constexpr TRect Bounds(int left, int top, int width, int height) {
  return {left, top, SaturatingAdd(left, width), SaturatingAdd(top, height)};
}
