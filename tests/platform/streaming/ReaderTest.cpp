// The reader: errors with their position, order of setters, events, references, Loaded, and
// forms found by class.
#include "StreamTestClasses.h"

namespace {

// Feeds short descriptions to the form reader and checks what they leave in the form, or the error
// and its position. One test walks a table of broken texts; most others carry their text inline
// and look components up by name afterwards. Ordinary setters run as their lines are read, while
// references, tab orders and showing the form wait until the tree is complete.
struct ErrorCase {
  const char* what;  // a part of the message
  const char* text;
  int line, column;
};

// Lines and columns count from 1 and point at the offending token. In the first row two spaces and
// "object X: " fill columns 1 to 12, so TNoSuch starts at 13. An unknown property is reported at
// the start of its whole path, so Font.Nam gives column 3, and a wrong set element at the element
// itself. A missing 'end' is reported where the text runs out.
const ErrorCase kErrors[] = {
    {"TNoSuch is unknown", "object F: TSampleForm\n  object X: TNoSuch\n  end\nend\n", 2, 13},
    {"Bogus is unknown", "object F: TSampleForm\n  Left = 1\n  Bogus = 2\nend\n", 3, 3},
    {"Nam is unknown", "object F: TSampleForm\n  Font.Nam = 'x'\nend\n", 2, 3},
    {"integer expected", "object F: TSampleForm\n  Left = 'ten'\nend\n", 2, 10},
    {"True or False expected", "object F: TSampleForm\n  KeyPreview = 1\nend\n", 2, 16},
    {"value of Position expected", "object F: TSampleForm\n  Position = poNowhere\nend\n", 2, 14},
    {"element of Style expected", "object F: TSampleForm\n  Font.Style = [fsBold, fsWide]\nend\n",
     2, 25},
    {"string expected", "object F: TSampleForm\n  Caption = Hello\nend\n", 2, 13},
    {"FormShw is unknown", "object F: TSampleForm\n  OnShow = FormShw\nend\n", 2, 12},
    {"handler fitting OnShow expected", "object F: TSampleForm\n  OnShow = FormClose\nend\n", 2,
     12},
    {"unterminated string", "object F: TSampleForm\n  Caption = 'open\nend\n", 2, 13},
    {"'end' expected", "object F: TSampleForm\n  object S: TSample\n    Left = 1\n  end\n", 5, 1},
    {"Nobody is unknown",
     "object F: TSampleForm\n  object S: TSample\n    Buddy = Nobody\n  end\nend\n", 3, 13},
    {"component fitting Buddy expected",
     "object F: TSampleForm\n  object S: TSample\n    Buddy = I\n  end\n  object I: TIndexer\n  "
     "end\nend\n",
     3, 13},
    {"S is taken",
     "object F: TSampleForm\n  object S: TSample\n  end\n  object S: TSample\n  end\nend\n", 4, 3},
    {"class TSampleForm expected", "object F: TResourceForm\nend\n", 1, 11},
    {"Nobody is unknown",
     "object F: TSampleForm\n  Visible = True\n  object S: TSample\n    Buddy = Nobody\n  "
     "end\nend\n",
     4, 13},
};

}  // namespace

TEST_F(StreamingTest, ErrorsNameResourceLineColumnAndLeaveNothingBehind) {
  for (const ErrorCase& c : kErrors) {
    SCOPED_TRACE(c.what);
    auto* form = new TSampleForm(Application);
    // The position and message are examined only if EReadError was really thrown.
    if (auto e = ExpectThrows<EReadError>([&] { ReadFormDescription(form, c.text, "BROKEN"); })) {
      EXPECT_EQ(e->Resource(), "BROKEN");
      EXPECT_EQ(e->Line(), c.line);
      EXPECT_EQ(e->Column(), c.column);
      EXPECT_NE(e->Message().find(c.what), AnsiString::npos) << e->Message();
      EXPECT_NE(e->Message().find("BROKEN"), AnsiString::npos);
    }
    // Whatever was read before the error must be gone again. With Buddy = Nobody, for instance, S
    // itself is valid, yet the form has to end up without components or a name.
    EXPECT_EQ(form->ComponentCount(), 0);
    EXPECT_EQ(form->ControlCount(), 0);
    EXPECT_TRUE(form->Name().empty());
    EXPECT_FALSE(form->ComponentState().Contains(csLoading));
    // One row sets Visible before it fails, and the form must still not appear.
    EXPECT_FALSE(form->Visible());
    // A form without a surface has no window and so counts as hidden.
    EXPECT_TRUE(form->Surface() == nullptr || !hb->WindowVisible(form->Surface()->Window()));
    // Each row starts with a new form, so nothing carries over from the one before.
    delete form;
  }
}

TEST_F(StreamingTest, SettersRunInFileOrderSoAStartReadBeforeItsEndIsClamped) {
  // Published order writes StartIndex before EndIndex; reading 3 then 10 keeps 1 then 10.
  auto* form = new TSampleForm(Application);
  ReadFormDescription(form,
                      "object F: TSampleForm\n  object I: TIndexer\n    StartIndex = 3\n"
                      "    EndIndex = 10\n  end\nend\n",
                      "ORDER");
  auto* indexer = static_cast<TIndexer*>(form->FindComponent("I"));
  // The 3 arrives while the end is still lower, so it is cut to 1; raising the end to 10
  // afterwards does not bring the 3 back.
  EXPECT_EQ(indexer->StartIndex(), 1u);
  EXPECT_EQ(indexer->EndIndex(), 10u);
  // The other order keeps both.
  auto* other = new TSampleForm(Application);
  ReadFormDescription(other,
                      "object F: TSampleForm\n  object I: TIndexer\n    EndIndex = 10\n"
                      "    StartIndex = 3\n  end\nend\n",
                      "ORDER");
  indexer = static_cast<TIndexer*>(other->FindComponent("I"));
  EXPECT_EQ(indexer->StartIndex(), 3u);
  // And what the writer writes is in published order again.
  AnsiString text = WriteComponentDescription(other);
  // A missing StartIndex would make the first find return npos, the largest value, and fail the
  // comparison.
  EXPECT_LT(text.find("StartIndex = 3"), text.find("EndIndex = 10"));
}

TEST_F(StreamingTest, EventsBindByNameToTheRootsHandlers) {
  auto* form = new TSampleForm(Application);
  ReadFormDescription(
      form,
      "object F: TSampleForm\n  OnShow = FormShow\n  OnClose = FormClose\n"
      "  object Sample1: TSample\n    OnPing = Ping\n    OnClick = Ping\n  end\nend\n",
      "EVENTS");
  form->OnShow(form);
  // OnPing and OnClick name the same handler, so "Ping Sample1" is logged twice: by this direct
  // call and through Click.
  form->Sample1->OnPing(form->Sample1);
  form->Sample1->Click();
  // Starts at a value other than caHide, so the check shows that the handler wrote through the
  // reference.
  TCloseAction action = caFree;
  form->OnClose(form, action);
  EXPECT_EQ(action, caHide);
  EXPECT_EQ(form->calls,
            (std::vector<std::string>{"FormShow", "Ping Sample1", "Ping Sample1", "FormClose"}));
}

TEST_F(StreamingTest, ASubclassUsesTheHandlersAndFieldsOfItsRegisteredAncestor) {
  // The root is of the derived class, yet FormShow and the field Sample1 must still be found.
  auto* form = new TSampleFormChild(Application);
  ReadFormDescription(form,
                      "object F: TSampleFormChild\n  OnShow = FormShow\n"
                      "  object Sample1: TSample\n  end\nend\n",
                      "CHILD");
  form->OnShow(form);
  EXPECT_EQ(form->calls, (std::vector<std::string>{"FormShow"}));
  EXPECT_NE(form->Sample1, nullptr);
}

TEST_F(StreamingTest, ComponentsAreLoadingWhileReadAndLoadedAfterwards) {
  auto* form = new TSampleForm(Application);
  ReadFormDescription(form,
                      "object F: TSampleForm\n  object Sample1: TSample\n    Count = 1\n"
                      "    Buddy = Later\n  end\n"
                      "  object Later: TSample\n  end\nend\n",
                      "LOADED");
  auto* later = static_cast<TSample*>(form->FindComponent("Later"));
  // The reference to a component further down was resolved after everything was read.
  EXPECT_EQ(form->Sample1->Buddy(), later);
  EXPECT_TRUE(form->Sample1->loadingSeenBySetter);  // setters run while csLoading is set
  // Exactly one Loaded call per component, also for the one that is only referred to before its
  // description.
  EXPECT_EQ(form->Sample1->loadedCalls, 1);
  EXPECT_EQ(later->loadedCalls, 1);
  // The casts give both list elements one type, which the braced list needs.
  for (TComponent* c : {static_cast<TComponent*>(form), static_cast<TComponent*>(later)})
    EXPECT_FALSE(c->ComponentState().Contains(csLoading));
  EXPECT_EQ(form->Name(), "F");
  EXPECT_EQ(later->Parent(), form);
}

TEST_F(StreamingTest, NestedControlsGetTheirEnclosingControlAsParent) {
  auto* form = new TSampleForm(Application);
  ReadFormDescription(form,
                      "object F: TSampleForm\n  object Outer: TSample\n    object Inner: TSample\n"
                      "      Left = 3\n    end\n  end\nend\n",
                      "NESTED");
  auto* outer = static_cast<TSample*>(form->FindComponent("Outer"));
  auto* inner = static_cast<TSample*>(form->FindComponent("Inner"));
  // The owner is the root however deep the nesting, which is why the form's FindComponent finds
  // Inner; only the parent follows the nesting.
  EXPECT_EQ(inner->Owner(), form);
  EXPECT_EQ(inner->Parent(), outer);
  AnsiString text = WriteComponentDescription(form);
  // A control's own properties come before its nested objects, and each level is indented by two
  // more spaces.
  EXPECT_NE(text.find("    TabOrder = 0\n    object Inner: TSample\n      Left = 3\n"),
            AnsiString::npos)
      << text;
}

TEST_F(StreamingTest, CreateFormBuildsAFormFromTheResourceOfItsClass) {
  TResourceForm* form = nullptr;
  // The type of the pointer selects the class, and the pointer is set to the new form.
  Application->CreateForm(form);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Name(), "ResourceForm");
  EXPECT_EQ(form->Caption(), "From a resource");
  ASSERT_NE(form->Sample1, nullptr);
  EXPECT_EQ(form->Sample1->Count(), 7);
  // The first form made by CreateForm becomes the main form.
  EXPECT_EQ(Application->MainForm(), form);
  // Reading once only: the loader of CreateForm sees that the constructor read it.
  EXPECT_EQ(form->ComponentCount(), 1);
  form->Show();
  Application->ProcessMessages();
  EXPECT_EQ(form->shows, 1);
}

TEST_F(StreamingTest, AFormDescribedVisibleShowsOnceItIsWhole) {
  auto* form = new TSampleForm(Application);
  // With -1 a handler that never ran can be told from one that ran on an empty form.
  int partsWhenShown = -1;
  form->OnShow = [&](TObject*) { partsWhenShown = form->ComponentCount(); };
  ReadFormDescription(form,
                      "object F: TSampleForm\n  Visible = True\n  object A: TSample\n  end\n"
                      "  object B: TSample\n  end\nend\n",
                      "VISIBLE");
  EXPECT_TRUE(form->Visible());
  // Visible comes first in the text, yet OnShow must find both A and B in place.
  EXPECT_EQ(partsWhenShown, 2);
}

TEST_F(StreamingTest, MissingResourceIsReported) {
  // No resource exists for TSampleForm. The form belongs to Application, so the throw does not
  // leave it without an owner.
  EXPECT_THROW(ReadFormResource(new TSampleForm(Application)), EResNotFound);
}

TEST_F(StreamingTest, TabOrdersAreSetOnceAllSiblingsExist) {
  auto* form = new TSampleForm(Application);
  // Applied while reading, TabOrder = 2 would ask for the third place when A is still the only
  // child. Set at the end, the order becomes C, B, A.
  ReadFormDescription(form,
                      "object F: TSampleForm\n  object A: TSample\n    TabOrder = 2\n  end\n"
                      "  object B: TSample\n    TabOrder = 1\n  end\n"
                      "  object C: TSample\n    TabOrder = 0\n  end\nend\n",
                      "TABS");
  // The first element names its type because the list's type is deduced from it; the bare braces
  // after it then convert to that pair.
  for (auto [name, order] : {std::pair{"A", 2}, {"B", 1}, {"C", 0}})
    EXPECT_EQ(static_cast<TWinControl*>(form->FindComponent(name))->TabOrder(), order) << name;
}
