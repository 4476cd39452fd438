// The layout of a modal message box: an optional icon and the message side by side at the top,
// and one row of equal buttons centred below them. The box is as wide as the message (or the
// row of buttons) needs and as high as the taller of icon and message; a message lower than the
// icon is centred beside it. The application's error box and the stock MessageBox both use it,
// each with its own metrics.
#pragma once

#include <vector>

#include "platform/rtl/Types.h"

struct TModalBoxMetrics {
  int Side = 12;        // left and right of icon, message and buttons
  int Top = 12;         // above icon and message
  int Bottom = 12;      // below the buttons
  int IconGap = 12;     // between icon and message
  int ButtonsGap = 12;  // between the message and the buttons
  int IconSize = 32;
  TSize MinText{};       // the message's area is at least this large
  int MinRowHeight = 0;  // the row of icon and message is at least this high
  TSize Button{75, 23};
  int ButtonSpacing = 6;
};

struct TModalBoxLayout {
  TSize Client;                // the box's client size
  TRect Icon;                  // empty without an icon
  TRect Text;                  // where the message goes
  std::vector<TRect> Buttons;  // left to right
};

// Lays out a box for a message of TextSize (as measured), with or without an icon.
TModalBoxLayout LayoutModalBox(TSize TextSize, bool HasIcon, int ButtonCount,
                               const TModalBoxMetrics& Metrics);
