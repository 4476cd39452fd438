#include "components/ComponentsRegistration.h"

#include "platform/forms/FormsRegistration.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"

// The registration functions as each unit's header declares them. The headers themselves
// cannot all share one source: the shaped button's enumerations reuse the names of the stock
// buttons' (bsUp, blGlyphLeft, ...).
void RegisterTrevaloClasses();
void RegisterUrlLabelClasses();
void RegisterHintBoxClasses();
void RegisterShapedButtonClasses();
void RegisterEditTimeClasses();
void RegisterHexPanelClasses();
void RegisterMemoFindClasses();
void RegisterListSwapClasses();
void RegisterGradientClasses();
void RegisterPaneldowClasses();
void RegisterImageplClasses();
void RegisterSBDragClasses();

void RegisterComponentsClasses() {
  RegisterFormsClasses();
  RegisterStdCtrlsClasses();
  RegisterTrevaloClasses();
  RegisterUrlLabelClasses();
  RegisterHintBoxClasses();
  RegisterShapedButtonClasses();
  RegisterEditTimeClasses();
  RegisterHexPanelClasses();
  RegisterMemoFindClasses();
  RegisterListSwapClasses();
  RegisterGradientClasses();
  RegisterPaneldowClasses();
  RegisterImageplClasses();
  RegisterSBDragClasses();
}
