// The stock controls room: labels, buttons, edits, memos, list boxes, scroll bars, up-downs,
// speed buttons, panels, images, popup menus, the save dialog and the message box. Programs
// and components include this header.
#pragma once

#include "platform/forms/Forms.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/stdctrls/TBitBtn.h"
#include "platform/stdctrls/TButton.h"
#include "platform/stdctrls/TCustomEdit.h"
#include "platform/stdctrls/TCustomMemo.h"
#include "platform/stdctrls/TLabel.h"
#include "platform/stdctrls/TMemo.h"
#include "platform/stdctrls/TMenuItem.h"
#include "platform/stdctrls/TPopupMenu.h"
#include "platform/stdctrls/TUpDown.h"
