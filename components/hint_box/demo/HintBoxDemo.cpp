/*
 * Builds a page of four captioned hint boxes, three sharing one table of lines and a wide one
 * below with its own. AddBox turns a table into a string list and gives it to a new box, and
 * BuildHintBoxDemo then changes the settings in which a box differs. Page is passed as owner and
 * set as parent of every box and caption, so nothing here deletes them.
 */
#include "components/hint_box/demo/HintBoxDemo.h"

#include "components/hint_box/HintBox.h"
#include "platform/stdctrls/TLabel.h"

namespace {

// One source of markup for all three boxes.
const char* const DemoLines[] = {
    "<H4><B>HTML hint box</B>",
    "<H1>H1 <H2>H2 <H3>H3 <H4>H4 <H5>H5",
    "<B>bold</B> <I>italic</I> <U>underline</U> <S>strike</S>",
    "<RED>red <GREEN>green <BLUE>blue <PURPLE>purple",
    "<TEAL>teal, <33023>33023 <8388736>8388736",
    "<FONT Courier New><NAVY>a Courier New face",
    "<FONT Arial><BLACK>back to Arial",
    "<CENTER>a centred line",
    "<RIGHT>a right-aligned line",
    "<LEFT>left again<BR>after a line break",
    "<BGCOLOR 13499135>",
};

// More of the language, for the wide box below the others.
const char* const MoreLines[] = {
    "<B>More of the tag language</B>",
    "Tags the box does not know stay text: <BLINK>, a lone < and a > too; <b>case</b> <i>does not "
    "matter</i>.",
    "<H2>A size lasts to the end of its line, <H5>and the line advances by the last one.",
    "<MAROON>Colours <FONT Courier New>and faces carry on to the following lines,",
    "<CENTER>an alignment to the end of its source line.<BR><GRAY><I>A line of tags alone takes "
    "no room:",
    "<OLIVE><U>",
    "<RIGHT>the tags above made this line olive and underlined.",
};

// N is deduced from the table, so lines can be added to either table without keeping a count.
template <size_t N>
THTMLHintBox* AddBox(TWinControl* Page, const TRect& Bounds, const char* const (&Lines)[N]) {
  auto* box = new THTMLHintBox(Page);
  box->SetParent(Page);
  TStringList lines;
  for (const char* line : Lines) lines.Add(line);
  box->SetLines(&lines);
  box->SetShadowSize(4);
  box->SetBoundsRect(Bounds);
  return box;
}

void AddCaption(TWinControl* Page, int Left, int Top, const AnsiString& Text) {
  auto* label = new TLabel(Page);
  label->SetParent(Page);
  label->SetLeft(Left);
  label->SetTop(Top);
  label->SetCaption(Text);
}

}  // namespace

void BuildHintBoxDemo(TWinControl* Page) {
  // The upper boxes end at 36 + 224 = 260 and the grown one at 36 + 294 = 330, which leaves room
  // for the caption at 348.
  constexpr int top = 36;
  AddCaption(Page, 12, 14, "Formatted");
  AddBox(Page, Bounds(12, top, 204, 224), DemoLines);

  AddCaption(Page, 228, 14, "HTMLFormatting off");
  THTMLHintBox* plain = AddBox(Page, Bounds(228, top, 204, 224), DemoLines);
  plain->SetHTMLFormatting(false);

  // Laid out at the size of the others, then grown by 31 %: shadow, margins and text follow.
  AddCaption(Page, 444, 14, "Stretched copy (FixToStretch)");
  THTMLHintBox* stretched = AddBox(Page, Bounds(444, top, 204, 224), DemoLines);
  // Must stand between the two sizes, since the growth is measured from the first: 268 / 204 and
  // 294 / 224 are both about 1.31, so the proportions hardly change.
  stretched->FixToStretch(true);
  stretched->SetBoundsRect(Bounds(444, top, 268, 294));

  AddCaption(Page, 12, 348, "The tag language");
  // Ends at 366 + 142 = 508, inside the page's height of 520.
  AddBox(Page, Bounds(12, 366, 700, 142), MoreLines);
}
