// Every integer property of the stock controls and of the form, read from a description with
// the extremes of a stored 32-bit integer, then shown, painted, clicked and typed at. Nothing
// may be undefined (the sanitizer build turns any overflow into a failure); a value is either
// taken (sizes clamped to the control bound) or refused with an error at its line and column.
#include <climits>

#include "platform/controls/TControl.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/Streaming.h"
#include "tests/support/TestHost.h"

namespace {

constexpr const char* kStockClasses[] = {"TLabel", "TButton",  "TBitBtn",      "TEdit",
                                         "TMemo",  "TListBox", "TScrollBar",   "TUpDown",
                                         "TPanel", "TImage",   "TSpeedButton", "TForm"};

// The integer properties of a class, nested ones (Font.Height, Constraints.MinWidth) included.
std::vector<AnsiString> IntegerPaths(const AnsiString& ClassName, const AnsiString& Prefix = "") {
  std::vector<AnsiString> paths;
  const TClassInfo* cls = FindClassInfo(ClassName);
  if (cls == nullptr) return paths;
  for (const TPropInfo* p : PublishedProperties(*cls)) {
    if (p->Kind == TPropKind::Integer) paths.push_back(Prefix + p->Name);
    if (p->Kind == TPropKind::Class && Prefix.empty()) {
      for (const AnsiString& nested : IntegerPaths(p->ObjectClass, p->Name + "."))
        paths.push_back(nested);
    }
  }
  return paths;
}

// A form with one probe control, or the form itself as the probe; the value is on line 7.
AnsiString Description(const AnsiString& ClassName, const AnsiString& Path, long long Value) {
  const AnsiString line = "  " + Path + " = " + IntToStr(Value) + "\n";
  const AnsiString form = "object Form1: TForm\n  Left = 100\n  Top = 100\n  Width = 300\n";
  if (ClassName == "TForm") return form + "  Height = 200\n" + "  Caption = 'x'\n" + line + "end\n";
  return form + "  Height = 200\n" + "object Probe: " + ClassName + "\n" + line + "end\nend\n";
}

class ExtremeValuesTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    RegisterStdCtrlsClasses();
  }

  // Shows the form and works the probe: a click in its middle, keys, a resize of the form.
  void Exercise(TForm* Form, TControl* Probe) {
    Form->Show();
    Pump();
    const TPoint middle{Probe->Width() / 2, Probe->Height() / 2};
    if (Probe != Form) Click(Probe, std::min(middle.x, 50), std::min(middle.y, 50));
    Key(VK_RIGHT);
    Key(VK_END);
    Key(VK_NEXT);
    Form->SetBounds(Form->Left(), Form->Top(), Form->Width() + 1, Form->Height() + 1);
    Pump();
  }
};

TEST_F(ExtremeValuesTest, EveryIntegerPropertyTakesTheExtremesOfItsStoredType) {
  int read = 0;
  for (const AnsiString cls : kStockClasses) {
    const std::vector<AnsiString> paths = IntegerPaths(cls);
    ASSERT_FALSE(paths.empty()) << cls;
    for (const AnsiString& path : paths) {
      for (long long value : {(long long)INT_MAX, (long long)INT_MIN, 25000LL, -25000LL}) {
        SCOPED_TRACE(cls + "." + path + " = " + IntToStr(value));
        auto* form = new TForm(Application);
        try {
          ReadComponentDescription(form, Description(cls, path, value), "extreme", "TForm");
          ++read;
        } catch (const EReadError& e) {
          EXPECT_EQ(e.Line(), 7) << e.Message();
          delete form;
          continue;
        }
        auto* probe = cls == "TForm" ? form : dynamic_cast<TControl*>(form->FindComponent("Probe"));
        ASSERT_NE(probe, nullptr);
        for (const TControl* c : std::vector<const TControl*>{form, probe}) {
          EXPECT_LE(c->Width(), kMaxControlSize);
          EXPECT_LE(c->Height(), kMaxControlSize);
          EXPECT_GE(c->Width(), -kMaxControlSize);
          EXPECT_GE(c->Height(), -kMaxControlSize);
          EXPECT_LE(std::abs(c->Left()), kMaxControlPosition);
          EXPECT_LE(std::abs(c->Top()), kMaxControlPosition);
        }
        Exercise(form, probe);
        delete form;
        Pump();
      }
    }
  }
  EXPECT_GT(read, 0);
}

// The extremes together on one form, painted: a look picture to see that each shows sanely.
TEST_F(ExtremeValuesTest, ExtremesTogetherPaint) {
  auto* form = new TForm(Application);
  ReadComponentDescription(
      form,
      "object Form1: TForm\n  Left = 100\n  Top = 100\n  Width = 400\n"
      "  Height = 200\n  Caption = 'extremes'\n"
      "  object Panel1: TPanel\n    Left = 8\n    Top = 8\n    Width = 120\n"
      "    Height = 60\n    BorderWidth = 2147483647\n"
      "    BevelWidth = 2147483647\n    Caption = 'panel'\n  end\n"
      "  object BitBtn1: TBitBtn\n    Left = 140\n    Top = 8\n    Width = 120\n"
      "    Height = 40\n    Caption = 'margin'\n    Kind = bkOK\n"
      "    Margin = 2147483647\n    Spacing = -2147483648\n  end\n"
      "  object ScrollBar1: TScrollBar\n    Left = 8\n    Top = 80\n"
      "    Width = 250\n    Height = 17\n    Min = -2147483648\n"
      "    Max = 2147483647\n    Position = 2147483647\n  end\n"
      "  object Label1: TLabel\n    Left = 8\n    Top = 110\n"
      "    Caption = 'huge font'\n    Font.Height = -2147483648\n  end\n"
      "end\n",
      "together", "TForm");
  form->Show();
  Pump();
  SaveLook(form, "together");
  delete form;
}

// A size beyond the bound is clamped, so such a description still loads, and a form of that
// size shows without allocating more than the bound allows.
TEST_F(ExtremeValuesTest, SizesBeyondTheBoundAreClampedToIt) {
  auto* form = new TForm(Application);
  ReadComponentDescription(form,
                           "object Form1: TForm\n  Width = 25000\n  Height = 300\n"
                           "  object Panel1: TPanel\n    Left = -5000000\n    Width = 99999\n"
                           "    Height = 25000\n  end\nend\n",
                           "clamped", "TForm");
  EXPECT_EQ(form->Width(), kMaxControlSize);
  EXPECT_EQ(form->Height(), 300);
  auto* panel = dynamic_cast<TControl*>(form->FindComponent("Panel1"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Left(), -kMaxControlPosition);
  EXPECT_EQ(panel->Width(), kMaxControlSize);
  EXPECT_EQ(panel->Height(), kMaxControlSize);
  form->Show();
  Pump();
  delete form;
}

}  // namespace
