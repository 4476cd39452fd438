// The stock controls read from and written to form descriptions: the parts of the demo's two
// forms come out with their settings, and writing them back gives the same description.
#include "platform/stdctrls/StdCtrls.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/Streaming.h"
#include "tests/support/TestHost.h"

namespace {

// Some parts are chosen for what the reader must work out: Label6 names Memo1 before it is
// declared, Label5 has a width that its alignment overrides, BitBtn1 has a kind but no caption,
// and the memo text holds a quote written as #39 and an empty line.
constexpr const char* kDescription = R"(object Form1: TForm
  Left = 200
  Top = 219
  Width = 670
  Height = 407
  Caption = 'Trevalo form'
  object Label1: TLabel
    Left = 256
    Top = 168
    Width = 12
    Height = 24
    Caption = '0'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Label5: TLabel
    Left = 0
    Top = 0
    Width = 638
    Height = 29
    Align = alTop
    Alignment = taCenter
    Caption = 'Advertisement for Quendra'
  end
  object Label6: TLabel
    Left = 32
    Top = 120
    Width = 30
    Height = 13
    Caption = '&Notes'
    FocusControl = Memo1
  end
  object Button1: TButton
    Left = 32
    Top = 152
    Width = 185
    Height = 57
    Caption = 'Show window with typ'
    TabOrder = 0
  end
  object UpDown2: TUpDown
    Left = 280
    Top = 232
    Width = 33
    Height = 49
    Min = 5
    Max = 200
    Increment = 5
    Position = 100
    TabOrder = 3
    Wrap = False
  end
  object Memo1: TMemo
    Left = 32
    Top = 8
    Width = 577
    Height = 105
    Lines.Strings = (
      'It'#39's so easy to use,'
      ''
      'The best, all is free, even source.')
    ReadOnly = True
    TabOrder = 2
  end
  object BitBtn1: TBitBtn
    Left = 16
    Top = 344
    Width = 145
    Height = 41
    TabOrder = 0
    Kind = bkClose
  end
  object PopupMenu1: TPopupMenu
    Alignment = paRight
    object Copy1: TMenuItem
      Caption = 'Copy'
    end
  end
end
)";

class DescriptionTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // The description names its classes as text, so they have to be registered before it is read.
    RegisterStdCtrlsClasses();
    root = new TForm(Application);
    ReadComponentDescription(root, kDescription, "test", "TForm");
  }
  template <class T>
  T* Find(const char* name) {
    // The cast gives null for a missing name and for a part of another class alike, so the null
    // checks in the tests cover both.
    return dynamic_cast<T*>(root->FindComponent(name));
  }
  TForm* root = nullptr;
};

TEST_F(DescriptionTest, PartsComeOutWithTheirSettings) {
  auto* label = Find<TLabel>("Label1");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Caption(), "0");
  EXPECT_EQ(label->Font()->Height(), -19);
  // The description does not mention AutoSize, so this is the default, which reading the size must
  // not switch off.
  EXPECT_TRUE(label->AutoSize());
  auto* top = Find<TLabel>("Label5");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->Alignment(), taCenter);
  // alTop stretches the label over the form, so its width is compared with the client width and
  // not with the 638 in the description.
  EXPECT_EQ(top->Width(), root->ClientWidth());
  // A reference to a part further down the description.
  auto* notes = Find<TLabel>("Label6");
  ASSERT_NE(notes, nullptr);
  // Memo1 does not exist yet when this reference is read, so it can be joined up only once the
  // memo has been made.
  EXPECT_EQ(notes->FocusControl(), Find<TMemo>("Memo1"));
  auto* ud = Find<TUpDown>("UpDown2");
  ASSERT_NE(ud, nullptr);
  EXPECT_EQ(ud->Min(), 5);
  EXPECT_EQ(ud->Max(), 200);
  EXPECT_EQ(ud->Increment(), 5);
  EXPECT_EQ(ud->Position(), 100);
  auto* memo = Find<TMemo>("Memo1");
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->ReadOnly());
  ASSERT_EQ(memo->Lines()->Count(), 3);
  EXPECT_EQ(memo->Lines()->Strings(0), "It's so easy to use,");
  // The empty string is a line of its own, which makes the count three and not two.
  EXPECT_EQ(memo->Lines()->Strings(1), "");
  auto* close = Find<TBitBtn>("BitBtn1");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->Kind(), bkClose);
  // Only Kind is in the description; the caption follows from it.
  EXPECT_EQ(close->Caption(), "&Close");
  auto* menu = Find<TPopupMenu>("PopupMenu1");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->Items()->Count(), 1);
  EXPECT_EQ(menu->Items()->Items(0)->Caption(), "Copy");
  EXPECT_EQ(menu->Alignment(), paRight);
}

TEST_F(DescriptionTest, WritingBackReadsTheSame) {
  const DescriptionRoundTrip trip = RoundTrip(root);
  // Comparing whole texts catches a written setting that changes on the way without a check for
  // each property.
  EXPECT_EQ(trip.CopyText, trip.Text);
  EXPECT_EQ(trip.Text.find("Glyph"), AnsiString::npos);  // the stock glyph is not written
}

}  // namespace
