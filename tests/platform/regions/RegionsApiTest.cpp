// The region functions: handles, result codes, region data and ExtCreateRegion.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "platform/regions/Regions.h"

namespace {

TEST(RegionsApi, CombineReportsComplexityAndAcceptsAliasing) {
  // Corners given in reverse order are put in order, so a covers 0..10 on both axes; the XOR
  // results below need its left half.
  HRGN a = CreateRectRgn(10, 10, 0, 0);
  HRGN b = CreateRectRgn(5, 0, 15, 10);
  HRGN dest = CreateRectRgn(0, 0, 0, 0);
  // The union of 0..10 and 5..15 over the same rows merges into one rectangle, hence SIMPLEREGION;
  // XOR drops 5..10 and leaves two.
  EXPECT_EQ(CombineRgn(dest, a, b, RGN_OR), SIMPLEREGION);
  EXPECT_EQ(CombineRgn(dest, a, b, RGN_XOR), COMPLEXREGION);
  EXPECT_EQ(CombineRgn(a, a, b, RGN_XOR), COMPLEXREGION) << "dest may be a source";
  EXPECT_EQ(CombineRgn(a, a, a, RGN_XOR), NULLREGION);
  EXPECT_EQ(CombineRgn(dest, a, b, 1), ERROR) << "only union and xor exist";
  EXPECT_EQ(CombineRgn(dest, nullptr, b, RGN_OR), ERROR);
  TRect box;
  // The two failed calls above left dest alone: it still holds the XOR result of a and b.
  EXPECT_EQ(GetRgnBox(dest, &box), COMPLEXREGION);
  EXPECT_EQ(box, TRect(0, 0, 15, 10));
  EXPECT_EQ(OffsetRgn(dest, -20, 3), COMPLEXREGION);
  EXPECT_TRUE(PtInRegion(dest, -20, 3));
  // Before the offset of (-20, 3) this point was (8, 0), inside the cancelled columns 5..10.
  EXPECT_FALSE(PtInRegion(dest, -12, 3)) << "the overlap cancelled";
  EXPECT_TRUE(PtInRegion(dest, -10, 12));
  // a became empty when combined with itself, and an empty region reports an all-zero box.
  EXPECT_EQ(GetRgnBox(a, &box), NULLREGION);
  EXPECT_EQ(box, TRect(0, 0, 0, 0));
  EXPECT_FALSE(EqualRgn(a, b));
  EXPECT_FALSE(PtInRegion(nullptr, 0, 0));
  EXPECT_EQ(OffsetRgn(nullptr, 1, 1), ERROR);
  EXPECT_TRUE(DeleteObject(a));
  EXPECT_TRUE(DeleteObject(b));
  EXPECT_TRUE(DeleteObject(dest));
  EXPECT_FALSE(DeleteObject(nullptr));
}

// Asks twice: a null buffer yields the size needed, then the second call fills a buffer of that
// size and returns the same number.
std::vector<uint8_t> RegionBytes(HRGN rgn) {
  std::uint32_t size = GetRegionData(rgn, 0, nullptr);
  std::vector<uint8_t> bytes(size);
  EXPECT_EQ(GetRegionData(rgn, size, reinterpret_cast<RGNDATA*>(bytes.data())), size);
  return bytes;
}

TEST(RegionsApi, RegionDataRoundTripsThroughExtCreateRegion) {
  HRGN e = CreateEllipticRgn(-30, -20, 50, 40);
  std::vector<uint8_t> bytes = RegionBytes(e);
  RGNDATAHEADER h;
  std::memcpy(&h, bytes.data(), sizeof h);
  EXPECT_EQ(h.nCount, static_cast<std::uint32_t>(e->RectCount()));
  EXPECT_EQ(h.nRgnSize, h.nCount * sizeof(TRect));
  // The ellipse stops one pixel short of the right and bottom passed in: 50 and 40 become 49 and
  // 39.
  EXPECT_EQ(h.rcBound, TRect(-30, -20, 49, 39));
  EXPECT_EQ(GetRegionData(e, static_cast<std::uint32_t>(bytes.size() - 1),
                          reinterpret_cast<RGNDATA*>(bytes.data())),
            0u)
      << "too small a buffer";

  auto size = static_cast<std::uint32_t>(bytes.size());
  const auto* data = reinterpret_cast<const RGNDATA*>(bytes.data());
  HRGN same = ExtCreateRegion(nullptr, size, data);
  ASSERT_NE(same, nullptr);
  EXPECT_TRUE(EqualRgn(same, e));

  // A half turn as the window animation builds it, with float cos and sin.
  XFORM x;
  x.eM11 = x.eM22 = static_cast<float>(std::cos(std::numbers::pi));
  // The float sine of pi is about 1.2e-16, not zero, so the corners come out exact only after
  // rounding.
  x.eM12 = -static_cast<float>(std::sin(std::numbers::pi));
  x.eM21 = static_cast<float>(std::sin(std::numbers::pi));
  HRGN turned = ExtCreateRegion(&x, size, data);
  ASSERT_NE(turned, nullptr);
  TRect box;
  GetRgnBox(turned, &box);
  // (x, y) goes to (-x, -y): columns -30..49 become -49..30 and rows -20..39 become -39..20.
  EXPECT_EQ(box, TRect(-49, -39, 30, 20));
  EXPECT_EQ(turned->PixelCount(), e->PixelCount());

  EXPECT_EQ(ExtCreateRegion(nullptr, size - 1, data), nullptr) << "truncated data";
  EXPECT_EQ(ExtCreateRegion(nullptr, size, nullptr), nullptr);
  for (HRGN r : {e, same, turned}) DeleteObject(r);
}

TEST(RegionsApi, EmptyRegionData) {
  // No points still give a valid handle, to an empty region. Its data is a bare header, and
  // reading that back must give an empty region rather than the null that means failure.
  HRGN r = CreatePolygonRgn(nullptr, 0, WINDING);
  std::vector<uint8_t> bytes = RegionBytes(r);
  EXPECT_EQ(bytes.size(), sizeof(RGNDATAHEADER));
  HRGN back = ExtCreateRegion(nullptr, static_cast<std::uint32_t>(bytes.size()),
                              reinterpret_cast<const RGNDATA*>(bytes.data()));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->IsEmpty());
  DeleteObject(r);
  DeleteObject(back);
}

}  // namespace
