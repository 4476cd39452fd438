// The graphics room's names for form descriptions.
#pragma once

#include "platform/streaming/PublishedTypes.h"

const TIdentTable& ColorIdents();    // clBlack ... clWindowText, clNone, clDefault
const TIdentTable& CharsetIdents();  // ANSI_CHARSET, DEFAULT_CHARSET, ...
