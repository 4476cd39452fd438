/*
 * Exercises TStringList as a sorted and as an unsorted list. Most tests make a few edits and then
 * compare the whole content through Lines, along with the object attached to a string where that
 * matters. The rest covers splitting and joining text, the batching of change events, copying from
 * other lists and from itself, and name=value lines. The tags live on the stack and are compared
 * by address, so they must outlive the calls that use them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/Classes.h"
#include "tests/support/ExpectThrow.h"

namespace {

// Copies the lines out, so that one comparison checks count, order and content together.
std::vector<AnsiString> Lines(const TStrings& list) {
  std::vector<AnsiString> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
  return lines;
}

struct TTag : TObject {
  explicit TTag(int v) : value(v) {}
  int value;
};

}  // namespace

TEST(StringList, SortedListInsertsInOrderAndObjectsTravelWithTheirStrings) {
  TTag pear(1), apple(2), banana(3), cherry(4);
  TStringList list;
  list.AddObject("pear", &pear);
  list.AddObject("Apple", &apple);
  list.SetSorted(true);  // sorts what is there
  // The list is Apple, pear at this point, so cherry goes in at 1. Banana then takes index 1 as
  // well and pushes cherry to 2.
  EXPECT_EQ(list.AddObject("cherry", &cherry), 1);
  EXPECT_EQ(list.AddObject("banana", &banana), 1);
  EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"Apple", "banana", "cherry", "pear"}));
  EXPECT_EQ(list.Objects(0), &apple);
  EXPECT_EQ(list.Objects(1), &banana);
  EXPECT_EQ(list.Objects(3), &pear);
  EXPECT_EQ(list.IndexOf("APPLE"), 0);
  EXPECT_EQ(list.IndexOf("fig"), -1);
  EXPECT_EQ(list.IndexOfObject(&cherry), 2);
  int at = -1;
  // When the string is missing, Find still sets the index to where it would be inserted: coconut
  // belongs between cherry at 2 and pear at 3.
  EXPECT_FALSE(list.Find("coconut", at));
  EXPECT_EQ(at, 3);
  list.Delete(0);
  EXPECT_EQ(list.Objects(0), &banana);
}

TEST(StringList, DuplicatesInASortedList) {
  TTag first(1), second(2);
  TStringList list;
  list.SetSorted(true);
  list.AddObject("a", &first);
  list.Add("b");
  EXPECT_EQ(list.Add("A"), 0);  // dupIgnore: the existing index, nothing added
  EXPECT_EQ(list.Count(), 2);
  // The setting governs later additions; the lines already in the list stay.
  list.SetDuplicates(dupError);
  EXPECT_THROW(list.Add("a"), EListError);
  EXPECT_EQ(list.Count(), 2);
  list.SetDuplicates(dupAccept);
  EXPECT_EQ(list.AddObject("a", &second), 1);  // after the equal one already there
  EXPECT_EQ(list.Objects(0), &first);
  EXPECT_EQ(list.Objects(1), &second);
}

// A position chosen by the caller could break the sort order, so these calls raise an error. The
// final comparison shows that the refused calls neither removed nor changed a line.
TEST(StringList, ASortedListRefusesPositionalChangesWithoutLosingLines) {
  TStringList list;
  list.SetSorted(true);
  list.Add("x");
  list.Add("y");
  EXPECT_THROW(list.Insert(0, "z"), EListError);
  EXPECT_THROW(list.Move(0, 1), EListError);
  EXPECT_THROW(list.SetStrings(0, "z"), EListError);
  EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"x", "y"}));
}

TEST(StringList, CaseSensitiveListsKeepCaseVariantsApart) {
  TStringList list;
  list.SetCaseSensitive(true);
  list.SetSorted(true);
  list.Add("b");
  list.Add("B");
  list.Add("a");
  // This is not byte order, which would put "B" before "a". Letters are compared first, and case
  // only decides between "B" and "b".
  EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"a", "B", "b"}));
  EXPECT_EQ(list.IndexOf("b"), 2);
  EXPECT_EQ(list.IndexOf("A"), -1);
}

TEST(StringList, UnsortedEditing) {
  TTag one(1);
  TStringList list;
  // The last line needs no line break at its end to count as a line.
  list.SetText("a\r\nb\r\nc\r\nd");
  list.InsertObject(1, "x", &one);  // a x b c d
  list.Move(1, 4);                  // a b c d x
  EXPECT_EQ(list.Objects(4), &one);
  list.Exchange(0, 4);  // x b c d a
  list.SetStrings(2, "C");
  list.Delete(3);
  EXPECT_EQ(Lines(list), (std::vector<AnsiString>{"x", "b", "C", "a"}));
  EXPECT_EQ(list.Objects(0), &one);
  EXPECT_THROW(list.Delete(4), EListError);
  EXPECT_THROW(list.Strings(-1), EListError);
}

TEST(StringList, TextSplitsAtEveryKindOfLineBreak) {
  struct Case {
    AnsiString text;
    std::vector<AnsiString> lines;
  };
  // A break ends a line, so one at the end of the text adds no empty line. "\r\n" is one break,
  // but "\n\r" is two and leaves an empty line between them. The last case passes its length
  // because a zero byte is ordinary content and must not end the text.
  const std::vector<Case> cases = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\r\n", {""}},
      {AnsiString("x\0y\n", 4), {AnsiString("x\0y", 3)}},
  };
  TStringList list;
  for (const Case& c : cases) {
    list.SetText(c.text);
    EXPECT_EQ(Lines(list), c.lines) << c.text;
  }
  list.SetText("a\n\nb");
  // Text joins with "\r\n" whatever the breaks were, and puts one after the last line too.
  EXPECT_EQ(list.Text(), "a\r\n\r\nb\r\n");
}

TEST(StringList, ChangeEventsAreBatchedByBeginUpdate) {
  TStringList list;
  std::vector<AnsiString> events;
  // Each event records the count at that moment, which shows that OnChanging runs before the edit
  // and OnChange after it.
  list.OnChanging = [&](TObject* sender) {
    EXPECT_EQ(sender, &list);
    events.push_back("changing " + IntToStr(list.Count()));
  };
  list.OnChange = [&](TObject*) { events.push_back("change " + IntToStr(list.Count())); };
  list.Add("a");
  EXPECT_EQ(events, (std::vector<AnsiString>{"changing 0", "change 1"}));
  events.clear();
  // OnChanging when the outermost update begins, OnChange when it ends, nothing between.
  list.BeginUpdate();
  list.BeginUpdate();
  list.Add("b");
  list.Delete(0);
  // This ends only the inner update, so no OnChange may come yet.
  list.EndUpdate();
  EXPECT_EQ(events, (std::vector<AnsiString>{"changing 1"}));
  list.EndUpdate();
  EXPECT_EQ(events, (std::vector<AnsiString>{"changing 1", "change 1"}));
  events.clear();
  list.Clear();
  list.Clear();  // nothing to clear: no events
  EXPECT_EQ(events, (std::vector<AnsiString>{"changing 1", "change 0"}));
}

TEST(StringList, AssignCopiesStringsAndObjects) {
  TTag tag(7);
  TStringList source, dest;
  source.AddObject("one", &tag);
  source.Add("two");
  dest.Add("old");
  int changes = 0;
  dest.OnChange = [&](TObject*) { ++changes; };
  dest.Assign(&source);
  EXPECT_EQ(Lines(dest), Lines(source));
  EXPECT_EQ(dest.Objects(0), &tag);
  // Assign clears the old line and adds two new ones, yet reports it all as one change.
  EXPECT_EQ(changes, 1);
  // Clearing the destination before reading the source would lose every line here.
  dest.Assign(&dest);
  EXPECT_EQ(Lines(dest), Lines(source));
  EXPECT_TRUE(dest.Equals(&source));
  TComponent other(nullptr);
  EXPECT_THROW_MESSAGE(dest.Assign(&other), EConvertError,
                       "Cannot assign a TComponent to a TStringList");
}

TEST(StringList, AListAddedToItselfAddsEachLineOnce) {
  TTag tag(3);
  TStringList unsorted;
  unsorted.AddObject("b", &tag);
  unsorted.Add("a");
  // The list grows while it is being read, so the loop must not run up to the current count, or it
  // would never end.
  unsorted.AddStrings(&unsorted);
  EXPECT_EQ(Lines(unsorted), (std::vector<AnsiString>{"b", "a", "b", "a"}));
  EXPECT_EQ(unsorted.Objects(2), &tag);
  TStringList sorted;
  sorted.SetSorted(true);
  sorted.SetDuplicates(dupAccept);
  sorted.Add("b");
  sorted.Add("a");
  // Here the insertions also shift the lines still to be read. Adding "a" to a, b gives a, a, b,
  // and reading on at index 1 would meet "a" again instead of "b".
  sorted.AddStrings(&sorted);
  EXPECT_EQ(Lines(sorted), (std::vector<AnsiString>{"a", "a", "b", "b"}));
}

TEST(StringList, NameValuePairs) {
  TStringList list;
  list.SetText("Width=10\nCaption=a=b\nplain");
  // Names are found regardless of case, and the line is split at its first '=', so the value may
  // contain more of them. A line without '=' gives an empty value.
  EXPECT_EQ(list.Values("caption"), "a=b");
  EXPECT_EQ(list.Values("plain"), "");
  EXPECT_EQ(list.Names(0), "Width");
  EXPECT_EQ(list.IndexOfName("WIDTH"), 0);
}
