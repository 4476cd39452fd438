// The forms room: TApplication and Application, TScreen and Screen, TCustomForm/TForm and the
// window shapes. Programs and components include this header.
#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Clipbrd.h"
#include "platform/forms/FormsRegistration.h"
#include "platform/forms/ScreenCapture.h"
#include "platform/forms/ShellApi.h"
#include "platform/forms/StreamingForms.h"
#include "platform/forms/TApplication.h"
#include "platform/forms/TCustomForm.h"
#include "platform/forms/TScreen.h"
#include "platform/forms/WindowRgn.h"
