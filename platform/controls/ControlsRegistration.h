// The controls room's names for form descriptions.
#pragma once

#include "platform/streaming/PublishedTypes.h"

const TIdentTable& CursorIdents();  // crDefault, crArrow, ... crHandPoint
