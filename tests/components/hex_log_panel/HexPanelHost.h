// The hex log panel tests' host: a shown 820 x 640 form holding one 800 x 600 panel.
#pragma once

#include "components/hex_log_panel/UnitHexPanel.h"
#include "tests/support/TestHost.h"

class HexPanelTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    form = ShowForm(40, 40, 820, 640);
    panel = Make<THexPanel>(form, 8, 8, 800, 600);
  }

  TForm* form = nullptr;
  THexPanel* panel = nullptr;
};
