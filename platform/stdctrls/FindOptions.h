// The option set of the find and replace dialogs, as the components that search text take it
// (a memo that finds and replaces reads frDown, frFindNext, frMatchCase, frReplace,
// frReplaceAll and frWholeWord). The members are numbered 0 to 12 in this order, which gives
// each its bit in a TFindOptions set.
#pragma once

#include "platform/rtl/Sets.h"

enum TFindOption {
  frDown,
  frFindNext,
  frHideMatchCase,
  frHideWholeWord,
  frHideUpDown,
  frMatchCase,
  frDisableMatchCase,
  frDisableUpDown,
  frDisableWholeWord,
  frReplace,
  frReplaceAll,
  frWholeWord,
  frShowHelp,
};
using TFindOptions = TSet<TFindOption>;
