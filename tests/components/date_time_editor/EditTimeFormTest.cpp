// The editor in form descriptions, and its gallery page.
#include "components/date_time_editor/demo/EditTimeDemo.h"
#include "platform/streaming/ClassRegistry.h"
#include "tests/components/date_time_editor/EditTimeHost.h"

namespace {

class EditTimeFormTest : public EditTimeHost {
 protected:
  // The base set-up runs first, as it builds the host and form that the tests use. Registering the
  // editor's classes is what lets FindClassInfo find "TEditTime" by name and lets a description be
  // read back into a real editor.
  void SetUp() override {
    EditTimeHost::SetUp();
    RegisterEditTimeClasses();
  }
};

// The order matters here: the first test compares the list with the published order, element by
// element. The second looks for each name in the written text, so a newly published property needs
// its entry here, at its published position.
const char* const kEditorProperties[] = {
    "MinuteStep", "SpinWidth",  "ChangeNext", "StartQuarterHour", "StartHour",
    "StartDay",   "StartPast",  "BtnNow",     "BtnNowWidth",      "Format",
    "Font",       "Color",      "Visible",    "ChangeTyp",        "OnKeyDown",
    "OnKeyUp",    "OnKeyPress", "OnExit",     "OnEnter",          "OnChange"};

}  // namespace

TEST_F(EditTimeFormTest, PublishedInOrderAfterWhatItKeepsOfThePanel) {
  const TClassInfo* info = FindClassInfo("TEditTime");
  // A fatal check, since the loop below dereferences info.
  ASSERT_NE(info, nullptr);
  std::vector<AnsiString> names;
  for (const TPropInfo* p : PublishedProperties(*info)) names.push_back(p->Name);
  // What every control has (tag, bounds, cursor, hint), then the editor's own in its order.
  std::vector<AnsiString> expected = {"Tag",    "Left",   "Top",  "Width",
                                      "Height", "Cursor", "Hint", "HelpContext"};
  // Eight inherited names and the twenty of the editor. Comparing whole vectors also catches a
  // property that is published but not listed, or listed twice.
  expected.insert(expected.end(), std::begin(kEditorProperties), std::end(kEditorProperties));
  EXPECT_EQ(names, expected);
  EXPECT_EQ(ChangeTypIdents().NameOf(CH_TAG), "CH_TAG");
  // Names are found without regard to case, while NameOf gives the capital spelling.
  EXPECT_EQ(ChangeTypIdents().Find("ch_sekunde"), CH_SEKUNDE);
}

TEST_F(EditTimeFormTest, DefaultsAreNotWritten) {
  TEditTime* e = NewEditor();
  e->SetName("EditTime1");
  const DescriptionRoundTrip trip = RoundTrip(form);
  EXPECT_NE(trip.Text.find("object EditTime1: TEditTime"), AnsiString::npos) << trip.Text;
  // Cut at the editor's own object line, so that properties of the form written before it cannot
  // match.
  const AnsiString editor = trip.Text.substr(trip.Text.find("object EditTime1"));
  // The spaces around the name make it match a whole property name, so a line that starts with
  // "Font." needs the separate check below. OnChange is in the list although NewEditor has
  // assigned a handler: that handler must not turn up in the text either.
  for (const char* name : kEditorProperties)
    EXPECT_EQ(editor.find(AnsiString(" ") + name + " "), AnsiString::npos) << name;
  EXPECT_EQ(editor.find("Font."), AnsiString::npos) << editor;
  EXPECT_EQ(editor.find("Tag"), AnsiString::npos) << editor;
  // Writing the copy again must give the same text, so nothing is lost or added by reading.
  EXPECT_EQ(trip.CopyText, trip.Text);
}

TEST_F(EditTimeFormTest, ChangedPropertiesComeBack) {
  TEditTime* e = NewEditor();
  e->SetName("EditTime1");
  // A value equal to the default would not be written, and the copy would then match without
  // having read anything. Keep these values different from the defaults.
  e->SetMinuteStep(15);
  e->SetSpinWidth(19);
  e->SetChangeNext(false);
  e->SetBtnNow(false);
  e->SetBtnNowWidth(21);
  e->SetFormat("dd.mm.yyyy hh:nn:ss");
  TFont font;
  font.SetName("Courier");
  font.SetSize(12);
  e->SetFont(&font);
  e->SetColor(clYellow);
  e->SetChangeTyp(CH_MINUTE);
  e->SetTag(7);
  const DescriptionRoundTrip trip = RoundTrip(form);
  EXPECT_NE(trip.Text.find("ChangeTyp = CH_MINUTE"), AnsiString::npos) << trip.Text;
  EXPECT_NE(trip.Text.find("Format = 'dd.mm.yyyy hh:nn:ss'"), AnsiString::npos) << trip.Text;
  EXPECT_EQ(trip.CopyText, trip.Text);
  auto* copy = dynamic_cast<TEditTime*>(trip.Copy->FindComponent("EditTime1"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->MinuteStep(), 15);
  EXPECT_EQ(copy->UpDown1->Width(), 19);
  EXPECT_FALSE(copy->ChangeNext());
  EXPECT_FALSE(copy->BtnNow());
  EXPECT_EQ(copy->BtnNowWidth(), 21);
  // The moment is not among the published properties, so the copy shows the pinned clock,
  // 10:07:30, and not the original's 14:05. The stored format is what makes the seconds visible.
  EXPECT_EQ(copy->Edit1->Text(), "15.03.2004 10:07:30");
  EXPECT_EQ(copy->Font()->Name(), "Courier");
  EXPECT_EQ(copy->Edit1->Color(), clYellow);
  EXPECT_EQ(copy->ChangeTyp(), CH_MINUTE);
  EXPECT_EQ(copy->Tag(), 7);
  // The font read into the text font reaches the edit at the first layout.
  trip.Copy->Show();
  Pump();
  EXPECT_EQ(copy->Edit1->Font()->Name(), "Courier");
}

// The reader sets a stored start flag through its setter: the constructor's Now is rounded.
// StartHour comes before StartPast, so the hour rounds to its start before StartPast = False
// finds it on the boundary.
TEST_F(EditTimeFormTest, AStoredStartHourRoundsTheValueOnLoad) {
  TEditTime* e = NewEditor();
  e->SetName("EditTime1");
  e->SetStartHour(true);
  e->SetStartPast(false);
  const DescriptionRoundTrip trip = RoundTrip(form);
  EXPECT_NE(trip.Text.find("StartHour = True"), AnsiString::npos) << trip.Text;
  auto* copy = dynamic_cast<TEditTime*>(trip.Copy->FindComponent("EditTime1"));
  ASSERT_NE(copy, nullptr);
  // The copy starts at the pinned 10:07:30 and StartHour takes it back to 10:00, where StartPast =
  // False has nothing left to round. In the other order the hour would round forward to 11:00.
  EXPECT_EQ(Shown(copy->DateTime()), Shown(Moment(10, 0)));
  EXPECT_EQ(copy->Edit1->Text(), "15.03.2004 10:00");
  EXPECT_FALSE(copy->StartPast());
}

TEST_F(EditTimeFormTest, TheGalleryPageFillsItsPageWithFittingEditors) {
  TForm* page = NewForm(0, 0, 100, 100);
  // The client area is set apart from the outer bounds, because the limits checked below are
  // client coordinates.
  page->SetClientWidth(720);
  page->SetClientHeight(520);
  page->Show();
  BuildEditTimeDemo(page);
  Pump();
  std::vector<TEditTime*> editors;
  for (int i = 0; i < page->ControlCount(); ++i) {
    TControl* c = page->Controls(i);
    EXPECT_GE(c->Left(), 0);
    EXPECT_GE(c->Top(), 0);
    EXPECT_LE(c->Left() + c->Width(), 720) << c->ClassName();
    EXPECT_LE(c->Top() + c->Height(), 520) << c->ClassName();
    // The editors are collected in the order of the page's controls, and the indices used further
    // down rely on that order.
    if (auto* e = dynamic_cast<TEditTime*>(c)) editors.push_back(e);
  }
  ASSERT_EQ(editors.size(), 5u);
  for (TEditTime* e : editors) {
    TCanvas measure;
    measure.Font->Assign(e->Edit1->Font());
    // The text must fit with four pixels to spare, measured in the edit's own font, so that no
    // editor on the page cuts off its value.
    EXPECT_LE(measure.TextWidth(e->Edit1->Text()) + 4, e->Edit1->ClientWidth()) << e->Edit1->Text();
    EXPECT_LE(measure.TextHeight(e->Edit1->Text()), e->Edit1->ClientHeight()) << e->Edit1->Text();
    // The now button (when shown) and the spin control sit flush right.
    const int right = e->BtnNow() ? e->ButtonNow->Left() : e->Width();
    EXPECT_EQ(e->UpDown1->Left() + e->UpDown1->Width(), right);
    if (e->BtnNow()) {
      EXPECT_EQ(e->ButtonNow->Left() + e->ButtonNow->Width(), e->Width());
    }
  }
  EXPECT_NE(editors[2]->Edit1->Text(), "") << "not Now: fixed values";
  EXPECT_EQ(editors[0]->DateTime(), Moment(14, 5, 30));
  SaveLook(page);

  // A focused editor with the caret in the month word, stepped once.
  TEditTime* names = editors[1];
  // In "Monday, 15. March 2004" the month takes positions 12 to 17, so 14 is inside it. After the
  // step the longer "Thursday" moves the month's start to exactly 14, and the unmoved caret still
  // stands at the month.
  ClickAt(names, 14);
  ASSERT_EQ(names->ChangeTyp(), CH_MONAT);
  Key(VK_UP);
  EXPECT_EQ(names->Edit1->Text(), "Thursday, 15. April 2004");
  EXPECT_EQ(names->Edit1->SelStart(), 14);
  SaveLook(page, "caret-in-the-month");
}
