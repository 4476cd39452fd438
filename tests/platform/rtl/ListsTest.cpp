#include <gtest/gtest.h>

#include "platform/rtl/Classes.h"
#include "tests/support/ExpectThrow.h"

namespace {

int a = 1, b = 2, c = 3, d = 4;

std::vector<void*> Items(const TList& list) {
  std::vector<void*> items;
  for (int i = 0; i < list.Count(); ++i) items.push_back(list.Items(i));
  return items;
}

}  // namespace

TEST(List, EditingKeepsTheOrderOfTheOtherItems) {
  TList list;
  EXPECT_EQ(list.Add(&a), 0);
  list.Add(&b);
  list.Add(&c);
  list.Insert(1, &d);  // a d b c
  EXPECT_EQ(Items(list), (std::vector<void*>{&a, &d, &b, &c}));
  list.Move(0, 3);      // d b c a
  list.Exchange(0, 1);  // b d c a
  EXPECT_EQ(Items(list), (std::vector<void*>{&b, &d, &c, &a}));
  EXPECT_EQ(list.Remove(&d), 1);
  EXPECT_EQ(list.Remove(&d), -1);
  EXPECT_EQ(list.IndexOf(&a), 2);
  list.SetCount(5);  // b c a nil nil
  list.SetItems(3, &d);
  list.Pack();
  EXPECT_EQ(Items(list), (std::vector<void*>{&b, &c, &a, &d}));
  list.Sort([](void* x, void* y) { return *static_cast<int*>(x) - *static_cast<int*>(y); });
  EXPECT_EQ(Items(list), (std::vector<void*>{&a, &b, &c, &d}));
}

TEST(List, IndexesOutsideTheListRaiseListError) {
  TList list;
  list.Add(&a);
  EXPECT_THROW(list.Items(1), EListError);
  EXPECT_THROW(list.Items(-1), EListError);
  EXPECT_THROW(list.Insert(2, &b), EListError);
  EXPECT_THROW(list.Delete(1), EListError);
  EXPECT_THROW(list.Move(0, 1), EListError);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_THROW_MESSAGE(list.Items(7), EListError, "List index out of bounds (7)");
}

TEST(Bits, GrowsOnDemandAndFindsTheLowestClearBit) {
  TBits bits;
  EXPECT_EQ(bits.OpenBit(), 0);
  EXPECT_FALSE(bits.Bits(1000));  // reading beyond the end does not grow
  EXPECT_EQ(bits.Size(), 0);
  for (int i = 0; i < 70; ++i) bits.SetBits(i, true);
  EXPECT_EQ(bits.Size(), 70);
  EXPECT_EQ(bits.OpenBit(), 70);
  bits.SetBits(65, false);
  EXPECT_EQ(bits.OpenBit(), 65);
  bits.SetBits(129, false);  // clearing beyond the end grows as well
  EXPECT_EQ(bits.Size(), 130);
  EXPECT_FALSE(bits.Bits(100));
  // Shrinking forgets the dropped bits: growing again reads them as clear.
  bits.SetSize(10);
  bits.SetSize(70);
  EXPECT_TRUE(bits.Bits(9));
  EXPECT_FALSE(bits.Bits(10));
  EXPECT_EQ(bits.OpenBit(), 10);
  EXPECT_THROW(bits.SetBits(-1, true), EListError);
}
