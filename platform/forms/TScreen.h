// TScreen: the screen as the program sees it (the global Screen): its size, its forms, the
// active form and control, the cursor table and the screen-wide cursor.
#pragma once

#include <vector>

#include "platform/controls/Controls.h"

class TCustomForm;

class TScreen : public TComponent {
 public:
  explicit TScreen(TComponent* AOwner);
  ~TScreen() override;

  int Width() const;
  int Height() const;
  // The part of the screen forms may fill: the screen less the desktop's panels.
  TRect WorkAreaRect() const;
  int PixelsPerInch() const { return 96; }

  // Cursors[Index]: the backend cursor of a TCursor index; assigning registers a program
  // cursor under a new index (TUrlLabel puts its hand under 5).
  HCURSOR Cursors(TCursor Index) const { return GetCursorHandle(Index); }
  void SetCursors(TCursor Index, HCURSOR Handle) { SetCursorHandle(Index, Handle); }
  // The cursor shown over every control (crDefault: each control's own).
  TCursor Cursor() const { return GetScreenCursor(); }
  void SetCursor(TCursor Value) { SetScreenCursor(Value); }

  int FormCount() const { return static_cast<int>(FForms.size()); }
  TCustomForm* Forms(int Index) const { return FForms.at(static_cast<size_t>(Index)); }
  TCustomForm* ActiveForm() const { return FActiveForm; }
  TWinControl* ActiveControl() const;

  TNotifyEvent OnActiveFormChange;

 private:
  friend class TCustomForm;
  void AddForm(TCustomForm* Form);
  void RemoveForm(TCustomForm* Form);
  void SetActiveForm(TCustomForm* Form);

  std::vector<TCustomForm*> FForms;  // in creation order
  TCustomForm* FActiveForm = nullptr;
};

extern TScreen* Screen;

// The system colours changed (SetSysColor): every form hears CM_SYSCOLORCHANGE, which windowed
// controls pass on to their children, and repaints.
void SysColorsChanged();
