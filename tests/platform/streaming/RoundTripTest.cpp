// Reading a description with every property kind and writing it back.
#include "StreamTestClasses.h"

namespace {

// Reads a form text that uses many property kinds, checks the values, then writes the form and
// reads the result into a second one. Further tests cover what the writer leaves out, string
// quoting, and the parser's errors and nesting limit. Sample1 and Sample2 name each other as
// Buddy, so one reference points forward and one back. The text is not compared with the written
// one, because the writer has its own form for things such as the Caption joined with '+'.
const char* kEveryKind = R"(object SampleForm1: TSampleForm
  Left = 40
  Top = -12
  Width = 320
  Height = 240
  Caption = 'It'#39's a '#9'tab' + ' and more'
  Color = 4259584
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  OnClose = FormClose
  OnShow = FormShow
  object Sample1: TSample
    Left = 8
    Top = 16
    Width = 100
    Height = 30
    Cursor = crHandPoint
    Hint = 'A hint'
    Align = alTop
    Anchors = [akLeft, akRight]
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlue
    Font.Height = -19
    Font.Name = 'Arial'
    Font.Style = [fsBold, fsUnderline]
    ParentFont = False
    ShowHint = True
    TabOrder = 0
    Count = -5
    Flag = True
    Mode = taCenter
    Styles = [fsItalic]
    Label = 'caf'#233
    Shade = 33023
    Items.Strings = (
      'first'
      ''
      'third line')
    Buddy = Sample2
    OnPing = Ping
  end
  object Sample2: TSample
    Left = 8
    Top = 60
    Width = 40
    Height = 40
    Constraints.MinWidth = 20
    DragMode = dmAutomatic
    TabOrder = 1
    Shade = clRed
    Buddy = Sample1
  end
  object Indexer1: TIndexer
    Tag = 3
    StartIndex = 2
    EndIndex = 5
  end
end
)";

}  // namespace

// A small bitmap's Data: its size, then the BMP file.
AnsiString GlyphData() {
  TBitmap b(3, 2);
  b.Canvas()->SetPixel(1, 1, clRed);
  auto file = b.SaveToBytes();
  static const char* hex = "0123456789ABCDEF";
  AnsiString s;
  for (int i = 0; i < 4; ++i)
    file.insert(file.begin() + i, static_cast<std::uint8_t>(file.size() >> (8 * i)));
  // Each byte becomes two digits, high half first, so 255 gives FF. The braces build a string of
  // two characters; parentheses would mean a count and a fill character.
  for (auto byte : file) s += AnsiString{hex[byte >> 4], hex[byte & 15]};
  return s;
}

TEST_F(StreamingTest, EveryPropertyKindSurvivesWriteAndRead) {
  AnsiString text = kEveryKind;
  // The first match lies inside Sample1, so the glyph is inserted among that control's properties.
  // It is built at run time because its bytes come from TBitmap.
  size_t at = text.find("    OnPing = Ping");
  text.insert(at, "    Glyph.Data = {\n      " + GlyphData() + "}\n");

  auto* form = new TSampleForm(Application);
  ReadFormDescription(form, text, "EVERYKIND");
  ASSERT_NE(form->Sample1, nullptr);
  TSample* s1 = form->Sample1;
  auto* s2 = static_cast<TSample*>(form->FindComponent("Sample2"));
  // Codes outside the quotes stand for single characters: #39 is the apostrophe, #9 the tab, and
  // '+' joins the two pieces.
  EXPECT_EQ(form->Caption(), "It's a \ttab and more");
  EXPECT_EQ(form->Position(), poScreenCenter);
  EXPECT_EQ(s1->Count(), -5);
  EXPECT_TRUE(s1->Flag());
  EXPECT_EQ(s1->Mode(), taCenter);
  EXPECT_EQ(s1->Styles(), TFontStyles{fsItalic});
  // #233 is the single byte E9.
  EXPECT_EQ(s1->Label(), "caf\xE9");
  EXPECT_EQ(s1->Shade(), 33023);
  EXPECT_EQ(s1->Items()->Text(), "first\r\n\r\nthird line\r\n");
  EXPECT_EQ(s1->Buddy(), s2);
  EXPECT_EQ(s2->Buddy(), s1);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(s1->Font()->Style(), (TFontStyles{fsBold, fsUnderline}));
  EXPECT_EQ(s1->Cursor(), crHandPoint);
  EXPECT_EQ(s1->Parent(), form);
  EXPECT_EQ(s1->Glyph()->Width(), 3);
  EXPECT_EQ(s1->Glyph()->Canvas()->Pixels(1, 1), clRed);
  EXPECT_EQ(s2->Shade(), clRed);
  EXPECT_EQ(s2->Constraints()->MinWidth(), 20);

  AnsiString written = WriteComponentDescription(form);
  auto* again = new TSampleForm(Application);
  ReadFormDescription(again, written, "WRITTEN");
  // A second write must repeat the first exactly, so nothing is lost or altered by reading the
  // writer's own output.
  EXPECT_EQ(WriteComponentDescription(again), written);
  // Only what differs from the defaults is written.
  EXPECT_EQ(written.find("Flag = False"), AnsiString::npos);
  EXPECT_EQ(written.find("Mode = taLeftJustify"), AnsiString::npos);
  EXPECT_NE(written.find("    Glyph.Data = {\n"), AnsiString::npos);
  // An empty style is still written, unlike Flag and Mode at their defaults.
  EXPECT_NE(written.find("  Font.Style = []\n"), AnsiString::npos);
  EXPECT_NE(written.find("    Shade = clRed\n"), AnsiString::npos);
  EXPECT_NE(written.find("  OnShow = FormShow\n"), AnsiString::npos);
}

TEST_F(StreamingTest, WriterLeavesOutDefaultsAndFailedStoredTests) {
  auto* form = new TSampleForm(Application);
  form->SetName("F");
  auto* s = new TSample(form);
  s->SetName("S");
  s->SetParent(form);
  s->SetBounds(1, 2, 3, 4);
  s->SetLabel("hidden");        // IsLabelStored says no
  s->OnPing = [](TObject*) {};  // not bound by name: nothing to write
  AnsiString text = WriteComponentDescription(form);
  EXPECT_EQ(text.find("Label"), AnsiString::npos);
  EXPECT_EQ(text.find("OnPing"), AnsiString::npos);
  // Caption was never set here; the expected 'S' is the control's name.
  EXPECT_NE(text.find("  object S: TSample\n    Left = 1\n    Top = 2\n    Width = 3\n"
                      "    Height = 4\n    Caption = 'S'\n    TabOrder = 0\n  end\nend\n"),
            AnsiString::npos)
      << text;
}

TEST(DescriptionStrings, QuotingTable) {
  // An apostrophe is doubled, while control characters and bytes above 127 stand outside the
  // quotes as decimal codes. The explicit length 3 keeps the text from ending at its zero byte.
  // "\x01" and "a" are separate literals because the a would otherwise be read as another hex
  // digit.
  struct Case {
    AnsiString in, out;
  } cases[] = {
      {"", "''"},
      {"plain", "'plain'"},
      {"It's", "'It''s'"},
      {"\x01"
       "a",
       "#1'a'"},
      {"a\r\nb", "'a'#13#10'b'"},
      {AnsiString("x\0y", 3), "'x'#0'y'"},
      {"\xFC", "#252"},
  };
  for (const Case& c : cases) EXPECT_EQ(QuoteDescriptionString(c.in), c.out) << c.out;
}

TEST(DescriptionSyntax, TheDemoDescriptionsParse) {
  // The count covers direct children of the root, not components nested deeper.
  struct {
    const char* file;
    size_t parts;
  } forms[] = {{"app/Unit1.dfm", 9}, {"app/Unit2.dfm", 5}};
  for (auto [file, parts] : forms) {
    TStringList lines;
    lines.LoadFromFile(AnsiString(TREVALO_SOURCE_DIR) + "/" + file);
    // Parsing only builds a tree of names and values, so it creates no components.
    TDescObject root = ParseDescription(lines.Text(), file);
    EXPECT_EQ(root.Children.size(), parts) << file;
    EXPECT_EQ(root.Children.back().ClassName, "TTrevalo");
  }
}

TEST(DescriptionSyntax, SyntaxErrorsSayWhatWasExpectedWhere) {
  // Positions count from 1. In "  Left 3" the name fills columns 3 to 6, so the 3 found in place
  // of '=' is at 8. An unclosed list and an odd number of digits are reported at the opening
  // bracket, a wrong digit at the digit itself.
  struct Case {
    const char* text;
    const char* what;
    int line, column;
  } cases[] = {
      {"", "'object' expected", 1, 1},
      {"object F: TF\n  Left 3\nend\n", "'=' expected", 2, 8},
      {"object F: TF\n  Left = ]\nend\n", "property value expected", 2, 10},
      {"object F: TF\n  S = [a b]\nend\n", "',' or ']' expected", 2, 10},
      {"object F: TF\n  D = { 0A1 }\nend\n", "even number of hexadecimal digits expected", 2, 7},
      {"object F: TF\n  D = { 0G }\nend\n", "hexadecimal digit expected", 2, 10},
      {"object F: TF\n  L = ( 'a'\nend\n", "')' expected to close the list", 2, 7},
      {"object F: TF\n  C = 'a' + 3\nend\n", "string expected after '+'", 2, 13},
      {"object F: TF\n  C = #\nend\n", "character code expected after '#'", 2, 7},
      {"object F: TF\nend\nend\n", "end of description expected", 3, 1},
      {"object F: TF\n  Left = 12abc\nend\n", "integer expected", 2, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (auto e = ExpectThrows<EReadError>([&] { ParseDescription(c.text, "SYNTAX"); })) {
      // What holds the bare reason, so it can be compared whole; the position is checked
      // separately.
      EXPECT_EQ(e->What(), c.what);
      EXPECT_EQ(e->Line(), c.line);
      EXPECT_EQ(e->Column(), c.column);
    }
  }
}

TEST(DescriptionSyntax, DeepNestingIsAnErrorNotACrash) {
  // Objects and lists nest separately, so each is tried a thousand levels deep. A parser that
  // calls itself once per level could exhaust the stack, so it must stop with EReadError.
  AnsiString text;
  for (int i = 0; i < 1000; ++i) text += "object A: TA\n";
  EXPECT_THROW(ParseDescription(text, "DEEP"), EReadError);
  AnsiString lists = "object A: TA\n  L = " + AnsiString(1000, '(');
  EXPECT_THROW(ParseDescription(lists, "DEEP"), EReadError);
}
