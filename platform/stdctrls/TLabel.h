// TCustomLabel and TLabel: a graphic control that shows its caption in its font. It can size
// itself to the text (AutoSize), wrap words, align the text left, right or centred and
// vertically, underline an accelerator, and leave its background to the parent (Transparent).
// Its accelerator (the letter after "&", typed with Alt or where no control takes characters)
// gives the focus to its FocusControl.
//
// Click, MouseDown and MouseUp are the virtual ones of TControl, so a derived label (the
// hyperlink label) overrides them.
#pragma once

#include "platform/controls/TGraphicControl.h"

class TWinControl;

enum TTextLayout { tlTop, tlCenter, tlBottom };

class TCustomLabel : public TGraphicControl {
 public:
  explicit TCustomLabel(TComponent* AOwner);
  ~TCustomLabel() override;

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value);
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout Value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  bool ShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool Value);
  TWinControl* FocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* Value);

  void SetText(const AnsiString& Value) override;
  void Loaded() override;
  void Dispatch(TMessage& Message) override;

  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

 protected:
  void Paint() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // Resizes the label to its text when AutoSize (keeping the right edge for right alignment).
  virtual void AdjustBounds();
  // The DrawText format of the present settings.
  unsigned TextFormat() const;

 private:
  void CMDialogChar(TMessage& Message);

  TAlignment FAlignment = taLeftJustify;
  bool FAutoSize = true;
  TTextLayout FLayout = tlTop;
  bool FWordWrap = false;
  bool FTransparent = false;
  bool FShowAccelChar = true;
  TWinControl* FFocusControl = nullptr;
};

class TLabel : public TCustomLabel {
 public:
  using TCustomLabel::TCustomLabel;
};

// A label on Parent, which owns it, at (Left, Top) showing Caption (sized to it): the line of
// text that pages and dialogs built in code put beside their controls.
TLabel* NewLabel(TWinControl* Parent, int Left, int Top, const AnsiString& Caption);
