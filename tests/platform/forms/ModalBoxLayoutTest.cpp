// LayoutModalBox: the size of a box for its message, icon and buttons, the message beside the
// icon, and the row of buttons centred below, with the metrics of the error box and of the
// stock message box.
#include <gtest/gtest.h>

#include "platform/forms/ModalBoxLayout.h"

namespace {

// The error box: 16 pixels beside and above the message, which is at least 160 x 13.
const TModalBoxMetrics kErrorBox{.Side = 16, .Top = 16, .MinText = {160, 13}};
// The message box: 12 pixels everywhere, the message row at least as high as the icon.
const TModalBoxMetrics kMessageBox{.MinRowHeight = 32};

TEST(ModalBoxLayout, TheBoxFitsItsMessageIconAndButtons) {
  struct Case {
    const char* what;
    const TModalBoxMetrics& metrics;
    TSize text;
    bool icon;
    int buttons;
    TSize client;
    TRect textRect;
  } cases[] = {
      {"error box, short message", kErrorBox, {40, 13}, false, 1, {192, 76}, {16, 16, 176, 29}},
      {"error box, wrapped message", kErrorBox, {418, 26}, false, 1, {450, 89}, {16, 16, 434, 42}},
      {"message box, no icon", kMessageBox, {50, 13}, false, 1, {99, 91}, {12, 12, 62, 25}},
      {"message box, icon beside a line",
       kMessageBox,
       {50, 13},
       true,
       2,
       {180, 91},
       {56, 21, 106, 34}},
      {"message box, text taller than the icon",
       kMessageBox,
       {90, 52},
       true,
       1,
       {158, 111},
       {56, 12, 146, 64}},
      {"message box, three buttons wider than the text",
       kMessageBox,
       {20, 13},
       true,
       3,
       {261, 91},
       {56, 21, 76, 34}},
  };
  for (const Case& c : cases) {
    const TModalBoxLayout box = LayoutModalBox(c.text, c.icon, c.buttons, c.metrics);
    EXPECT_EQ(box.Client.cx, c.client.cx) << c.what;
    EXPECT_EQ(box.Client.cy, c.client.cy) << c.what;
    EXPECT_EQ(box.Text, c.textRect) << c.what;
    EXPECT_EQ(box.Icon, c.icon ? Bounds(c.metrics.Side, c.metrics.Top, 32, 32) : TRect()) << c.what;
    ASSERT_EQ(static_cast<int>(box.Buttons.size()), c.buttons) << c.what;
    // One row of 75 x 23 buttons, 6 apart, centred, with the bottom margin below it.
    const int row = c.buttons * 75 + (c.buttons - 1) * 6;
    for (int i = 0; i < c.buttons; ++i) {
      const TRect b = box.Buttons[static_cast<size_t>(i)];
      EXPECT_EQ(b, Bounds((box.Client.cx - row) / 2 + i * 81, box.Client.cy - 12 - 23, 75, 23))
          << c.what << " button " << i;
    }
  }
}

}  // namespace
