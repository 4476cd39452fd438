// The hint box's published table and the defaults of a new box.
#include <gtest/gtest.h>

#include "components/hint_box/HintBox.h"
#include "platform/streaming/Streaming.h"

// Looks the class up by name, gathers its published names in the order PublishedProperties yields
// them and compares their positions, then checks a box built without a parent. Registration comes
// first because the lookup goes by class name.
TEST(HintBoxPublished, TableOrderAndDefaults) {
  RegisterHintBoxClasses();
  const TClassInfo* info = FindClassInfo("THTMLHintBox");
  ASSERT_NE(info, nullptr);
  std::vector<AnsiString> names;
  for (const TPropInfo* p : PublishedProperties(*info)) names.push_back(p->Name);
  // A name that is missing makes std::find return end(), so its index equals names.size(). The
  // loops below use that value as the mark for "not published", and a smaller index as proof of
  // presence.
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
  EXPECT_LT(index("OnStartDrag"), index("ShadowColor"));
  EXPECT_LT(index("ShadowColor"), index("Lines"));
  EXPECT_LT(index("Lines"), index("ShadowSize"));
  EXPECT_LT(index("ShadowSize"), index("HTMLFormatting"));

  THTMLHintBox box(nullptr);
  // 0x80000018 as a signed int, the system colour clInfoBk kept unresolved; the high bit makes it
  // negative.
  EXPECT_EQ(box.Color(), -2147483624);
  // 128 * 65536 + 128 * 256 + 128, the grey RGB(128, 128, 128).
  EXPECT_EQ(box.ShadowColor(), 8421504);
  EXPECT_EQ(box.Lines()->Count(), 0);
  EXPECT_EQ(box.ShadowSize(), 0);
  EXPECT_TRUE(box.HTMLFormatting());
  EXPECT_TRUE(box.ParentColor());
  EXPECT_TRUE(box.ParentFont());
  EXPECT_EQ(box.Font()->Size(), 8);
  EXPECT_EQ(box.DisplayLines(), nullptr);
}
