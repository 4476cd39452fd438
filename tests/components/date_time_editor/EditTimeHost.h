// The host of the date/time editor's control tests: the shared test host with the settings and
// the pinned clock of EditTimeSettings.h, and an editor on the form that counts its OnChange.
#pragma once

#include "components/date_time_editor/EditTime.h"
#include "platform/graphics/TCanvas.h"
#include "tests/components/date_time_editor/EditTimeSettings.h"
#include "tests/support/TestHost.h"

class EditTimeHost : public ControlTest {
 protected:
  // An editor at (10, 10) on the form, showing Value ("15.03.2004 14:05" by default), with
  // `changes` counting its OnChange from here on.
  TEditTime* NewEditor(TDateTime Value = Moment(), int Width = 200) {
    auto* e = new TEditTime(form);
    e->SetParent(form);
    e->SetLeft(10);
    e->SetTop(10);
    e->SetWidth(Width);
    e->SetDateTime(Value);
    e->OnChange = [this, e](TObject* Sender) {
      EXPECT_EQ(Sender, e);
      ++changes;
    };
    Pump();
    return e;
  }

  // The client point of Edit1 where the caret goes for text position Pos.
  static TPoint CaretPoint(TEditTime* E, int Pos) {
    TCanvas measure;
    measure.Font->Assign(E->Edit1->Font());
    const int x = 1 + measure.TextWidth(E->Edit1->Text().substr(0, static_cast<size_t>(Pos)));
    return {x, E->Edit1->ClientHeight() / 2};
  }

  // A click into Edit1 that puts the caret at Pos.
  void ClickAt(TEditTime* E, int Pos) {
    const TPoint p = CaretPoint(E, Pos);
    SingleClick(E->Edit1, p.x, p.y);
  }

  TEditTimeSettingsGuard settings;
  int changes = 0;
};
