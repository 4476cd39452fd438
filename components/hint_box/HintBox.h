// Unit HintBox: THTMLHintBox, a graphic control that paints a box with a one-pixel outline, an
// optional drop shadow to the right and below, and the lines of its Lines property inside:
// written in a small tag language (HintMarkup.h) and drawn run by run (HintRuns.h) while
// HTMLFormatting is on, or as plain text wrapped at blanks while it is off.
//
// Every paint draws into an offscreen image first and then copies the image to the drawing
// canvas: the control's own canvas, or a foreign canvas chosen with SetCanvas. The own canvas
// is a state, not a kept pointer: it is fetched through Canvas() at every use, which points it
// at the place the box has now (another form after a move, the painter during a paint pass).
// With stretching on (FixToStretch) shadow, margins and text scale with the control's size
// relative to the size it had when stretching was switched on.
//
// The box's Color is its own value, apart from the colour that ParentColor makes follow the
// parent. A BGCOLOR tag requests a box colour; each paint makes Color equal to the request, and
// an assignment to Color is also a new request (a BGCOLOR tag wins again at the next paint).
#pragma once

#include <memory>
#include <vector>

#include "components/hint_box/HintRuns.h"
#include "platform/controls/TGraphicControl.h"
#include "platform/rtl/StringList.h"

class THTMLHintBox : public TGraphicControl {
 public:
  explicit THTMLHintBox(TComponent* AOwner);
  ~THTMLHintBox() override;

  // --- the tag language -------------------------------------------------------------------
  // The first position at or after From (1-based) where Pattern stands in Text, or 0.
  int FindNext(const AnsiString& Text, const AnsiString& Pattern, int From);
  // True when the upper-cased Tag is a formatting tag.
  bool isTag(AnsiString& Tag);
  // True when the display line is only tag groups, at least one of them a formatting tag.
  virtual bool OnlyContainsTags(const AnsiString& Line);
  // Rebuilds the display lines from all of Lines.
  virtual void Parse();
  // Appends the display lines of one source line.
  virtual void ParseLine(const AnsiString& Line);

  // The display lines and their alignment codes (0 left, 1 centre, 2 right); null until the
  // first Parse or formatted paint. They change only through Parse and ParseLine.
  const TStrings* DisplayLines() const { return FDisplayLines.get(); }
  const std::vector<int>* LineAlignments() const { return FLineAlignments.get(); }

  // --- drawing ----------------------------------------------------------------------------
  // Draws the box now (frame and lines into an image, the image onto the drawing canvas).
  void Paint() override;
  // Parses again when HTMLFormatting is on, then paints: the way edits made through Lines'
  // own operations reach the display lines.
  void Update() override;
  // Frame and plain text on the drawing canvas.
  void DrawBox();
  // Frame and formatted lines on the drawing canvas.
  void DrawBoxEx();
  // Draws on Canvas from now on, or on the own canvas when Canvas is null. No repaint. A
  // foreign canvas must outlive its use here: set it back to null before it is freed.
  void SetCanvas(TCanvas* Canvas);
  // Switches stretching on (the current size, times the shrink factors, becomes the reference
  // size) or off (the factors by which the box is now smaller than the reference size shrink
  // its content from then on).
  void FixToStretch(bool Stretch);
  // Passes the message to the window procedure set with SetOldWndProc; nothing while none is.
  void wndProc(TMessage& Message);
  void SetOldWndProc(TWndMethod Value) { FOldWndProc = std::move(Value); }

  // Width of the line's runs and the line-height probe (HintRuns.h), on the drawing canvas.
  TSize TextExtentEx(const AnsiString& Line);
  void TextOutEx(int X, int Y, const AnsiString& Line);
  void GebeTextAus(int X, int Y, const AnsiString& Text);

  // --- published ----------------------------------------------------------------------------
  TColor Color() const { return FBoxColor; }
  void SetColor(TColor Value);
  TColor ShadowColor() const { return FShadowColor; }
  void SetShadowColor(TColor Value);
  TStrings* Lines() const { return FLines.get(); }
  void SetLines(TStrings* Value);
  int ShadowSize() const { return FShadowSize; }
  void SetShadowSize(int Value);
  bool HTMLFormatting() const { return FHTMLFormatting; }
  void SetHTMLFormatting(bool Value);

  // Called for every run instead of stretching the run's image into its rectangle (public,
  // not published).
  TDrawRunEvent OnDrawRun;

 protected:
  void Loaded() override;

 private:
  // The canvas all measuring and drawing uses now.
  TCanvas* DrawCanvas();
  hint_runs::THintRunContext RunContext();
  // Draws shadow and box on the drawing canvas; returns the shadow width used.
  int DrawFrame(bool Formatted);
  void DrawFormattedLines(int Shadow);
  void DrawPlainLines(int Shadow);
  void EnsureDisplayLines();

  TColor FBoxColor = clInfoBk;
  TColor FShadowColor = 0x808080;
  std::unique_ptr<TStringList> FLines;
  int FShadowSize = 0;
  bool FHTMLFormatting = true;

  std::unique_ptr<TStringList> FDisplayLines;
  std::unique_ptr<std::vector<int>> FLineAlignments;
  TCanvas* FDrawCanvas = nullptr;  // a foreign canvas, the image's during Paint; null: own
  bool FPainting = false;
  TColor FMarkupBackColor = clInfoBk;
  int FCurrentAlignment = 0;
  bool FStretch = false;
  int FRefWidth = 0;
  int FRefHeight = 0;
  double FScaleX = 1.0;
  double FScaleY = 1.0;
  TWndMethod FOldWndProc;
};

// Registers THTMLHintBox and its published properties for form descriptions; calling it
// again changes nothing.
void RegisterHintBoxClasses();
