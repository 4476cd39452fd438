/*
 * Builds a gallery page of five date/time editors above a label that reports their changes.
 * AddEditor lays out one row, and BuildEditTimeDemo then gives each editor its own format,
 * stepping and size settings. All five receive the same fixed moment, so what differs on the page
 * comes from those settings. The change handlers are attached last and share the one label.
 */
#include "components/date_time_editor/demo/EditTimeDemo.h"

#include "components/date_time_editor/EditTime.h"
#include "platform/stdctrls/TLabel.h"

namespace {

constexpr int kCaptionLeft = 16;
constexpr int kEditorLeft = 340;
constexpr int kRowHeight = 64;

// A row: what the editor shows off on the left (two lines), the editor on the right.
TEditTime* AddEditor(TWinControl* Page, int Row, int Width, const AnsiString& Title,
                     const AnsiString& Detail) {
  // Row 2, for example, has its title at 24 + 2 * 64 = 152, its detail at 169 and its editor at
  // 154.
  const int top = 24 + Row * kRowHeight;
  NewLabel(Page, kCaptionLeft, top, Title)->Font()->SetStyle({fsBold});
  NewLabel(Page, kCaptionLeft, top + 17, Detail);
  auto* editor = new TEditTime(Page);
  editor->SetParent(Page);
  editor->SetLeft(kEditorLeft);
  editor->SetTop(top + 2);
  editor->SetWidth(Width);
  return editor;
}

}  // namespace

void BuildEditTimeDemo(TWinControl* Page) {
  const TDateTime moment = EncodeDate(2004, 3, 15) + EncodeTime(14, 5, 30, 0);

  TEditTime* plain = AddEditor(Page, 0, 200, "Default format (ddddd t)",
                               "Click a word, then spin it or press up, down, + or -");
  plain->SetDateTime(moment);

  TEditTime* names = AddEditor(Page, 1, 300, "Weekday and month names",
                               "dddd, d. mmmm yyyy: the names step day and month");
  names->SetFormat("dddd, d. mmmm yyyy");
  names->SetDateTime(moment);

  // The limit lies months after the shared moment, so the editor starts below it and has room to
  // step up.
  const TDateTime limit = EncodeDate(2004, 12, 31) + EncodeTime(18, 0, 0, 0);
  TEditTime* fields = AddEditor(
      Page, 2, 200, "Field by field, with seconds",
      "No carries (ChangeNext off), at most " + FormatDateTime("dd.mm.yyyy hh:nn", limit));
  fields->SetFormat("dd.mm.yyyy hh:nn:ss");
  fields->SetChangeNext(false);
  fields->SetDateTime(moment);
  fields->SetMaxDateTime(limit);

  TEditTime* quarters = AddEditor(Page, 3, 200, "Quarter hours, no now button",
                                  "StartQuarterHour: 14:05:30 starts at 14:00");
  quarters->SetFormat("ddddd hh:nn");
  quarters->SetBtnNow(false);
  quarters->SetMinuteStep(15);
  quarters->SetChangeTyp(CH_MINUTE);
  quarters->SetStartQuarterHour(true);
  quarters->SetDateTime(moment);

  TEditTime* large = AddEditor(Page, 4, 300, "A larger font, the 12-hour clock",
                               "d mmm yyyy, h:nn am/pm in 12-point Arial");
  TFont font;
  font.SetName("Arial");
  font.SetSize(12);
  large->SetFont(&font);
  // The order matters here: the height is read from the inner edit after the larger font is set,
  // and the button width from the height just assigned.
  large->SetHeight(large->Edit1->Height());
  large->SetBtnNowWidth(large->Height());
  large->SetSpinWidth(19);
  large->SetFormat("d mmm yyyy, h:nn am/pm");
  large->SetDateTime(moment);

  NewLabel(Page, kCaptionLeft, 24 + 5 * kRowHeight + 8, "OnChange")->Font()->SetStyle({fsBold});
  TLabel* changes = NewLabel(Page, kCaptionLeft, 24 + 5 * kRowHeight + 25,
                             "Step an editor: its new value shows here.");
  const struct {
    TEditTime* Editor;
    const char* Name;
  } editors[] = {{plain, "Default format"},
                 {names, "Names"},
                 {fields, "Field by field"},
                 {quarters, "Quarter hours"},
                 {large, "Larger font"}};
  for (const auto& e : editors) {
    TEditTime* editor = e.Editor;
    const AnsiString name = e.Name;
    // Captured by value, because the array and the loop's locals are gone when the event fires.
    // The label and editor are captured as pointers, so both must still exist then.
    editor->OnChange = [changes, editor, name](TObject*) {
      changes->SetCaption(name + ": " +
                          FormatDateTime("dddd d mmmm yyyy, hh:nn:ss", editor->DateTime()));
    };
  }
}
