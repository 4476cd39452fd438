// Replacing in the memo's own text: the loops of every caller end, whatever the replacement,
// the answers and OnReplace say; the question box; the result rules; DoNext.
#include "MemoFindHost.h"

namespace {

struct LoopCase {
  const char* Name;
  AnsiString Text, Find, Replace;
  TFindOptions Options;
  int Answer;  // to every question
  bool Veto;
  bool Result;
  AnsiString After;
  std::string Log;  // the questions and OnReplace calls, in order
};

// clang-format off
const LoopCase kReplaceAll[] = {
    {"down, a by A without match case", "a b a", "a", "A", kDown, IDYES, false, true, "A b A",
     "ask, replace 0, ask, replace 4"},
    {"up, a by A without match case", "a b a", "a", "A", kUp, IDYES, false, true, "A b A",
     "ask, replace 4, ask, replace 0"},
    {"down, a text by itself", "ab ab", "ab", "ab", kDown, IDYES, false, true, "ab ab",
     "ask, replace 0, ask, replace 3"},
    {"up, a text by itself", "ab ab", "ab", "ab", kUp, IDYES, false, true, "ab ab",
     "ask, replace 3, ask, replace 0"},
    {"down, a replacement around the search text", "ab ab", "ab", "xaby", kDown, IDYES, false,
     true, "xaby xaby", "ask, replace 0, ask, replace 5"},
    {"up, a replacement around the search text", "ab ab", "ab", "xaby", kUp, IDYES, false, true,
     "xaby xaby", "ask, replace 3, ask, replace 0"},
    {"down, overlapping occurrences", "aaa", "aa", "b", kDown, IDYES, false, true, "ba",
     "ask, replace 0"},
    {"down, every answer No", "a a a", "a", "b", kDown, IDNO, false, false, "a a a",
     "ask, ask, ask"},
    {"up, every answer No", "a a a", "a", "b", kUp, IDNO, false, false, "a a a", "ask, ask, ask"},
    {"down, OnReplace vetoes", "a a", "a", "b", kDown, IDYES, true, true, "a a",
     "ask, replace 0, ask, replace 2"},
    {"up, OnReplace vetoes", "a a", "a", "b", kUp, IDYES, true, true, "a a",
     "ask, replace 2, ask, replace 0"},
    {"down, Cancel at once", "a a", "a", "b", kDown, IDCANCEL, false, false, "a a", "ask"},
    {"down, deleting", "a-a-a", "a", "", kDown, IDYES, false, true, "--",
     "ask, replace 0, ask, replace 1, ask, replace 2"},
};
// clang-format on

void PrintTo(const LoopCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

class MemoFindReplaceAll : public MemoFindTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(MemoFindReplaceAll, Ends) {
  const LoopCase& c = GetParam();
  Prepare(c.Text, c.Find, c.Replace);
  answers.assign(20, c.Answer);
  veto = c.Veto;
  EXPECT_EQ(memo->ReplaceAll(c.Options), c.Result);
  EXPECT_EQ(memo->Text(), c.After);
  EXPECT_EQ(Joined(log), c.Log);
}

std::string TestName(const ::testing::TestParamInfo<LoopCase>& info) {
  std::string name = info.param.Name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Table, MemoFindReplaceAll, ::testing::ValuesIn(kReplaceAll), TestName);

// ReplaceLast replaces the occurrence its downward loop ends on; FindLast ends on it too.
TEST_F(MemoFindTest, ReplaceLastAndFindLastEnd) {
  struct Case {
    AnsiString Text, Find, Replace;
    TFindOptions Options;
    int Answer;
    bool Result;
    AnsiString After;
  };
  const Case cases[] = {
      {"a b a", "a", "aa", kDown, IDYES, true, "a b aa"},
      {"aaaa", "aa", "aaaa", kDown, IDYES, true, "aaaaaa"},
      {"x a", "a", "b", kDown, IDNO, false, "x a"},
      {"x y", "a", "b", kDown, IDYES, false, "x y"},
      // Upward from 0 there is nothing before: no loop turn succeeds.
      {"a b a", "a", "b", kUp, IDYES, false, "a b a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text + " / " + c.Find);
    Prepare(c.Text, c.Find, c.Replace);
    answers.assign(5, c.Answer);
    EXPECT_EQ(memo->ReplaceLast(c.Options), c.Result);
    EXPECT_EQ(memo->Text(), c.After);
    memo->SetText(c.Text);
    EXPECT_EQ(memo->FindLast(c.Options),
              c.Options.Contains(frDown) && c.Text.find(c.Find) != AnsiString::npos);
  }
}

// ReplaceFirst and ReplaceLast: false for none or No; true for a replacement and for a veto.
TEST_F(MemoFindTest, ReplaceFirstResultsAndTheCaretAfterIt) {
  Prepare("one two two", "two", "three");
  memo->SetSelStart(8);
  EXPECT_TRUE(memo->ReplaceFirst(kDown));
  EXPECT_EQ(memo->Text(), "one three two");
  EXPECT_EQ(memo->SelStart(), 9) << "after the inserted text";
  EXPECT_EQ(memo->SelLength(), 0);
  answers = {IDNO};
  EXPECT_FALSE(memo->ReplaceFirst(kDown));
  veto = true;
  EXPECT_TRUE(memo->ReplaceFirst(kDown));
  EXPECT_EQ(memo->Text(), "one three two");
  memo->SetTextFind("four");
  EXPECT_FALSE(memo->ReplaceFirst(kDown));
  // Without questions nothing is asked; a read-only memo is replaced in all the same.
  memo->SetReadOnly(true);
  memo->SetConfirmReplace(false);
  veto = false;
  memo->SetTextFind("one");
  questions.clear();
  EXPECT_TRUE(memo->ReplaceFirst(kDown));
  EXPECT_EQ(memo->Text(), "three three two");
  EXPECT_TRUE(questions.empty());
}

TEST_F(MemoFindTest, TheQuestionBoxAndItsButtons) {
  Prepare("a a a", "a", "b");
  memo->SetConfirmText("Really?");
  memo->SetConfirmTitle("Swap");
  memo->ReplaceFirst(kDown);
  memo->ReplaceNext(kDown);
  memo->ReplaceNext({frDown, frReplaceAll});
  ASSERT_EQ(questions.size(), 3u);
  for (const Question& q : questions) {
    EXPECT_EQ(q.Text, "Really?");
    EXPECT_EQ(q.Caption, "Swap");
    EXPECT_EQ(q.Type & MB_ICONMASK, MB_ICONQUESTION);
  }
  EXPECT_EQ(questions[0].Type & MB_TYPEMASK, MB_YESNO);
  EXPECT_EQ(questions[1].Type & MB_TYPEMASK, MB_YESNO);
  EXPECT_EQ(questions[2].Type & MB_TYPEMASK, MB_YESNOCANCEL);
  EXPECT_EQ(memo->Text(), "b b b");
}

// The real box: it opens over the form, and closing it answers No, so the search goes on.
TEST_F(MemoFindTest, TheRealBoxClosedAnswersNo) {
  SetMessageBoxHook(nullptr);
  Prepare("a a", "a", "b");
  AnsiString caption;
  WhileModal([&] {
    caption = Screen->ActiveForm() ? Screen->ActiveForm()->Caption() : "";
    hb->KeyDown(VK_ESCAPE);
    hb->KeyUp(VK_ESCAPE);
  });
  EXPECT_FALSE(memo->ReplaceLast(kDown));
  EXPECT_EQ(caption, "Replace");
  EXPECT_EQ(memo->Text(), "a a");
}

// In ReplaceNext, No goes on to the next occurrence and Cancel stops; in the one-shot callers
// No is the answer.
TEST_F(MemoFindTest, ReplaceNextAnswers) {
  Prepare("a a a", "a", "b");
  answers = {IDNO, IDYES};
  EXPECT_TRUE(memo->ReplaceNext(kDown));
  EXPECT_EQ(memo->Text(), "a b a");
  answers = {IDCANCEL};
  EXPECT_FALSE(memo->ReplaceNext({frDown, frReplaceAll}));
  EXPECT_EQ(memo->Text(), "a b a");
  answers = {IDNO};
  EXPECT_FALSE(memo->ReplaceNext(kDown)) << "No to the last one ends the walk";
  EXPECT_EQ(memo->Text(), "a b a");
}

TEST_F(MemoFindTest, DoNextDispatchesOnTheOptions) {
  memo->SetConfirmReplace(false);
  Prepare("a a a", "a", "b");
  EXPECT_TRUE(memo->DoNext({frDown, frFindNext, frReplace, frReplaceAll}));
  EXPECT_EQ(memo->SelStart(), 0);
  EXPECT_EQ(memo->Text(), "a a a") << "find next comes first";
  EXPECT_TRUE(memo->DoNext({frDown, frReplace, frReplaceAll}));
  EXPECT_EQ(memo->Text(), "a b a") << "then replace: one step past the selected one";
  EXPECT_TRUE(memo->DoNext({frDown, frReplaceAll}));
  EXPECT_EQ(memo->Text(), "b b b") << "then replace all, from the start";
  EXPECT_FALSE(memo->DoNext({frDown, frMatchCase, frWholeWord}));
  EXPECT_EQ(log, (std::vector<std::string>{"replace 2", "replace 0", "replace 4"}));
  // The options go on unchanged: upward, replace all runs from the end.
  Prepare("a a", "a", "c");
  log.clear();
  EXPECT_TRUE(memo->DoNext({frReplaceAll}));
  EXPECT_EQ(log, (std::vector<std::string>{"replace 2", "replace 0"}));
}

}  // namespace
