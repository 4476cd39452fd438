// Searching the memo's own text: both directions from a caret and from a selection, the upward
// cases without an earlier occurrence, a search text longer than any buffer, the defaults, and
// the focus.
#include "MemoFindHost.h"

namespace {

// One search in the memo's own text: the selection it starts from, then the answer and the
// selection it leaves. The expected selection is checked after a failed search too, since a
// failure can still change it.
struct SearchCase {
  const char* Name;
  AnsiString Text;
  // With length 0 this is a caret, and a downward search accepts an occurrence right at it. With a
  // selection, the search starts one character past SelStart, so the selected occurrence is not
  // found again.
  int SelStart, SelLength;
  AnsiString Find;
  TFindOptions Options;
  bool Result;
  int ExpectedStart, ExpectedLength;
};

// The x run before the y run leaves no match at a shifted offset. In kLong + " " + kLong the
// occurrences are therefore at 0 and 601 alone.
const AnsiString kLong = AnsiString(300, 'x') + AnsiString(300, 'y');  // 600 characters

// Upward, an occurrence only has to begin before SelStart: caret 6 lies inside the "abc" at 4, and
// that one is found. When none begins earlier but one follows, the answer is false and the
// selection shrinks to a caret, unless the occurrence begins right at SelStart, which then gets
// selected. With no occurrence at all the selection stays. Offsets count a line break as two
// characters.
const SearchCase kSearches[] = {
    {"down from the caret at an occurrence", "abc abc", 0, 0, "abc", kDown, true, 0, 3},
    {"down past the selected occurrence", "abc abc", 0, 3, "abc", kDown, true, 4, 3},
    {"down past the last: selection kept", "abc abc", 4, 3, "abc", kDown, false, 4, 3},
    {"down over a line break", "ab\r\ncd", 0, 0, "c", kDown, true, 4, 1},
    {"down without match case", "x FIND", 0, 0, "find", kDown, true, 2, 4},
    {"down with match case", "FIND find", 0, 0, "find", {frDown, frMatchCase}, true, 5, 4},
    {"down, whole words", "memorandum memo", 0, 0, "memo", {frDown, frWholeWord}, true, 11, 4},
    {"down, an 8-bit letter folded", "x \xC9T\xC9", 0, 0, "\xE9t\xE9", kDown, true, 2, 3},
    {"down, empty search text", "abc", 0, 0, "", kDown, false, 0, 0},
    {"down, a long search text", kLong + " " + kLong, 0, 1, kLong, kDown, true, 601, 600},
    {"up from the caret", "abc abc abc", 6, 0, "abc", kUp, true, 4, 3},
    {"up from a selection", "abc abc abc", 8, 3, "abc", kUp, true, 4, 3},
    {"up, whole words pass a longer word",
     "memo memos x",
     12,
     0,
     "memo",
     {frWholeWord},
     true,
     0,
     4},
    {"up, none before, the caret at one", "xx abc", 3, 0, "abc", kUp, false, 3, 3},
    {"up, none before, one after elsewhere", "xx abc", 1, 0, "abc", kUp, false, 1, 0},
    {"up, none before, a selection before one", "xx abc", 1, 1, "abc", kUp, false, 1, 0},
    {"up, none at all: selection kept", "xyz", 1, 1, "abc", kUp, false, 1, 1},
    {"up, none that counts as a word", "abcd x", 5, 0, "abc", {frWholeWord}, false, 5, 0},
    {"up, a long search text", kLong + " " + kLong, 601, 0, kLong, kUp, true, 0, 600},
    {"up, empty search text", "abc", 2, 0, "", kUp, false, 2, 0},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SearchCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const SearchCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class MemoFindSearch : public MemoFindTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(MemoFindSearch, SelectsAndAnswers) {
  const SearchCase& c = GetParam();
  Prepare(c.Text, c.Find);
  // Prepare leaves the caret at 0, so the case's selection can only be set after it.
  memo->SetSelStart(c.SelStart);
  memo->SetSelLength(c.SelLength);
  EXPECT_EQ(memo->FindInMemo(c.Options), c.Result);
  EXPECT_EQ(memo->SelStart(), c.ExpectedStart);
  EXPECT_EQ(memo->SelLength(), c.ExpectedLength);
  EXPECT_EQ(memo->TextFind(), c.Find) << "the search leaves the search text as it is";
}

INSTANTIATE_TEST_SUITE_P(Table, MemoFindSearch, ::testing::ValuesIn(kSearches),
                         [](const ::testing::TestParamInfo<SearchCase>& info) {
                           std::string name = info.param.Name;
                           // GoogleTest allows only letters, digits and underscores here, and the
                           // names must stay unique: two cases differing just in punctuation would
                           // collide.
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// Each step moves one character on from the start of the selected occurrence, not past its end, so
// "aa" in "aaaa" is found at 0, 1 and 2. The upward loop then starts from the one at 2 and does
// not report it again.
TEST_F(MemoFindTest, FindNextSeesOverlappingOccurrencesOneByOne) {
  Prepare("aaaa", "aa");
  std::vector<int> found;
  while (memo->FindNext(kDown)) found.push_back(memo->SelStart());
  EXPECT_EQ(found, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(memo->SelStart(), 2) << "the last one stays selected";
  EXPECT_EQ(memo->SelLength(), 2);
  found.clear();
  while (memo->FindNext(kUp)) found.push_back(memo->SelStart());
  EXPECT_EQ(found, (std::vector<int>{1, 0}));
}

TEST_F(MemoFindTest, FindFirstAndFindLastStartAtZero) {
  Prepare("one two\r\none two", "two");
  // Inside the last "two", which begins at 13: a search going on from here would find nothing.
  memo->SetSelStart(14);
  EXPECT_TRUE(memo->FindFirst(kDown));
  EXPECT_EQ(memo->SelStart(), 4);
  memo->SetSelStart(3);
  EXPECT_TRUE(memo->FindLast(kDown));
  EXPECT_EQ(memo->SelStart(), 13);
  EXPECT_EQ(memo->SelText(), "two");
  memo->SetTextFind("three");
  EXPECT_FALSE(memo->FindLast(kDown));
  EXPECT_FALSE(memo->FindFirst(kDown));
  // Both calls move the caret to 0 before they search, and a failure does not bring back the
  // earlier position, 13.
  EXPECT_EQ(memo->SelStart(), 0);
}

TEST_F(MemoFindTest, DefaultsAndTheMemoItIs) {
  EXPECT_EQ(memo->TextFind(), "");
  EXPECT_EQ(memo->TextReplace(), "");
  EXPECT_EQ(memo->Files()->Count(), 0);
  EXPECT_TRUE(memo->ConfirmReplace());
  EXPECT_EQ(memo->ConfirmText(), "Replace ?");
  EXPECT_EQ(memo->ConfirmTitle(), "Replace");
  EXPECT_EQ(memo->FileIndex(), -1);
  EXPECT_EQ(memo->CurrentFile(), "");
  EXPECT_FALSE(memo->WordWrap());
  memo->SetText(AnsiString(400, 'w'));
  EXPECT_EQ(memo->RowCount(), 1) << "a long line stays one row";
}

TEST_F(MemoFindTest, EveryOperationFindsNothingWithAnEmptySearchText) {
  Prepare("text\r\ntext", "");
  // With questions off, a replacement would go straight through to OnReplace and show in the log.
  memo->SetConfirmReplace(false);
  for (TFindOptions o : {kDown, kUp}) {
    EXPECT_FALSE(memo->FindInMemo(o));
    EXPECT_FALSE(memo->FindFirst(o));
    EXPECT_FALSE(memo->FindLast(o));
    EXPECT_FALSE(memo->FindNext(o));
    EXPECT_FALSE(memo->ReplaceFirst(o));
    EXPECT_FALSE(memo->ReplaceLast(o));
    EXPECT_FALSE(memo->ReplaceNext(o));
    EXPECT_FALSE(memo->ReplaceAll(o));
  }
  EXPECT_EQ(memo->Text(), "text\r\ntext");
  // The text alone proves little, as the replacement is empty too and swapping one for the other
  // would change nothing.
  EXPECT_TRUE(log.empty());
}

// The focus goes to the memo when it can take it; a memo that cannot, or that sits on no form,
// is searched all the same.
TEST_F(MemoFindTest, FocusWhereTheMemoCanTakeIt) {
  auto* other = Make<TEdit>(10, 250, 100, 25);
  // The focus starts elsewhere, so that its move to the memo can be seen.
  other->SetFocus();
  Prepare("find me", "me");
  EXPECT_TRUE(memo->FindFirst(kDown));
  EXPECT_TRUE(memo->Focused());

  other->SetFocus();
  memo->SetEnabled(false);
  // FindFirst left the "me" at 5 selected. Without this reset FindNext would start past it and
  // fail.
  memo->SetSelStart(0);
  EXPECT_TRUE(memo->FindNext(kDown));
  EXPECT_EQ(memo->SelStart(), 5);
  EXPECT_TRUE(other->Focused());
  memo->SetEnabled(true);
  memo->SetVisible(false);
  EXPECT_TRUE(memo->FindFirst(kDown));

  TMemoFind loose(nullptr);  // on no form at all
  loose.SetText("a b a");
  loose.SetTextFind("a");
  // The loop passes 0 and 4. The search that then fails keeps the selection, and the answer is
  // still true.
  EXPECT_TRUE(loose.FindLast(kDown));
  EXPECT_EQ(loose.SelStart(), 4);
}

}  // namespace
