#include "components/hint_box/HintBox.h"

#include <algorithm>

#include "components/hint_box/HintMarkup.h"
#include "platform/controls/ControlsRegistration.h"
#include "platform/graphics/GraphicsRegistration.h"
#include "platform/graphics/TBitmap.h"
#include "platform/streaming/Published.h"

namespace {

// Left margin of the lines, before scaling.
constexpr int LineMargin = 4;

// Paint's state for the length of one paint, put back on every way out: the drawing canvas it
// replaced with the image's and the flag that makes it non-reentrant.
class TPaintGuard {
 public:
  TPaintGuard(bool& Painting, TCanvas*& DrawCanvas)
      : FPainting(Painting), FDrawCanvas(DrawCanvas), FSaved(DrawCanvas) {
    FPainting = true;
  }
  ~TPaintGuard() {
    Restore();
    FPainting = false;
  }
  TPaintGuard(const TPaintGuard&) = delete;
  TPaintGuard& operator=(const TPaintGuard&) = delete;
  void Restore() { FDrawCanvas = FSaved; }

 private:
  bool& FPainting;
  TCanvas*& FDrawCanvas;
  TCanvas* FSaved;
};

// Cuts a plain line into rows no wider than Usable, breaking at the last blank that fits (the
// blank is dropped) or, without one, before the character that overflows; a character wider
// than the row takes a row of its own. Row(text, overflows) is called for every full row and
// returns false to stop; the rest of the line is returned.
template <class TMeasure, class TRowFn>
AnsiString WrapRows(const AnsiString& Line, int Usable, TMeasure&& Measure, TRowFn&& Row) {
  size_t start = 0;
  size_t blank = AnsiString::npos;
  size_t i = 0;
  while (i < Line.size()) {
    const int width = Measure(Line.substr(start, i - start + 1));
    if (Line[i] == ' ') blank = i;
    if (width <= Usable) {
      ++i;
      continue;
    }
    // Without a blank, a character wider than the whole row takes a row of its own.
    const bool alone = blank == AnsiString::npos && i == start;
    const size_t end = alone ? i + 1 : blank != AnsiString::npos ? blank : i;
    const size_t next = blank != AnsiString::npos ? blank + 1 : end;
    if (!Row(Line.substr(start, end - start), alone)) return {};
    start = i = next;
    blank = AnsiString::npos;
  }
  return Line.substr(start);
}

}  // namespace

THTMLHintBox::THTMLHintBox(TComponent* AOwner) : TGraphicControl(AOwner) {
  FBoxColor = clInfoBk;
  FShadowColor = RGB(128, 128, 128);
  FShadowSize = 0;
  FHTMLFormatting = true;
  SetBounds(Left(), Top(), 200, 200);
  Font()->SetSize(8);
  FLines = std::make_unique<TStringList>();
  FStretch = false;
  FScaleX = FScaleY = 1.0;
  FPainting = false;
  FDrawCanvas = nullptr;
  Canvas()->Font->SetName("Arial");
  FMarkupBackColor = FBoxColor;
  FRefWidth = Width();
  FRefHeight = Height();
}

THTMLHintBox::~THTMLHintBox() = default;

// --- the tag language ---------------------------------------------------------------------

int THTMLHintBox::FindNext(const AnsiString& Text, const AnsiString& Pattern, int From) {
  return hint_markup::FindNext(Text, Pattern, From);
}

bool THTMLHintBox::isTag(AnsiString& Tag) {
  return hint_markup::IsFormattingTag(Tag);
}

bool THTMLHintBox::OnlyContainsTags(const AnsiString& Line) {
  return hint_markup::OnlyContainsTags(Line);
}

void THTMLHintBox::EnsureDisplayLines() {
  if (!FDisplayLines) FDisplayLines = std::make_unique<TStringList>();
  if (!FLineAlignments) FLineAlignments = std::make_unique<std::vector<int>>();
}

void THTMLHintBox::Parse() {
  EnsureDisplayLines();
  FDisplayLines->Clear();
  FLineAlignments->clear();
  for (int i = 0; i < FLines->Count(); ++i) ParseLine(FLines->Strings(i));
}

void THTMLHintBox::ParseLine(const AnsiString& Line) {
  EnsureDisplayLines();
  hint_markup::ForEachDisplayLine(Line, [this](std::string_view Text, int Alignment) {
    FDisplayLines->Add(AnsiString(Text));
    FLineAlignments->push_back(Alignment);
  });
}

// --- runs ---------------------------------------------------------------------------------

TCanvas* THTMLHintBox::DrawCanvas() {
  return FDrawCanvas != nullptr ? FDrawCanvas : Canvas();
}

hint_runs::THintRunContext THTMLHintBox::RunContext() {
  return {DrawCanvas(), FMarkupBackColor, FCurrentAlignment, FStretch, FRefWidth,      FRefHeight,
          FScaleX,      FScaleY,          Width(),           Height(), Font()->Size(), OnDrawRun};
}

TSize THTMLHintBox::TextExtentEx(const AnsiString& Line) {
  return hint_runs::TextExtentEx(RunContext(), Line);
}

void THTMLHintBox::TextOutEx(int X, int Y, const AnsiString& Line) {
  hint_runs::TextOutEx(RunContext(), X, Y, Line);
}

void THTMLHintBox::GebeTextAus(int X, int Y, const AnsiString& Text) {
  hint_runs::GebeTextAus(RunContext(), X, Y, Text);
}

// --- painting -----------------------------------------------------------------------------

void THTMLHintBox::Paint() {
  if (FPainting) return;
  TPaintGuard guard(FPainting, FDrawCanvas);
  TBitmap image(ClientWidth(), ClientHeight());
  TCanvas* canvas = image.Canvas();
  TFont initialFont;
  initialFont.Assign(canvas->Font);
  FDrawCanvas = canvas;
  auto drawPass = [this] { FHTMLFormatting ? DrawBoxEx() : DrawBox(); };
  drawPass();
  if (FMarkupBackColor != FBoxColor) {
    SetColor(FMarkupBackColor);  // its repaint returns at once
    // The second pass starts from the image's initial font like the first, so that the first
    // paint of a text gives the same pixels as every later one.
    canvas->Font->Assign(&initialFont);
    drawPass();
  }
  guard.Restore();
  if (FDrawCanvas != nullptr || Visible()) DrawCanvas()->Draw(0, 0, &image);
}

void THTMLHintBox::Update() {
  if (FHTMLFormatting) Parse();
  Paint();
}

int THTMLHintBox::DrawFrame(bool Formatted) {
  TCanvas* c = DrawCanvas();
  const TRect r(0, 0, Width(), Height());
  c->Brush->SetStyle(bsSolid);
  int s = FShadowSize;
  if (Formatted && FStretch && FRefWidth != 0)
    s = Trunc(static_cast<double>(FShadowSize) / FRefWidth * Width());
  c->Brush->SetColor(FShadowColor);
  c->FillRect(TRect(s, s, r.Right, r.Bottom));
  // The corner squares of side s at the top right and bottom left keep what the canvas had.
  c->Brush->SetColor(FBoxColor);
  c->Rectangle(0, 0, r.Right - s, r.Bottom - s);
  c->Font->SetColor(Font()->Color());
  return s;
}

void THTMLHintBox::DrawBoxEx() {
  if (!FDisplayLines) Parse();
  const int s = DrawFrame(true);
  if (FDisplayLines->Count() == 0) return;
  try {
    DrawFormattedLines(s);
  } catch (const Exception&) {
    // A failure of the class library ends the pass; what was drawn stays.
  }
}

void THTMLHintBox::DrawFormattedLines(int Shadow) {
  TCanvas* c = DrawCanvas();
  const int left = FStretch && FRefWidth != 0
                       ? Trunc(static_cast<double>(LineMargin) / FRefWidth * Width())
                       : Trunc(LineMargin / FScaleX);
  const int right = Width() - Shadow;
  int y = 0;
  c->Font->SetStyle({});
  for (int k = 0; k < FDisplayLines->Count(); ++k) {
    const AnsiString line = FDisplayLines->Strings(k);
    const int w = TextExtentEx(line).cx;
    if (!line.empty() && OnlyContainsTags(line)) {
      // Its tags take effect for the following lines; it takes no room.
      FCurrentAlignment = hint_markup::AlignLeft;
      TextOutEx(-1, -1, line);
      continue;
    }
    if (!line.empty()) {
      const int a = (*FLineAlignments)[static_cast<size_t>(k)];
      FCurrentAlignment = a;
      if (a == hint_markup::AlignLeft) TextOutEx(left, y, line);
      const long long wide = w;  // a stretched line can be wider than an int counts
      if (a == hint_markup::AlignCenter)
        TextOutEx(hint_runs::ClampToInt((right - left - wide) / 2 + left - 4), y, line);
      if (a == hint_markup::AlignRight) TextOutEx(hint_runs::ClampToInt(right - wide - 4), y, line);
    }
    const int h = c->TextHeight("O");
    y = FStretch && FRefHeight != 0 ? Trunc(y + static_cast<double>(h) / FRefHeight * Height())
                                    : y + h;
  }
}

void THTMLHintBox::DrawBox() {
  const int s = DrawFrame(false);
  if (FLines->Count() == 0) return;
  DrawPlainLines(s);
}

void THTMLHintBox::DrawPlainLines(int Shadow) {
  TCanvas* c = DrawCanvas();
  const int left = LineMargin, top = LineMargin;
  const int right = Width() - Shadow, bottom = Height() - Shadow;
  // The shadow width is taken off the row once more.
  const int usable = right - left - Shadow;
  const int rowHeight = c->TextHeight("O");
  int row = 0;
  auto fits = [&] { return top + (row + 1) * rowHeight < bottom; };
  auto drawRow = [&](const AnsiString& Text, bool Overflows) {
    if (!fits()) return false;
    const int y = top + row * rowHeight;
    if (Overflows) {
      // A character wider than the row, clipped to the row inside the outline.
      TCanvasSaver saver(c);
      c->IntersectClipRect(TRect(left, y, std::min(left + usable, right - 1), y + rowHeight));
      c->TextOut(left, y, Text);
    } else {
      c->TextOut(left, y, Text);
    }
    ++row;
    return true;
  };
  auto measure = [c](const AnsiString& Text) { return c->TextWidth(Text); };
  for (int i = 0; i < FLines->Count(); ++i) {
    const AnsiString line = FLines->Strings(i);
    if (line.empty()) {
      ++row;
      continue;
    }
    bool stopped = false;
    const AnsiString rest = WrapRows(line, usable, measure, [&](const AnsiString& T, bool O) {
      stopped = !drawRow(T, O);
      return !stopped;
    });
    if (stopped) return;
    if (fits()) c->TextOut(left, top + row * rowHeight, rest);
    ++row;
  }
}

void THTMLHintBox::SetCanvas(TCanvas* Canvas) {
  FDrawCanvas = Canvas == TGraphicControl::Canvas() ? nullptr : Canvas;
}

void THTMLHintBox::FixToStretch(bool Stretch) {
  if (Stretch == FStretch) return;
  FStretch = Stretch;
  if (Stretch) {
    FRefWidth = Trunc(Width() * FScaleX);
    FRefHeight = Trunc(Height() * FScaleY);
    return;
  }
  // A zero size keeps its factor instead of dividing by zero.
  if (Width() != 0) FScaleX = static_cast<double>(FRefWidth) / Width();
  if (Height() != 0) FScaleY = static_cast<double>(FRefHeight) / Height();
  hint_runs::NormaliseFactor(FScaleX);
  hint_runs::NormaliseFactor(FScaleY);
}

void THTMLHintBox::wndProc(TMessage& Message) {
  if (FOldWndProc) FOldWndProc(Message);
}

// --- published ----------------------------------------------------------------------------

void THTMLHintBox::SetColor(TColor Value) {
  // An assignment is also the requested colour, so that it lasts past the next paint.
  FMarkupBackColor = Value;
  if (Value == FBoxColor) return;
  FBoxColor = Value;
  Paint();
}

void THTMLHintBox::SetShadowColor(TColor Value) {
  if (Value == FShadowColor) return;
  FShadowColor = Value;
  Paint();
}

void THTMLHintBox::SetLines(TStrings* Value) {
  FLines->Assign(Value);
  if (FHTMLFormatting) Parse();
  Paint();
}

void THTMLHintBox::SetShadowSize(int Value) {
  if (Value == FShadowSize || Value < 0) return;
  // A stored Width and Height, read before, already include the shadow.
  if (ComponentState().Contains(csLoading)) {
    FShadowSize = Value;
    return;
  }
  const int delta = Value - FShadowSize;
  SetWidth(std::max(0, Width() + delta));
  SetHeight(std::max(0, Height() + delta));
  FShadowSize = Value;
  Paint();
}

void THTMLHintBox::SetHTMLFormatting(bool Value) {
  if (Value == FHTMLFormatting) return;
  FHTMLFormatting = Value;
  if (Value) Parse();
  Paint();
}

void THTMLHintBox::Loaded() {
  TGraphicControl::Loaded();
  // The reader filled Lines itself, past SetLines.
  if (FHTMLFormatting) Parse();
}

void RegisterHintBoxClasses() {
  RegisterControlsClasses();
  // Color redeclares TControl's and keeps its place; it is the box's own value and written
  // whenever it differs from its default, as ShadowColor is (ParentColor never drops it).
  // Lines is a nested object: the reader fills the list itself and Loaded parses it.
  TPublishClass<THTMLHintBox, TGraphicControl>()
      .Color("Color", ColorIdents(), &THTMLHintBox::Color, &THTMLHintBox::SetColor, clInfoBk)
      .Color("ShadowColor", ColorIdents(), &THTMLHintBox::ShadowColor,
             &THTMLHintBox::SetShadowColor, RGB(128, 128, 128))
      .Object("Lines", "TStrings", &THTMLHintBox::Lines)
      .Integer("ShadowSize", &THTMLHintBox::ShadowSize, &THTMLHintBox::SetShadowSize, 0)
      .Boolean("HTMLFormatting", &THTMLHintBox::HTMLFormatting, &THTMLHintBox::SetHTMLFormatting,
               true)
      // TControl's table holds what other controls publish; the box publishes none of these.
      .Hide("Action")
      .Hide("Caption")
      .Hide("OnCanResize")
      .Hide("OnContextPopup")
      .Hide("OnMouseWheel");
}
