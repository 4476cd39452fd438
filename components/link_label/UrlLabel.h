// Unit UrlLabel: TUrlLabel, a label that behaves like a hyperlink. It is drawn blue and
// underlined with a pointing-hand cursor, shows its ActiveColor while the left button is held
// on it, opens its URL (or its caption when the URL is blank) with the desktop's default
// handler when clicked, and offers a context menu whose one entry, "Copy", puts the caption on
// the clipboard.
//
// The colour held during a press is put back on the release only when a left press on the
// label saved it, and also when the label loses the mouse capture (another window took the
// pointer), so the label never stays in its active colour or turns black.
#pragma once

#include "platform/stdctrls/StdCtrls.h"

class TUrlLabel : public TLabel {
 public:
  // The cursor index under which every construction registers the hand cursor.
  static constexpr TCursor crUrlHand = 5;

  explicit TUrlLabel(TComponent* AOwner);

  // The target a click opens; when blank after trimming, the caption is opened instead.
  const AnsiString& URL() const { return FURL; }
  void SetURL(const AnsiString& Value) { FURL = Value; }
  // The font colour while the left button is down on the label.
  TColor ActiveColor() const { return FActiveColor; }
  void SetActiveColor(TColor Value) { FActiveColor = Value; }

  // The menu and its "Copy" entry (owned by the label and the menu).
  TPopupMenu* Popup() const { return FPopup; }
  TMenuItem* CopyItem() const { return FCopyItem; }

  void Click() override;
  void Dispatch(TMessage& Message) override;
  // The "Copy" entry: the caption goes to the clipboard as plain text.
  void OnMenuClick(TObject* Sender);

 protected:
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  // Puts back the colour saved by the last left press, if one is still held.
  void RestorePressedColor();

  AnsiString FURL;
  TColor FSavedColor = clBlack;
  TColor FActiveColor = clPurple;
  TPopupMenu* FPopup = nullptr;
  TMenuItem* FCopyItem = nullptr;
  bool FPressed = false;    // a left press saved FSavedColor and has not been released yet
  bool FInRelease = false;  // a left release is being handled
};

// Registers TUrlLabel with its published properties (URL always written, ActiveColor with the
// default clPurple) for form descriptions; calling it again changes nothing.
void RegisterUrlLabelClasses();
