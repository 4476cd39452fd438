// Names of the backend interface that Xlib's macros (Expose, FocusIn, FocusOut, None) would
// replace once <X11/Xlib.h> is included. A source file includes this first, then Xlib, and uses
// these constants instead.
#pragma once

#include "platform/backend/Backend.h"

namespace backend::x11 {

inline constexpr EventType kExposeEvent = EventType::Expose;
inline constexpr EventType kFocusInEvent = EventType::FocusIn;
inline constexpr EventType kFocusOutEvent = EventType::FocusOut;
inline constexpr MouseButton kNoButton = MouseButton::None;

}  // namespace backend::x11
