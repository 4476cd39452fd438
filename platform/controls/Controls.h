// The controls room: messages, the control classes, the message loop services, timers and
// cursors. Components include this header.
#pragma once

#include "platform/controls/Actions.h"
#include "platform/controls/ControlTypes.h"
#include "platform/controls/ControlsRegistration.h"
#include "platform/controls/Cursors.h"
#include "platform/controls/CursorsLoad.h"
#include "platform/controls/DragDrop.h"
#include "platform/controls/Hints.h"
#include "platform/controls/MessageLoop.h"
#include "platform/controls/Messages.h"
#include "platform/controls/TControl.h"
#include "platform/controls/TControlCanvas.h"
#include "platform/controls/TCustomControl.h"
#include "platform/controls/TGraphicControl.h"
#include "platform/controls/TMouse.h"
#include "platform/controls/TPopupMenuBase.h"
#include "platform/controls/TPressTracker.h"
#include "platform/controls/TSizeConstraints.h"
#include "platform/controls/TTimer.h"
#include "platform/controls/TWinControl.h"
#include "platform/controls/TWindowSurface.h"
