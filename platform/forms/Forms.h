// The forms room: TApplication and Application, TScreen and Screen, TCustomForm/TForm, the
// window shapes, popup menus (TPopupMenu, TMenuItem and the menu window), the clipboard, the
// shell opener, and forms read from their descriptions.
// Programs and the components that need a form include this header.
#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Clipbrd.h"
#include "platform/forms/FormsRegistration.h"
#include "platform/forms/ScreenCapture.h"
#include "platform/forms/ShellApi.h"
#include "platform/forms/StreamingForms.h"
#include "platform/forms/TApplication.h"
#include "platform/forms/TCustomForm.h"
#include "platform/forms/TMenuItem.h"
#include "platform/forms/TPopupMenu.h"
#include "platform/forms/TScreen.h"
#include "platform/forms/WindowRgn.h"
