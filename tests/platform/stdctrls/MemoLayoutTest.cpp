// The memo's kept layout: after any series of edits its line index, rows and row widths are
// those a fresh layout of the same text gives, with and without word wrap.
#include <random>

#include "platform/stdctrls/EditText.h"
#include "platform/stdctrls/StdCtrls.h"
#include "tests/support/TestHost.h"

namespace {

// The line starts of a text found from scratch.
std::vector<int> FreshStarts(const AnsiString& Text) {
  edittext::TLineIndex fresh(&Text);
  std::vector<int> starts;
  for (int i = 0; i < fresh.Count(); ++i) starts.push_back(fresh.Start(i));
  return starts;
}

std::vector<int> Starts(const edittext::TLineIndex& Index) {
  std::vector<int> starts;
  for (int i = 0; i < Index.Count(); ++i) starts.push_back(Index.Start(i));
  return starts;
}

// Lone CRs and LFs too: the index alone takes any bytes, and a pair can form or split at
// either end of an edit.
TEST(LineIndexTest, EditsKeepTheStartsOfAFreshScan) {
  std::mt19937 rng(18);
  const AnsiString pieces[] = {"", "a", "\r", "\n", "\r\n", "xy\r\nz", "\n\r", "\r\n\r\n", "abc"};
  AnsiString text = "one\r\ntwo\r\n\r\nthree";
  edittext::TLineIndex index(&text);
  index.Count();  // scanned: edits from here on are kept, not rescanned
  for (int step = 0; step < 2000; ++step) {
    const int size = static_cast<int>(text.size());
    const int from = std::uniform_int_distribution<int>(0, size)(rng);
    const int removed = std::uniform_int_distribution<int>(0, std::min(4, size - from))(rng);
    const AnsiString& s = pieces[rng() % std::size(pieces)];
    text.replace(static_cast<size_t>(from), static_cast<size_t>(removed), s);
    index.Edited(from, removed, static_cast<int>(s.size()));
    ASSERT_EQ(Starts(index), FreshStarts(text)) << "step " << step;
    if (text.size() > 400) text.resize(40), index.Reset();
  }
}

class MemoLayoutTest : public ControlTest {
 protected:
  TMemo* edited = nullptr;
  TMemo* fresh = nullptr;
  void SetUp() override {
    ControlTest::SetUp();
    edited = Make<TMemo>(10, 10, 180, 140);
    fresh = Make<TMemo>(200, 10, 180, 140);
  }

  void ExpectFreshLayout(int Step) {
    fresh->SetText("");
    fresh->SetText(edited->Text());
    ASSERT_EQ(edited->Lines()->Count(), fresh->Lines()->Count()) << "step " << Step;
    for (int i = 0; i < fresh->Lines()->Count(); ++i)
      ASSERT_EQ(edited->Lines()->Strings(i), fresh->Lines()->Strings(i)) << "step " << Step;
    ASSERT_EQ(edited->RowCount(), fresh->RowCount()) << "step " << Step;
    for (int i = 0; i < fresh->RowCount(); ++i)
      ASSERT_EQ(edited->RowAt(i), fresh->RowAt(i)) << "step " << Step << ", row " << i;
    ASSERT_EQ(edited->MaxRowWidth(), fresh->MaxRowWidth()) << "step " << Step;
  }

  // Replaces random spans through the selection, the Lines view and typing, comparing the
  // layout with a fresh one after every edit.
  void RunEdits(bool WordWrap) {
    edited->SetWordWrap(WordWrap);
    fresh->SetWordWrap(WordWrap);
    edited->SetText(
        "a memo line that is long enough to wrap at least once here\r\nshort\r\n\r\n"
        "another line, with words to break between\r\nW\r\nend");
    std::mt19937 rng(WordWrap ? 81 : 18);
    const AnsiString pieces[] = {"",        "x",    " ",  "\r\n",      "wide WWWWWWWW",
                                 "a\rb",    "c\nd", "\n", "two words", "long words going on and on",
                                 "\r\n\r\n"};
    edited->SetFocus();
    for (int step = 0; step < 400; ++step) {
      const int size = static_cast<int>(edited->Text().size());
      const int from = std::uniform_int_distribution<int>(0, size)(rng);
      const int length = std::uniform_int_distribution<int>(0, std::min(12, size - from))(rng);
      switch (rng() % 6) {
        case 0:
          edited->Lines()->Insert(static_cast<int>(rng() % (edited->Lines()->Count() + 1)),
                                  pieces[rng() % std::size(pieces)]);
          break;
        case 1:
          if (edited->Lines()->Count() > 0)
            edited->Lines()->Delete(static_cast<int>(rng() % edited->Lines()->Count()));
          break;
        case 2:
          edited->SetSelStart(from);
          TypeChar(rng() % 2 ? '\r' : 8);
          break;
        default:
          edited->SetSelStart(from);
          edited->SetSelLength(length);
          edited->SetSelText(pieces[rng() % std::size(pieces)]);
          break;
      }
      ExpectFreshLayout(step);
      if (HasFatalFailure()) return;
      if (edited->Text().size() > 1500) edited->SetText(edited->Text().substr(0, 200));
    }
  }
};

TEST_F(MemoLayoutTest, EditsWithoutWrapKeepAFreshLayout) {
  RunEdits(false);
}

TEST_F(MemoLayoutTest, EditsWithWrapKeepAFreshLayout) {
  RunEdits(true);
}

// A new width wraps again; a new font measures again.
TEST_F(MemoLayoutTest, WidthAndFontChangesLayOutAgain) {
  for (TMemo* m : {edited, fresh}) {
    m->SetWordWrap(true);
    m->SetText("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu");
  }
  edited->RowCount();
  edited->SetWidth(120);
  fresh->SetWidth(120);
  ExpectFreshLayout(0);
  const int narrow = edited->MaxRowWidth();
  edited->Font()->SetSize(14);
  fresh->Font()->SetSize(14);
  ExpectFreshLayout(1);
  edited->SetWordWrap(false);
  fresh->SetWordWrap(false);
  ExpectFreshLayout(2);
  EXPECT_GT(edited->MaxRowWidth(), narrow);
}

}  // namespace
