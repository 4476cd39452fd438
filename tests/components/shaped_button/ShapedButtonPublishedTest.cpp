// The published properties: defaults, clamps, the order of the table, what an action supplies
// and a description round trip.
#include "ShapedButtonHost.h"
#include "platform/streaming/Streaming.h"

namespace {

// Checks the button's published surface from several sides: getters and setters on live buttons,
// the registered property table, and a form written to text and read back. The fixture registers
// the button's classes after the base set-up, so that tests can look them up by name. Tests get
// most of their buttons from Button() of the base fixture, change them through setters, a message
// or a linked action, and read the result back. The timers and the glyph cache are shared between
// buttons, so a button that outlives its test would disturb the one that expects none at its
// start.
class ShapedButtonPublished : public ShapedButtonTest {
 protected:
  void SetUp() override {
    ShapedButtonTest::SetUp();
    RegisterShapedButtonClasses();
  }
};

// The lookup result is dereferenced at once, so the class must already be registered, which SetUp
// sees to. Names keep the order of the table, and the order test depends on that.
std::vector<AnsiString> TableNames() {
  std::vector<AnsiString> names;
  for (const TPropInfo* p : PublishedProperties(*FindClassInfo("TBMShapedButton")))
    names.push_back(p->Name);
  return names;
}

}  // namespace

TEST_F(ShapedButtonPublished, ANewButtonHasTheDefaults) {
  // It has no owner, so the end of the scope is what destroys it.
  TBMShapedButton b(nullptr);
  EXPECT_EQ(b.Width(), 23);
  EXPECT_EQ(b.Height(), 22);
  EXPECT_EQ(b.Color(), clBtnFace);
  EXPECT_FALSE(b.ParentColor());
  EXPECT_TRUE(b.ParentFont());
  EXPECT_EQ(b.Alignment(), taCenter);
  EXPECT_TRUE(b.Flat());
  EXPECT_TRUE(b.Transparent());
  EXPECT_TRUE(b.DropdownArrow());
  EXPECT_EQ(b.Spacing(), 4);
  EXPECT_EQ(b.Margin(), -1);
  EXPECT_EQ(b.Layout(), blGlyphLeft);
  EXPECT_EQ(b.RepeatDelay(), 400);
  EXPECT_EQ(b.RepeatInterval(), 100);
  EXPECT_EQ(b.HotTrackColor(), clHighlight);
  EXPECT_EQ(b.CloudColor(), 65535);
  EXPECT_EQ(b.CloudType(), ctLarge);
  EXPECT_TRUE(b.Flashing());
  // The two defaults of 6 lie below what the setters let through: the next test sets FlashingDelay
  // to 6 and reads back 10. A new button therefore starts with values that its own setter would
  // raise.
  EXPECT_EQ(b.FlashedDelay(), 6);
  EXPECT_EQ(b.FlashingDelay(), 6);
  EXPECT_EQ(b.UnFlashedDelay(), 300);
  EXPECT_EQ(b.ReliefSize(), 2);
  EXPECT_EQ(b.NumGlyphs(), 1);
  EXPECT_EQ(b.ImageIndex(), -1);
  EXPECT_EQ(b.State(), bsUp);
  EXPECT_TRUE(b.ControlStyle().Contains(csClickEvents));
  EXPECT_TRUE(b.ControlStyle().Contains(csOpaque));
  EXPECT_FALSE(b.ControlStyle().Contains(csSetCaption));
  EXPECT_TRUE(b.GetCallDormant());
}

TEST_F(ShapedButtonPublished, SettersClampOrIgnoreWhatIsOutOfRange) {
  auto* b = Button(10, 10, 60, 30);
  struct Case {
    const char* What;
    std::function<void()> Set;
    std::function<int()> Get;
    int Expected;
  };
  // The cases share one button and run in this order, which matters for Margin: 5 is taken, -5 is
  // ignored and leaves that 5 in place, and -1 is accepted although it is negative. ReliefSize is
  // clamped instead, 0 to 1 and 9 to 6.
  const Case cases[] = {
      {"ReliefSize 0", [&] { b->SetReliefSize(0); }, [&] { return b->ReliefSize(); }, 1},
      {"ReliefSize 9", [&] { b->SetReliefSize(9); }, [&] { return b->ReliefSize(); }, 6},
      {"FlashedDelay 3", [&] { b->SetFlashedDelay(3); }, [&] { return b->FlashedDelay(); }, 10},
      {"FlashingDelay 6", [&] { b->SetFlashingDelay(6); }, [&] { return b->FlashingDelay(); }, 10},
      {"UnFlashedDelay 12", [&] { b->SetUnFlashedDelay(12); }, [&] { return b->UnFlashedDelay(); },
       12},
      {"Margin 5", [&] { b->SetMargin(5); }, [&] { return b->Margin(); }, 5},
      {"Margin -5", [&] { b->SetMargin(-5); }, [&] { return b->Margin(); }, 5},
      {"Margin -1", [&] { b->SetMargin(-1); }, [&] { return b->Margin(); }, -1},
      {"NumGlyphs 0", [&] { b->SetNumGlyphs(0); }, [&] { return int(b->NumGlyphs()); }, 1},
  };
  for (const Case& c : cases) {
    c.Set();
    EXPECT_EQ(c.Get(), c.Expected) << c.What;
  }
  // The arrow part grows and shrinks the button, never below a width of 1.
  b->SetWidth(5);
  // Switching the arrow part on adds 11 pixels: 5 + 11 = 16.
  b->SetDropdownCombo(true);
  EXPECT_EQ(b->Width(), 16);
  b->SetWidth(4);
  // Taking the 11 pixels away from 4 would give -7, so the width stops at 1.
  b->SetDropdownCombo(false);
  EXPECT_EQ(b->Width(), 1);
}

TEST_F(ShapedButtonPublished, TheTableHoldsTheButtonsPropertiesInOrder) {
  const std::vector<AnsiString> names = TableNames();
  auto index = [&](const AnsiString& Name) {
    return std::find(names.begin(), names.end(), Name) - names.begin();
  };
  // std::find returns the end for a name it does not find, so an index equal to this value means
  // absent and a smaller one means present.
  const long none = static_cast<long>(names.size());
  // Color is in this list although the button has a getter for it: what counts here is the table,
  // not whether the value can be read in code.
  for (const char* hidden : {"Color", "Hint", "Cursor", "PopupMenu", "TabStop", "TabOrder",
                             "OnEnter", "OnKeyDown", "OnResize", "OnMouseWheel", "OnContextPopup"})
    EXPECT_EQ(index(hidden), none) << hidden;
  for (const char* shown :
       {"Action",      "Anchors",    "Constraints", "Caption",        "DragCursor", "DragMode",
        "Enabled",     "Font",       "ParentFont",  "ParentShowHint", "ShowHint",   "Visible",
        "OnClick",     "OnDblClick", "OnDragDrop",  "OnDragOver",     "OnEndDrag",  "OnMouseDown",
        "OnMouseMove", "OnMouseUp",  "OnStartDrag", "OnMouseEnter",   "OnMouseExit"})
    EXPECT_LT(index(shown), none) << shown;
  const char* order[] = {"Alignment",
                         "AllowAllUp",
                         "Cancel",
                         "GroupIndex",
                         "Default",
                         "DisplayMode",
                         "Down",
                         "DropdownArrow",
                         "DropdownCombo",
                         "DropdownMenu",
                         "Flat",
                         "Glyph",
                         "ImageIndex",
                         "Images",
                         "Layout",
                         "Margin",
                         "ModalResult",
                         "Border",
                         "NumGlyphs",
                         "OldDisabledStyle",
                         "Transparent",
                         "Repeating",
                         "RepeatDelay",
                         "RepeatInterval",
                         "ShowBorderWhenInactive",
                         "HotTrackColor",
                         "CloudColor",
                         "CloudType",
                         "Flashing",
                         "FlashedDelay",
                         "FlashingDelay",
                         "UnFlashedDelay",
                         "Spacing",
                         "WordWrap",
                         "ReliefSize"};
  // Comparing neighbours settles the whole order, and other properties may stand between two of
  // them.
  for (std::size_t i = 1; i < std::size(order); ++i)
    EXPECT_LT(index(order[i - 1]), index(order[i])) << order[i - 1] << " before " << order[i];
}

TEST_F(ShapedButtonPublished, ADescriptionRoundTrip) {
  form->SetName("Form1");
  auto* menu = new TPopupMenu(form);
  // The text refers to components by name, so the menu needs one before DropdownMenu can be
  // written as Menu1 and found again in the copy.
  menu->SetName("Menu1");
  auto* b = Button(10, 10, 80, 30);
  b->SetName("Shaped1");
  b->SetCaption("&Send");
  b->SetGlyph(DiskGlyph(clBlue).get());
  b->SetGroupIndex(2);
  b->SetDown(true);
  b->SetLayout(blGlyphCentre);
  b->SetCloudType(ctSmall);
  b->SetFlashedDelay(15);
  b->SetReliefSize(4);
  b->SetDropdownMenu(menu);
  // Widens the button from 80 to 91 before the form is written. The copy reads both the width of
  // 91 and this property, and must not add the arrow part a second time, which would give 102.
  b->SetDropdownCombo(true);
  b->SetModalResult(mrOk);
  DescriptionRoundTrip trip = RoundTrip(form);
  // The copy's own text must equal the first, so a written value that was lost or changed in
  // reading shows up here without a check of its own.
  EXPECT_EQ(trip.CopyText, trip.Text);
  for (const char* written :
       {"GroupIndex = 2", "Down = True", "Layout = blGlyphCentre", "CloudType = ctSmall",
        "FlashedDelay = 15", "ReliefSize = 4", "DropdownMenu = Menu1", "DropdownCombo = True",
        "ModalResult = 1", "Glyph.Data"})
    EXPECT_NE(trip.Text.find(written), AnsiString::npos) << written << "\n" << trip.Text;
  // Defaults are not written, the delays of a new button included.
  for (const char* unwritten :
       {"FlashingDelay", "UnFlashedDelay", "Flat", "Spacing", "    Color", "ParentColor"})
    EXPECT_EQ(trip.Text.find(unwritten), AnsiString::npos) << unwritten << "\n" << trip.Text;
  auto* copy = dynamic_cast<TBMShapedButton*>(trip.Copy->FindComponent("Shaped1"));
  // Stops the test when the button is missing, as the lines below dereference it.
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Width(), 91);  // DropdownCombo read while loading keeps the width
  EXPECT_TRUE(copy->Down());
  // The reference has to lead to the copy's own menu, not back to the menu of the original form.
  EXPECT_EQ(copy->DropdownMenu(), trip.Copy->FindComponent("Menu1"));
  EXPECT_EQ(copy->Glyph()->Width(), 16);
  EXPECT_NE(copy->ButtonGlyph()->GlyphList(1), nullptr);  // Loaded built the first image
}

TEST_F(ShapedButtonPublished, AnImageListReplacesTheStripWhileItIsSet) {
  auto* b = Button(10, 10, 60, 30);
  // Seven square images side by side: 112 pixels wide and 16 high, from which the button works out
  // a NumGlyphs of 7.
  TBitmap strip(7 * 16, 16);
  b->SetGlyph(&strip);
  EXPECT_EQ(b->NumGlyphs(), 7);
  auto* list = new TImageList(form, 16, 16);
  list->Add(DiskGlyph().get(), nullptr);
  b->SetImages(list);
  b->SetImageIndex(0);
  // The count of 7 is only hidden, not lost: it returns below once the list is gone.
  EXPECT_EQ(b->NumGlyphs(), 1);
  Pump();
  EXPECT_NE(b->ButtonGlyph()->GlyphList(1), nullptr);
  b->SetImageIndex(-1);  // the images go with the index
  EXPECT_EQ(b->ButtonGlyph()->GlyphList(1), nullptr);
  // The list dies while the button still refers to it. The button has to let go of the pointer and
  // fall back to the strip with its 7 images.
  delete list;
  EXPECT_EQ(b->Images(), nullptr);
  EXPECT_EQ(b->NumGlyphs(), 7);
}

TEST_F(ShapedButtonPublished, TheSharedPartsLiveFromTheFirstButtonToTheLast) {
  // Holds only if no button is alive yet, so earlier tests must have destroyed theirs.
  EXPECT_EQ(ShapedButtonTrackingTimer(), nullptr);
  EXPECT_EQ(GlyphCache(), nullptr);
  auto* a = Button(10, 10, 60, 30);
  auto* b = Button(80, 10, 60, 30);
  for (TBMShapedButton* x : {a, b}) x->SetGlyph(DiskGlyph().get());
  Pump();
  ASSERT_NE(ShapedButtonTrackingTimer(), nullptr);
  // The tracking timer exists from the first button on but stands idle here, while the flash timer
  // is already running.
  EXPECT_FALSE(ShapedButtonTrackingTimer()->Enabled());
  EXPECT_EQ(ShapedButtonTrackingTimer()->Interval(), 125u);
  EXPECT_TRUE(FlashTimerStarted());
  ASSERT_NE(GlyphCache(), nullptr);
  // Equal pointers show that both buttons draw from one cached list instead of each building its
  // own.
  EXPECT_EQ(a->ButtonGlyph()->GlyphList(1), b->ButtonGlyph()->GlyphList(1));
  // One button remains, so the shared parts have to survive this delete and go only with the next.
  delete a;
  EXPECT_NE(ShapedButtonTrackingTimer(), nullptr);
  delete b;
  EXPECT_EQ(ShapedButtonTrackingTimer(), nullptr);
  EXPECT_EQ(GlyphCache(), nullptr);
  EXPECT_FALSE(FlashTimerStarted());
}

TEST_F(ShapedButtonPublished, TheUnitsOwnMessageRepaints) {
  auto* b = Button(10, 10, 60, 30);
  // Works off the paint a new button has waiting. Without it the last check would pass even if the
  // message did nothing.
  Pump();
  EXPECT_FALSE(PaintsPending());
  b->Perform(BM_CHANGEVIEW, 0, 0);
  EXPECT_TRUE(PaintsPending());
}

TEST_F(ShapedButtonPublished, AnActionSuppliesDownHelpContextAndImageIndex) {
  auto* action = new TAction(form);
  action->SetChecked(true);
  action->SetHelpContext(7);
  action->SetImageIndex(3);
  action->SetCaption("Act");
  auto* b = Button(10, 10, 60, 30);
  b->SetGroupIndex(1);
  // The action already holds its values, so the checks that follow show what linking itself brings
  // over; later changes are tried separately below.
  b->SetAction(action);
  EXPECT_NE(dynamic_cast<TBMShapedButtonActionLink*>(b->ActionLink()), nullptr);
  EXPECT_TRUE(b->Down());
  EXPECT_EQ(b->HelpContext(), 7);
  EXPECT_EQ(b->ImageIndex(), 3);
  EXPECT_EQ(b->Caption(), "Act");
  // Values that come from the action are reported as not stored, so that a description leaves them
  // to the action.
  EXPECT_FALSE(b->IsCheckedStored());
  EXPECT_FALSE(b->IsHelpContextStored());
  EXPECT_FALSE(b->IsImageIndexStored());
  // Changes of the action follow while linked.
  action->SetHelpContext(9);
  action->SetImageIndex(4);
  EXPECT_EQ(b->HelpContext(), 9);
  EXPECT_EQ(b->ImageIndex(), 4);
  // A value of the button's own is stored again.
  b->SetHelpContext(11);
  // 11 differs from the action's 9, so the value is now the button's own.
  EXPECT_TRUE(b->IsHelpContextStored());
  // Assigning the button to an action gives it the button's latch as well.
  auto* other = new TAction(form);
  // Replaces the "Act" that came from the first action, so the caption found in the other action
  // can only be the button's.
  b->SetCaption("Own");
  other->Assign(b);
  EXPECT_EQ(other->Caption(), "Own");
  EXPECT_TRUE(other->Checked());
  // With no action linked, nothing else supplies the latch, so the button has to store it itself.
  TBMShapedButton unlinked(nullptr);
  EXPECT_TRUE(unlinked.IsCheckedStored());
}
