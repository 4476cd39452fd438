// The memo in a form description: its own properties with their defaults, the base memo's, and
// no WordWrap.
#include "MemoFindHost.h"

namespace {

TEST_F(MemoFindTest, DescriptionRoundTrip) {
  RegisterMemoFindClasses();
  form->SetName("Form1");
  memo->SetName("MemoFind1");
  memo->SetTextFind("needle");
  memo->SetTextReplace("thread");
  memo->Files()->Add("/data/one.txt");
  memo->Files()->Add("two.txt");
  memo->SetConfirmReplace(false);
  memo->SetConfirmText("Swap it?");
  memo->SetScrollBars(ssVertical);
  memo->Lines()->Add("a line");
  memo->SetFocus();  // as the copy, shown when read, focuses its first control
  const DescriptionRoundTrip trip = RoundTrip(form);
  const AnsiString& text = trip.Text;
  EXPECT_EQ(trip.CopyText, text);
  for (const char* expected :
       {"object MemoFind1: TMemoFind", "TextFind = 'needle'", "TextReplace = 'thread'",
        "ConfirmReplace = False", "ConfirmText = 'Swap it?'", "ScrollBars = ssVertical"})
    EXPECT_NE(text.find(expected), AnsiString::npos) << expected << "\n" << text;
  for (const char* absent : {"WordWrap", "ConfirmTitle", "AutoSelect", "CharCase"})
    EXPECT_EQ(text.find(absent), AnsiString::npos) << absent << "\n" << text;
  // Files after the base memo's Lines, the own properties in their order.
  EXPECT_LT(text.find("Lines.Strings"), text.find("TextFind"));
  EXPECT_LT(text.find("TextReplace"), text.find("Files.Strings"));
  EXPECT_LT(text.find("Files.Strings"), text.find("ConfirmReplace"));

  auto* copy = dynamic_cast<TMemoFind*>(trip.Copy->FindComponent("MemoFind1"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->TextFind(), "needle");
  EXPECT_EQ(copy->TextReplace(), "thread");
  ASSERT_EQ(copy->Files()->Count(), 2);
  EXPECT_EQ(copy->Files()->Strings(0), "/data/one.txt");
  EXPECT_FALSE(copy->ConfirmReplace());
  EXPECT_EQ(copy->ConfirmText(), "Swap it?");
  EXPECT_EQ(copy->ConfirmTitle(), "Replace");
  EXPECT_FALSE(copy->WordWrap());
  EXPECT_EQ(copy->FileIndex(), -1);
  EXPECT_EQ(copy->Lines()->Strings(0), "a line");
}

}  // namespace
