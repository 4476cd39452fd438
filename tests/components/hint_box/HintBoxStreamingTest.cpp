// The hint box in form descriptions: defaults, the published table and a round trip.
#include <gtest/gtest.h>

#include "components/hint_box/HintBox.h"
#include "platform/controls/TCustomControl.h"
#include "platform/streaming/Streaming.h"

namespace {

// The property lines of the description that belong to the box (indented deeper than it).
std::vector<AnsiString> BoxLines(const AnsiString& Description) {
  // Collecting starts after the line that names the class and stops at the first line that trims
  // to "end", so this suits a box that holds no child objects of its own.
  std::vector<AnsiString> out;
  size_t at = 0;
  bool inBox = false;
  while (at < Description.size()) {
    size_t end = Description.find('\n', at);
    // The last line may lack a newline; the rest of the text is then taken, and at ends up past
    // the size, which finishes the loop.
    if (end == AnsiString::npos) end = Description.size();
    const AnsiString line = Description.substr(at, end - at);
    at = end + 1;
    if (line.find(": THTMLHintBox") != AnsiString::npos) {
      inBox = true;
      continue;
    }
    // Only an "end" seen after the box's header counts, and it must be tested before the push so
    // that it stays out of the result.
    if (inBox && Trim(line) == "end") break;
    if (inBox) out.push_back(Trim(line));
  }
  return out;
}

// Builds the root and box that the tests write out. The tests that read a description back use a
// second, empty root, so whatever they find there came from the text.
class HintBoxStreaming : public ::testing::Test {
 protected:
  // Runs before each test, so registering has to tolerate being repeated within one process. The
  // class must be known by name before a description is read.
  void SetUp() override { RegisterHintBoxClasses(); }

  // A root control holding one box, as a form holds its controls.
  std::unique_ptr<TCustomControl> NewRoot(THTMLHintBox*& Box) {
    auto root = std::make_unique<TCustomControl>(nullptr);
    root->SetName("Root");
    root->SetBounds(0, 0, 400, 400);
    // The root is passed as owner, so the tests never delete the box, and Box is valid only while
    // the returned root lives. Owner and parent are set separately: the owner governs lifetime and
    // lookup by name, the parent governs where the control sits.
    Box = new THTMLHintBox(root.get());
    // The reading tests find the box again with FindComponent under this name.
    Box->SetName("HintBox1");
    Box->SetParent(root.get());
    return root;
  }
};

}  // namespace

TEST_F(HintBoxStreaming, PublishedPropertiesAndDefaults) {
  const TClassInfo* info = FindClassInfo("THTMLHintBox");
  ASSERT_NE(info, nullptr);
  std::vector<AnsiString> names;
  for (const TPropInfo* p : PublishedProperties(*info)) names.push_back(p->Name);
  // Gives names.size() for a name that is not in the table, which the two loops below test for.
  auto index = [&](const AnsiString& Name) {
    return std::find(names.begin(), names.end(), Name) - names.begin();
  };
  for (const char* hidden : {"Action", "Caption", "OnCanResize", "OnContextPopup", "OnMouseWheel"})
    EXPECT_EQ(index(hidden), static_cast<long>(names.size())) << hidden;
  for (const char* shown :
       {"Align",       "Font",           "DragCursor",  "DragMode",   "Enabled",     "ParentColor",
        "ParentFont",  "ParentShowHint", "PopupMenu",   "ShowHint",   "Visible",     "Anchors",
        "Constraints", "DragKind",       "OnClick",     "OnDblClick", "OnDragDrop",  "OnDragOver",
        "OnEndDrag",   "OnMouseDown",    "OnMouseMove", "OnMouseUp",  "OnStartDrag", "OnEndDock",
        "OnResize",    "OnStartDock"})
    EXPECT_LT(index(shown), static_cast<long>(names.size())) << shown;
  // The box's own properties follow TControl's in table order; Color keeps its place.
  EXPECT_LT(index("Color"), index("Constraints"));
  // Table order is also the order in which the properties are written, so moving an entry changes
  // the description text expected in the round trip.
  EXPECT_LT(index("OnStartDrag"), index("ShadowColor"));
  EXPECT_LT(index("ShadowColor"), index("Lines"));
  EXPECT_LT(index("Lines"), index("ShadowSize"));
  EXPECT_LT(index("ShadowSize"), index("HTMLFormatting"));

  THTMLHintBox* box = nullptr;
  auto root = NewRoot(box);
  EXPECT_EQ(box->Color(), -2147483624);
  EXPECT_EQ(box->ShadowColor(), 8421504);
  EXPECT_EQ(box->Lines()->Count(), 0);
  EXPECT_EQ(box->ShadowSize(), 0);
  EXPECT_TRUE(box->HTMLFormatting());
  EXPECT_TRUE(box->ParentColor());
  EXPECT_TRUE(box->ParentFont());
  EXPECT_EQ(box->Font()->Size(), 8);
  EXPECT_EQ(box->DisplayLines(), nullptr);
  // Only the bounds of a new box are written.
  EXPECT_EQ(BoxLines(WriteComponentDescription(root.get())),
            (std::vector<AnsiString>{"Left = 0", "Top = 0", "Width = 200", "Height = 200"}));
}

TEST_F(HintBoxStreaming, ARoundTripKeepsSizeColoursAndParsesTheLines) {
  THTMLHintBox* box = nullptr;
  auto root = NewRoot(box);
  // Grows the new 200 x 200 box to 205 x 205, which is why the description below holds 205 for
  // both sizes.
  box->SetShadowSize(5);
  box->SetColor(clAqua);
  box->SetShadowColor(clRed);
  TStringList lines;
  lines.Add("<B>bold");
  lines.Add("left<CENTER>centre");
  box->SetLines(&lines);
  const AnsiString text = WriteComponentDescription(root.get());
  // Properties still at their defaults, such as HTMLFormatting, leave no line. ShadowSize comes
  // after Width and Height, so a reader meets the grown size first.
  EXPECT_EQ(BoxLines(text),
            (std::vector<AnsiString>{"Left = 0", "Top = 0", "Width = 205", "Height = 205",
                                     "Color = clAqua", "ShadowColor = clRed", "Lines.Strings = (",
                                     "'<B>bold'", "'left<CENTER>centre')", "ShadowSize = 5"}));

  THTMLHintBox* read = nullptr;
  auto again = std::make_unique<TCustomControl>(nullptr);
  ReadComponentDescription(again.get(), text, "test");
  read = dynamic_cast<THTMLHintBox*>(again->FindComponent("HintBox1"));
  ASSERT_NE(read, nullptr);
  // The text gives Width = 205 and later ShadowSize = 5. If reading applied the growth that
  // SetShadowSize makes on a live box, the width would end at 210.
  EXPECT_EQ(read->Width(), 205);  // no growth by the shadow
  EXPECT_EQ(read->Height(), 205);
  EXPECT_EQ(read->ShadowSize(), 5);
  EXPECT_EQ(read->Color(), clAqua);
  EXPECT_EQ(read->ShadowColor(), clRed);
  // Assigning Color leaves ParentColor on, both in the written box and in the one read.
  EXPECT_TRUE(read->ParentColor());
  ASSERT_NE(read->DisplayLines(), nullptr);
  // Two source lines give three display lines: "<B>bold" stays whole because formatting tags do
  // not split, while "left<CENTER>centre" becomes "left" and "centre". The alignments run parallel
  // to them, 0 for left and 1 for centred.
  ASSERT_EQ(read->DisplayLines()->Count(), 3);
  EXPECT_EQ(read->DisplayLines()->Strings(2), "centre");
  EXPECT_EQ(*read->LineAlignments(), (std::vector<int>{0, 0, 1}));
  // Writing the box that was read must reproduce the text exactly, which also covers properties
  // not checked one by one above.
  EXPECT_EQ(WriteComponentDescription(again.get()), text);
}

TEST_F(HintBoxStreaming, PlainBoxesAreNotParsedWhenRead) {
  THTMLHintBox* box = nullptr;
  auto root = NewRoot(box);
  // Switched off before the line is added, so the tag is never split off in the source box either.
  box->SetHTMLFormatting(false);
  box->Lines()->Add("<CENTER>x");
  const AnsiString text = WriteComponentDescription(root.get());
  auto again = std::make_unique<TCustomControl>(nullptr);
  ReadComponentDescription(again.get(), text, "test");
  auto* read = dynamic_cast<THTMLHintBox*>(again->FindComponent("HintBox1"));
  ASSERT_NE(read, nullptr);
  EXPECT_FALSE(read->HTMLFormatting());
  EXPECT_EQ(read->Lines()->Count(), 1);
  // Lines precede HTMLFormatting in the table, so they are read while the flag still has its
  // default of true. The null list shows that no parse result is left once reading has finished.
  EXPECT_EQ(read->DisplayLines(), nullptr);
}
