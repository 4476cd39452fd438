// Unit Unit1: the main demo window. Form1 lets the user choose an effect type (0..54, 0 for a
// random one) and a step count (5..200) and opens Form2 modally with them; it grows into view
// when shown and vanishes when closed, through its own Trevalo1.
#pragma once

#include "components/window_animation/Trevalo.h"
#include "platform/forms/Forms.h"
#include "platform/stdctrls/StdCtrls.h"

class TForm1 : public TForm {
 public:
  // The parts, in the order of the form description (set when it is read).
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TButton* Button1 = nullptr;
  TUpDown* UpDown1 = nullptr;
  TMemo* Memo1 = nullptr;
  TUpDown* UpDown2 = nullptr;
  TTrevalo* Trevalo1 = nullptr;

  explicit TForm1(TComponent* Owner);

  // Handlers bound by the form description.
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void Button1Click(TObject* Sender);
  void UpDown1ChangingEx(TObject* Sender, bool& AllowChange, short NewValue,
                         TUpDownDirection Direction);
  void UpDown2ChangingEx(TObject* Sender, bool& AllowChange, short NewValue,
                         TUpDownDirection Direction);
};

extern TForm1* Form1;

// Registers TForm1 with its handlers and parts for its form description (resource "TFORM1").
void RegisterUnit1();
