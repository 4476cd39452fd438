#include "components/drag_speed_button/SBDrag.h"

#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/Published.h"

TSpeedButtonDrag::TSpeedButtonDrag(TComponent* AOwner) : TSpeedButton(AOwner) {}

TSpeedButtonDrag::~TSpeedButtonDrag() = default;

void RegisterSBDragClasses() {
  RegisterStdCtrlsClasses();
  // The inherited event fields, published after everything of the speed button.
  TPublishClass<TSpeedButtonDrag, TSpeedButton>()
      .Event("OnDragOver", &TControl::OnDragOver)
      .Event("OnDragDrop", &TControl::OnDragDrop)
      .Event("OnStartDrag", &TControl::OnStartDrag);
}
