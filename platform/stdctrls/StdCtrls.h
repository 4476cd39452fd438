// The stock controls room: labels, buttons, edits, memos, list boxes, scroll bars, up-downs,
// speed buttons, panels, images, the file dialogs and the message box (popup menus are the
// forms room's, below). Programs and components include this header.
#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/TMenuItem.h"
#include "platform/forms/TPopupMenu.h"
#include "platform/stdctrls/FindOptions.h"
#include "platform/stdctrls/MessageBox.h"
#include "platform/stdctrls/StdCtrlsMessages.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/stdctrls/TBitBtn.h"
#include "platform/stdctrls/TButton.h"
#include "platform/stdctrls/TCustomEdit.h"
#include "platform/stdctrls/TCustomListBox.h"
#include "platform/stdctrls/TCustomMemo.h"
#include "platform/stdctrls/TCustomPanel.h"
#include "platform/stdctrls/TGlyphFace.h"
#include "platform/stdctrls/TImage.h"
#include "platform/stdctrls/TLabel.h"
#include "platform/stdctrls/TMemo.h"
#include "platform/stdctrls/TSaveDialog.h"
#include "platform/stdctrls/TScrollBar.h"
#include "platform/stdctrls/TScrollBarPair.h"
#include "platform/stdctrls/TSpeedButton.h"
#include "platform/stdctrls/TUpDown.h"
