// Registers the stock controls with their published properties for form descriptions:
// TLabel, TButton, TBitBtn, TEdit, TMemo, TUpDown, TListBox, TScrollBar, TSpeedButton, TPanel,
// TImage and TSaveDialog (and their TCustom... ancestors). A program calls it once before it
// creates forms from descriptions; calling it again changes nothing. It registers the controls
// and forms rooms first (the popup menus are the forms room's). The names of the room's
// enumerations that components publish again are here too.
#pragma once

#include "platform/streaming/PublishedTypes.h"

void RegisterStdCtrlsClasses();

const TIdentTable& ListBoxStyleIdents();  // lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable
