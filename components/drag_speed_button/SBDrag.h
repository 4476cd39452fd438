// Unit SBDrag: TSpeedButtonDrag, the stock speed button with the three drag events that the
// control base already has published for form descriptions: OnDragOver (a drag object moves
// over the button: Accept arrives true and the handler clears it to refuse; without a handler
// every drop is refused), OnDragDrop (an accepted drop, with the source and the point in the
// button's client coordinates) and OnStartDrag (a drag begins from the button; the program
// starts it with BeginDrag, since DragMode stays unpublished). It adds no behaviour: glyph,
// grouping, flat look and clicks are the speed button's, and so is coming back up without a
// click when a drag started by its press ends.
#pragma once

#include "platform/stdctrls/TSpeedButton.h"

class TSpeedButtonDrag : public TSpeedButton {
 public:
  explicit TSpeedButtonDrag(TComponent* AOwner);
  ~TSpeedButtonDrag() override;
};

// Registers TSpeedButtonDrag (and the stock controls it builds on) for form descriptions.
void RegisterSBDragClasses();
