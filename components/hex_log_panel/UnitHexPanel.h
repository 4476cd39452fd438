// Unit UnitHexPanel: THexPanel, a panel that logs data records (a prefix, normally a timestamp,
// and any bytes) and shows them in an owner-drawn list box as text or as hex bytes, in coloured
// character cells under a two-line ruler that scrolls sideways with the log.
//
// Layout: a top strip with the text and hex view buttons ("A", "H"), the scroll bar that sets
// the characters per line (MaxChars, in steps of 10), and the save and clear buttons at the
// right; below it the ruler (a read-only memo) and the log (a list box). The line store itself
// is THexLogLines (HexLogLines.h); this class wires it to the list box and keeps the ruler, the
// scroll bar and the list's horizontal extent in line with it.
//
// Both the panel's and the list box's window procedures are hooked; the saved ones are put
// back in the destructor before the children go.
#pragma once

#include <memory>

#include "components/hex_log_panel/HexLogLines.h"
#include "components/hex_log_panel/HexLogRuler.h"
#include "platform/stdctrls/StdCtrls.h"

class THexPanel : public TCustomPanel {
 public:
  explicit THexPanel(TComponent* AOwner);
  ~THexPanel() override;

  // --- the log ------------------------------------------------------------------------------
  void Add(const AnsiString& Prefix, const AnsiString& Data) { FLines->Add(Prefix, Data); }
  void Add(const AnsiString& Prefix, const void* Data, unsigned Count) {
    FLines->Add(Prefix, Data, Count);
  }
  // With the prefix FormatDateTime("ddddd tt", Now()).
  void Add(const AnsiString& Data) { FLines->Add(Data); }
  void Add(const void* Data, unsigned Count) { FLines->Add(Data, Count); }
  void Clear() { FLines->Clear(); }
  std::unique_ptr<TStringList> GetListBoxText(const AnsiString& Data,
                                              const AnsiString& Prefix) const {
    return FLines->GetListBoxText(Data, Prefix);
  }
  // Converts the shown lines to text when Sender is BASCII, else to hex.
  void SetListBoxText(TObject* Sender);
  static AnsiString GetHexzahl(unsigned char Byte) { return ::GetHexzahl(Byte); }
  static AnsiString GetNumberFromHex(const char* p) { return ::GetNumberFromHex(p); }
  static AnsiString Remove0x00(const AnsiString& S) { return ::Remove0x00(S); }

  const TStringList& PrefixList() const { return FLines->PrefixList(); }
  const TStringList& DataList() const { return FLines->DataList(); }
  // The shown lines with the byte 0 kept, parallel to the list box items.
  const std::deque<AnsiString>& RawLines() const { return FLines->RawLines(); }

  // --- published ----------------------------------------------------------------------------
  int MaxChars() const { return FLines->MaxChars(); }
  void SetMaxChars(int Value);
  int PrefixWidth() const { return FLines->PrefixWidth(); }
  void SetPrefixWidth(int Value);
  bool AddAtTop() const { return FLines->AddAtTop(); }
  void SetAddAtTop(bool Value);
  int MaxLines() const { return FLines->MaxLines(); }
  void SetMaxLines(int Value) { FLines->SetMaxLines(Value); }
  TSpeedButton* ButtonSave() const { return FButtonSave; }
  TSpeedButton* ButtonClear() const { return FButtonClear; }

  // --- children -----------------------------------------------------------------------------
  TPanel* PanelTop() const { return FPanelTop; }
  TMemo* MemoRuler() const { return FMemoRuler; }
  TListBox* ListBox() const { return FListBox; }
  TSpeedButton* BASCII() const { return FBASCII; }
  TSpeedButton* BHex() const { return FBHex; }
  TScrollBar* ScrollBarSigns() const { return FScrollBarSigns; }

  // --- handlers -----------------------------------------------------------------------------
  // Draw the ruler of the view; with a Sender (a click) also switch the log to that view.
  void BASCIIOnClick(TObject* Sender);
  void BHexOnClick(TObject* Sender);
  void ListBoxDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);
  // Applies the bar's position, rounded up to a multiple of 10, as MaxChars.
  void ScrollBarSignsOnChange(TObject* Sender);
  void WndProcReceive(TMessage& Message);
  void WndProcListBoxReceive(TMessage& Message);
  void SpeedButtonClearOnClick(TObject* Sender);
  // Asks for a file name and writes the shown lines there, each followed by CR LF. A file
  // that cannot be written raises EFCreateError and is left as it was.
  void SpeedButtonSaveOnClick(TObject* Sender);

  // The width of one character of the log's fixed-pitch font.
  int CharWidth() const;

  void Loaded() override;

 private:
  // The occasions on which the list's horizontal extent is set; each has its own widths.
  enum TExtentOccasion { eoResize, eoTextClick, eoHexClick, eoChange };
  void SetExtent(TExtentOccasion Occasion, bool TextView);
  // Scrolls the ruler to the list's horizontal position.
  void SyncRulerToList();
  // The ruler of View; with a Sender also the log, the extent and the buttons.
  void ShowView(THexView View, TObject* Sender);
  void ShowRuler(const THexRulerLines& Ruler);
  void RedrawRuler(bool TextView);
  void AttachScrollBar();
  // The store's SetMaxChars, then the bar brought into line with the applied value.
  void ApplyMaxChars(int Value);
  // The bar's rounded position applied as MaxChars; Force redraws the ruler even when MaxChars
  // already has that value.
  void ApplyScrollBar(bool Force);
  int RulerWidth() const;
  // The list's height: the panel's less the strip and the ruler above, never below 0.
  int ListHeight() const;
  void LayOut();
  void DrawTextCells(TCanvas* Canvas, const AnsiString& Line, TRect Rect, int FieldWidth);
  void DrawHexCells(TCanvas* Canvas, const AnsiString& Line, TRect Rect, int FieldWidth);

  TPanel* FPanelTop = nullptr;
  TMemo* FMemoRuler = nullptr;
  TListBox* FListBox = nullptr;
  std::unique_ptr<THexLogLines> FLines;
  TSpeedButton* FBASCII = nullptr;
  TSpeedButton* FBHex = nullptr;
  TSpeedButton* FButtonClear = nullptr;
  TSpeedButton* FButtonSave = nullptr;
  TScrollBar* FScrollBarSigns = nullptr;
  TWndMethod FSavedWndProc;
  TWndMethod FSavedListBoxWndProc;
  bool FInListBoxPosChanged = false;
  int FLoadedMaxChars = -1;  // MaxChars as read from a description, applied in Loaded
};

// Registers THexPanel with its published properties for form descriptions (and the stock
// controls' tables it builds on); calling it again changes nothing.
void RegisterHexPanelClasses();
