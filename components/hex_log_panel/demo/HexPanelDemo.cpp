/*
 * Stacks two log panels on a gallery page, the upper left in its initial view with text records,
 * the lower filled with byte runs and then switched to hex.
 */
#include "components/hex_log_panel/demo/HexPanelDemo.h"

#include "components/hex_log_panel/UnitHexPanel.h"

namespace {

THexPanel* MakePanel(TWinControl* Page, int Top, int Height) {
  auto* panel = new THexPanel(Page);
  panel->SetParent(Page);
  panel->SetBounds(10, Top, 700, Height);
  return panel;
}

// Values wrap after 255: First 240 with Count 24 gives 240 to 255, then 0 to 7.
AnsiString AllBytesFrom(int First, int Count) {
  AnsiString bytes;
  for (int i = 0; i < Count; ++i) bytes += static_cast<char>((First + i) & 0xFF);
  return bytes;
}

}  // namespace

void BuildHexPanelDemo(TWinControl* Page) {
  THexPanel* text = MakePanel(Page, 10, 250);
  text->SetMaxChars(60);
  text->Add("15.03.2004 14:05:31", "Sensor 1: 21.5 C, 48 % relative humidity, battery good.");
  text->Add("15.03.2004 14:05:32",
            "A record longer than one line is cut into pieces of MaxChars characters; every "
            "further line shows an empty prefix field.");
  const char zeros[] = {'N', 'U', 'L', ':', 0, 0, ' ', 'F', 'F', ':', '\xFF', '\xFF', '.'};
  // The size is passed because the array has no terminator and holds zeros inside; all 13 bytes
  // count.
  text->Add("15.03.2004 14:05:33", zeros, sizeof zeros);
  text->Add("15.03.2004 14:05:34", "OK");

  THexPanel* hex = MakePanel(Page, 270, 240);
  hex->SetPrefixWidth(12);
  hex->SetMaxChars(20);
  hex->Add("Frame 1", AllBytesFrom(0, 48));
  hex->Add("Frame 2", AllBytesFrom(240, 24));
  hex->Add("Frame 3", "GET /index.html");
  // The button goes down before its click handler is called directly, with no user click involved.
  hex->BHex()->SetDown(true);
  hex->BHexOnClick(hex->BHex());
}
