// Unit Unit2: the advertisement window. Form2 is shown modally by Form1 with the type and steps
// chosen there, grows into view through its Trevalo1 and vanishes through it when closed.
#pragma once

#include "components/link_label/UrlLabel.h"
#include "components/window_animation/Trevalo.h"
#include "platform/forms/Forms.h"
#include "platform/stdctrls/StdCtrls.h"

class TForm2 : public TForm {
 public:
  // The parts, in the order of the form description (set when it is read).
  TLabel* Label1 = nullptr;
  TUrlLabel* UrlLabel1 = nullptr;
  TBitBtn* BitBtn1 = nullptr;
  TMemo* Memo1 = nullptr;
  TTrevalo* Trevalo1 = nullptr;

  explicit TForm2(TComponent* Owner);

  // Handlers bound by the form description.
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TForm2* Form2;

// Registers TForm2 with its handlers and parts for its form description (resource "TFORM2").
void RegisterUnit2();
