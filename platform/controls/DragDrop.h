// Drag and drop inside the application.
//
// A drag starts with BeginDrag (Immediate: at once; otherwise when the pointer has moved more
// than Threshold pixels, Mouse->DragThreshold() by default, with the left button held) or by
// itself on a control with DragMode dmAutomatic: its left press is handled as usual and arms
// such a pending drag. When it starts, the source fires OnStartDrag (which may supply its own
// drag object) and takes the mouse capture. While it runs, the control under the pointer gets
// DragOver with dsDragEnter, dsDragMove and dsDragLeave; its Accept starts false when it has
// no OnDragOver handler and true when it has one. The cursor shows the source's DragCursor
// over a control that accepts and crNoDrop elsewhere. Releasing the left button over an
// accepting control calls its DragDrop (OnDragDrop); Escape, the right button or EndDrag(false)
// cancel. In every case the source then fires OnEndDrag with the target (nullptr when nothing
// took the drop) and the point in the target's client coordinates (the source's without one).
//
// The Source passed to the events is the drag object supplied in OnStartDrag, or else the
// source control itself.
#pragma once

#include "platform/controls/TControl.h"

class TDragObject : public TObject {
 public:
  ~TDragObject() override = default;
  // The control under the pointer and the pointer on the screen, as the drag last saw them.
  TControl* DragTarget() const { return FDragTarget; }
  TPoint DragPos() const { return FDragPos; }

 private:
  friend struct DragEngine;
  TControl* FDragTarget = nullptr;
  TPoint FDragPos;
};

// The drag engine behind TControl::BeginDrag, EndDrag and Dragging.
void BeginControlDrag(TControl* Source, bool Immediate, int Threshold);
void EndControlDrag(TControl* Source, bool Drop);
// The control a drag (started or pending) comes from, or nullptr.
TControl* DragSourceControl();
// True once a drag has started (not only armed).
bool DragActive();
