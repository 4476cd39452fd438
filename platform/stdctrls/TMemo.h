// TMemo: the stock multi-line edit (everything lives in TCustomMemo).
#pragma once

#include "platform/stdctrls/TCustomMemo.h"
