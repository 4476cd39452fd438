// The published tables of the stock controls, each chained to its ancestor's table. A table
// lists its properties in the order the writer stores them in a form description.
#include "platform/stdctrls/StdCtrlsRegistration.h"

#include "platform/controls/ControlsRegistration.h"
#include "platform/forms/FormsRegistration.h"
#include "platform/graphics/GraphicsRegistration.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/streaming/Published.h"

namespace {

// Ordinal is given names alone, so a name's place in the list is its value: tlTop 0, tlCenter 1,
// tlBottom 2. The order has to follow the enumeration, or a layout would be stored under another's
// name. The local static is built on the first call and lives until the program ends, so the
// returned reference stays valid for a table that keeps it.
const TIdentTable& TextLayoutIdents() {
  static const TIdentTable t = TIdentTable::Ordinal({"tlTop", "tlCenter", "tlBottom"});
  return t;
}
// ModalResult is published through IntegerNamed, not Enum: an integer property for which these
// names serve as symbols. Their places run from mrNone at 0 to mrYesToAll at 10, so a name put in
// the middle would shift the ones after it.
const TIdentTable& ModalResultIdents() {
  static const TIdentTable t =
      TIdentTable::Ordinal({"mrNone", "mrOk", "mrCancel", "mrAbort", "mrRetry", "mrIgnore", "mrYes",
                            "mrNo", "mrAll", "mrNoToAll", "mrYesToAll"});
  return t;
}
// Follows TBitBtnKind name for name: bkCustom is 0, bkClose 6 and bkAll 10 in both. A kind added
// to the enumeration needs its name at the same place here.
const TIdentTable& BitBtnKindIdents() {
  static const TIdentTable t =
      TIdentTable::Ordinal({"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo", "bkClose",
                            "bkAbort", "bkRetry", "bkIgnore", "bkAll"});
  return t;
}
// Shared by TBitBtn and TSpeedButton. The Layout of a label is a different enumeration and uses
// TextLayoutIdents.
const TIdentTable& ButtonLayoutIdents() {
  static const TIdentTable t =
      TIdentTable::Ordinal({"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"});
  return t;
}
const TIdentTable& CharCaseIdents() {
  static const TIdentTable t = TIdentTable::Ordinal({"ecNormal", "ecUpperCase", "ecLowerCase"});
  return t;
}
const TIdentTable& ScrollStyleIdents() {
  static const TIdentTable t =
      TIdentTable::Ordinal({"ssNone", "ssHorizontal", "ssVertical", "ssBoth"});
  return t;
}
const TIdentTable& UDOrientationIdents() {
  static const TIdentTable t = TIdentTable::Ordinal({"udHorizontal", "udVertical"});
  return t;
}
// TCustomLabel carries the whole table and TLabel adds an empty one chained to it. The empty entry
// still matters: it ties the class that descriptions name to the inherited properties. The same
// split recurs for the memo, the up-down, the list box and the panel.
void RegisterLabels() {
  TPublishClass<TCustomLabel, TGraphicControl>()
      .Enum("Alignment", AlignmentIdents(), &TCustomLabel::Alignment, &TCustomLabel::SetAlignment,
            taLeftJustify)
      .Boolean("AutoSize", &TCustomLabel::AutoSize, &TCustomLabel::SetAutoSize, true)
      .Component<TWinControl>("FocusControl", &TCustomLabel::FocusControl,
                              &TCustomLabel::SetFocusControl)
      .Enum("Layout", TextLayoutIdents(), &TCustomLabel::Layout, &TCustomLabel::SetLayout, tlTop)
      .Boolean("ShowAccelChar", &TCustomLabel::ShowAccelChar, &TCustomLabel::SetShowAccelChar, true)
      .Boolean("Transparent", &TCustomLabel::Transparent, &TCustomLabel::SetTransparent, false)
      .Boolean("WordWrap", &TCustomLabel::WordWrap, &TCustomLabel::SetWordWrap, false)
      .Event("OnMouseEnter", &TCustomLabel::OnMouseEnter)
      .Event("OnMouseLeave", &TCustomLabel::OnMouseLeave);
  TPublishClass<TLabel, TCustomLabel>();
}

// TBitBtn's Glyph and NumGlyphs depend on Kind. SetKind makes a stock glyph and sets NumGlyphs to
// 2, which differs from the default of 1 in this table, so without the condition a bkOK button
// would store a 2 that its kind already brings.
void RegisterButtons() {
  // The defaults repeat the state of a new TButton: its fields start as false, false and mrNone,
  // and its constructor turns TabStop on. When one side changes, the other must follow.
  TPublishClass<TButton, TCustomControl>()
      .Boolean("Cancel", &TButton::Cancel, &TButton::SetCancel, false)
      .Boolean("Default", &TButton::Default, &TButton::SetDefault, false)
      .IntegerNamed("ModalResult", ModalResultIdents(), &TButton::ModalResult,
                    &TButton::SetModalResult, mrNone)
      .Boolean("TabStop", &TButton::TabStop, &TButton::SetTabStop, true);
  // A stock kind brings its own caption, glyph and result: only a custom glyph is written.
  TPublishClass<TBitBtn, TButton>()
      .Object("Glyph", "TBitmap", &TBitBtn::Glyph, [](TBitBtn* B) { return B->Kind() == bkCustom; })
      .Enum("Kind", BitBtnKindIdents(), &TBitBtn::Kind, &TBitBtn::SetKind, bkCustom)
      .Enum("Layout", ButtonLayoutIdents(), &TBitBtn::Layout, &TBitBtn::SetLayout, blGlyphLeft)
      .Integer("Margin", &TBitBtn::Margin, &TBitBtn::SetMargin, -1)
      .Integer("NumGlyphs", &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs, 1,
               [](TBitBtn* B) { return B->Kind() == bkCustom; })
      .Integer("Spacing", &TBitBtn::Spacing, &TBitBtn::SetSpacing, 4);
}

void RegisterEdits() {
  // Caption is hidden because the content is published under other names further down: Text in
  // TEdit, Lines in the memo. The MaxLength default of 0 stands for no limit, as InsertTyped
  // checks the length only when the limit is above 0.
  TPublishClass<TCustomEdit, TCustomControl>()
      .Boolean("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect, true)
      .Boolean("AutoSize", &TCustomEdit::AutoSize, &TCustomEdit::SetAutoSize, true)
      .Enum("BorderStyle", BorderStyleIdents(), &TCustomEdit::BorderStyle,
            &TCustomEdit::SetBorderStyle, bsSingle)
      .Enum("CharCase", CharCaseIdents(), &TCustomEdit::CharCase, &TCustomEdit::SetCharCase,
            ecNormal)
      .Boolean("HideSelection", &TCustomEdit::HideSelection, &TCustomEdit::SetHideSelection, true)
      .Integer("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength, 0)
      .Boolean("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly, false)
      .Boolean("TabStop", &TCustomEdit::TabStop, &TCustomEdit::SetTabStop, true)
      .Event("OnChange", &TCustomEdit::OnChange)
      .Hide("Caption");
  // PasswordChar is a char in the class but a string in a description. The zero character, which
  // means no masking, becomes an empty string and is read back from it as zero. From a longer
  // string the setter takes the first character, so "ab" gives 'a'. The empty test has to come
  // before S[0] is used.
  TPublishClass<TEdit, TCustomEdit>()
      .String(
          "PasswordChar",
          [](TEdit* E) { return E->PasswordChar() ? AnsiString(1, E->PasswordChar()) : ""; },
          [](TEdit* E, const AnsiString& S) { E->SetPasswordChar(S.empty() ? '\0' : S[0]); }, "")
      .String("Text", &TEdit::Text, &TEdit::SetText, "");
  // Lines has a getter and no setter, so its strings are filled into the list the memo already
  // has. WordWrap defaults to true here, against false for the label.
  TPublishClass<TCustomMemo, TCustomEdit>()
      .Enum("Alignment", AlignmentIdents(), &TCustomMemo::Alignment, &TCustomMemo::SetAlignment,
            taLeftJustify)
      .Object("Lines", "TStrings", &TCustomMemo::Lines)
      .Enum("ScrollBars", ScrollStyleIdents(), &TCustomMemo::ScrollBars,
            &TCustomMemo::SetScrollBars, ssNone)
      .Boolean("WantReturns", &TCustomMemo::WantReturns, &TCustomMemo::SetWantReturns, true)
      .Boolean("WantTabs", &TCustomMemo::WantTabs, &TCustomMemo::SetWantTabs, false)
      .Boolean("WordWrap", &TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap, true);
  TPublishClass<TMemo, TCustomMemo>();
}

void RegisterUpDowns() {
  // Min and Max are listed ahead of Position, so a description read from top to bottom sets the
  // range before the position that belongs in it. With the defaults that is 0 to 100 in steps of
  // 1, starting at 0.
  TPublishClass<TCustomUpDown, TCustomControl>()
      .Boolean("ArrowKeys", &TCustomUpDown::ArrowKeys, &TCustomUpDown::SetArrowKeys, true)
      .Component<TWinControl>("Associate", &TCustomUpDown::Associate, &TCustomUpDown::SetAssociate)
      .Integer("Min", &TCustomUpDown::Min, &TCustomUpDown::SetMin, 0)
      .Integer("Max", &TCustomUpDown::Max, &TCustomUpDown::SetMax, 100)
      .Integer("Increment", &TCustomUpDown::Increment, &TCustomUpDown::SetIncrement, 1)
      .Enum("Orientation", UDOrientationIdents(), &TCustomUpDown::Orientation,
            &TCustomUpDown::SetOrientation, udVertical)
      .Integer("Position", &TCustomUpDown::Position, &TCustomUpDown::SetPosition, 0)
      .Boolean("Thousands", &TCustomUpDown::Thousands, &TCustomUpDown::SetThousands, true)
      .Boolean("Wrap", &TCustomUpDown::Wrap, &TCustomUpDown::SetWrap, false)
      .Event("OnChanging", &TCustomUpDown::OnChanging)
      .Event("OnChangingEx", &TCustomUpDown::OnChangingEx)
      .Event("OnClick", &TCustomUpDown::OnClick);
  TPublishClass<TUpDown, TCustomUpDown>();
}

const TIdentTable& ScrollBarKindIdents() {
  static const TIdentTable t = TIdentTable::Ordinal({"sbHorizontal", "sbVertical"});
  return t;
}
// One table serves both bevels of a panel, whose defaults differ: bvNone for the inner and
// bvRaised for the outer.
const TIdentTable& PanelBevelIdents() {
  static const TIdentTable t = TIdentTable::Ordinal({"bvNone", "bvLowered", "bvRaised", "bvSpace"});
  return t;
}
// Names the elements of a set by place, from ofReadOnly at 0 to ofEnableSizing at 19. The default
// of Options holds places 2 and 19; a name slipped in at the front would pair both with the wrong
// names.
const TIdentTable& OpenOptionIdents() {
  static const TIdentTable t = TIdentTable::Ordinal({"ofReadOnly",
                                                     "ofOverwritePrompt",
                                                     "ofHideReadOnly",
                                                     "ofNoChangeDir",
                                                     "ofShowHelp",
                                                     "ofNoValidate",
                                                     "ofAllowMultiSelect",
                                                     "ofExtensionDifferent",
                                                     "ofPathMustExist",
                                                     "ofFileMustExist",
                                                     "ofCreatePrompt",
                                                     "ofShareAware",
                                                     "ofNoReadOnlyReturn",
                                                     "ofNoTestFileCreate",
                                                     "ofNoNetworkButton",
                                                     "ofNoLongNames",
                                                     "ofOldStyleDialog",
                                                     "ofNoDereferenceLinks",
                                                     "ofEnableIncludeNotify",
                                                     "ofEnableSizing"});
  return t;
}

void RegisterLists() {
  // Color goes through TControl's accessors with this class's own default, clWindow, and is left
  // out while the list box follows its parent's colour, as a stored copy would pin it. ItemHeight
  // counts just for the owner-drawn styles: a height of 20 is stored with lbOwnerDrawFixed but not
  // with lbStandard.
  TPublishClass<TCustomListBox, TCustomControl>()
      .Enum("BorderStyle", BorderStyleIdents(), &TCustomListBox::BorderStyle,
            &TCustomListBox::SetBorderStyle, bsSingle)
      .Color("Color", ColorIdents(), &TControl::Color, &TControl::SetColor, clWindow,
             [](TCustomListBox* C) { return !C->ParentColor(); })
      .Boolean("ExtendedSelect", &TCustomListBox::ExtendedSelect,
               &TCustomListBox::SetExtendedSelect, true)
      .Boolean("IntegralHeight", &TCustomListBox::IntegralHeight,
               &TCustomListBox::SetIntegralHeight, false)
      .Integer("ItemHeight", &TCustomListBox::ItemHeight, &TCustomListBox::SetItemHeight, 13,
               [](TCustomListBox* C) { return C->Style() != lbStandard; })
      .Object("Items", "TStrings", &TCustomListBox::Items)
      .Boolean("MultiSelect", &TCustomListBox::MultiSelect, &TCustomListBox::SetMultiSelect, false)
      .Boolean("Sorted", &TCustomListBox::Sorted, &TCustomListBox::SetSorted, false)
      .Enum("Style", ListBoxStyleIdents(), &TCustomListBox::Style, &TCustomListBox::SetStyle,
            lbStandard)
      .Boolean("TabStop", &TCustomListBox::TabStop, &TCustomListBox::SetTabStop, true)
      .Event("OnDrawItem", &TCustomListBox::OnDrawItem)
      .Event("OnMeasureItem", &TCustomListBox::OnMeasureItem)
      .Hide("Caption");
  TPublishClass<TListBox, TCustomListBox>();

  // The range and PageSize come before Position here too, so the limits are set when a stored
  // position is read.
  TPublishClass<TScrollBar, TCustomControl>()
      .Enum("Kind", ScrollBarKindIdents(), &TScrollBar::Kind, &TScrollBar::SetKind, sbHorizontal)
      .Integer("LargeChange", &TScrollBar::LargeChange, &TScrollBar::SetLargeChange, 1)
      .Integer("Max", &TScrollBar::Max, &TScrollBar::SetMax, 100)
      .Integer("Min", &TScrollBar::Min, &TScrollBar::SetMin, 0)
      .Integer("PageSize", &TScrollBar::PageSize, &TScrollBar::SetPageSize, 0)
      .Integer("Position", &TScrollBar::Position, &TScrollBar::SetPosition, 0)
      .Integer("SmallChange", &TScrollBar::SmallChange, &TScrollBar::SetSmallChange, 1)
      .Boolean("TabStop", &TScrollBar::TabStop, &TScrollBar::SetTabStop, true)
      .Event("OnChange", &TScrollBar::OnChange)
      .Event("OnScroll", &TScrollBar::OnScroll)
      .Hide("Caption");
}

void RegisterPanelsAndImages() {
  // GroupIndex stands before Down, breaking the alphabetical order, so a button read as down
  // already has its group. Glyph has no condition, unlike the one of TBitBtn, because a speed
  // button publishes no Kind that could supply it.
  TPublishClass<TSpeedButton, TGraphicControl>()
      .Boolean("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp, false)
      .Integer("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex, 0)
      .Boolean("Down", &TSpeedButton::Down, &TSpeedButton::SetDown, false)
      .Boolean("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat, false)
      .Object("Glyph", "TBitmap", &TSpeedButton::Glyph)
      .Enum("Layout", ButtonLayoutIdents(), &TSpeedButton::Layout, &TSpeedButton::SetLayout,
            blGlyphLeft)
      .Integer("Margin", &TSpeedButton::Margin, &TSpeedButton::SetMargin, -1)
      .Integer("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs, 1)
      .Integer("Spacing", &TSpeedButton::Spacing, &TSpeedButton::SetSpacing, 4)
      .Boolean("Transparent", &TSpeedButton::Transparent, &TSpeedButton::SetTransparent, true)
      .Event("OnMouseEnter", &TSpeedButton::OnMouseEnter)
      .Event("OnMouseLeave", &TSpeedButton::OnMouseLeave)
      // A speed button is no drop target and starts no drag by itself in a description.
      .Hide("DragMode")
      .Hide("OnDragDrop")
      .Hide("OnDragOver")
      .Hide("OnStartDrag");

  // The defaults differ from those of other controls that share these tables: text is centred
  // where the label and memo start at the left, and the border is bsNone where the edit and list
  // box have bsSingle. Color follows the list box's rule, with clBtnFace as its default.
  TPublishClass<TCustomPanel, TCustomControl>()
      .Enum("Alignment", AlignmentIdents(), &TCustomPanel::Alignment, &TCustomPanel::SetAlignment,
            taCenter)
      .Enum("BevelInner", PanelBevelIdents(), &TCustomPanel::BevelInner,
            &TCustomPanel::SetBevelInner, bvNone)
      .Enum("BevelOuter", PanelBevelIdents(), &TCustomPanel::BevelOuter,
            &TCustomPanel::SetBevelOuter, bvRaised)
      .Integer("BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth, 1)
      .Integer("BorderWidth", &TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth, 0)
      .Enum("BorderStyle", BorderStyleIdents(), &TCustomPanel::BorderStyle,
            &TCustomPanel::SetBorderStyle, bsNone)
      .Color("Color", ColorIdents(), &TControl::Color, &TControl::SetColor, clBtnFace,
             [](TCustomPanel* C) { return !C->ParentColor(); })
      .Boolean("FullRepaint", &TCustomPanel::FullRepaint, &TCustomPanel::SetFullRepaint, true)
      .Boolean("Locked", &TCustomPanel::Locked, &TCustomPanel::SetLocked, false);
  TPublishClass<TPanel, TCustomPanel>();

  TPublishClass<TImage, TGraphicControl>()
      .Boolean("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize, false)
      .Boolean("Center", &TImage::Center, &TImage::SetCenter, false)
      .Object("Picture", "TPicture", &TImage::Picture)
      .Boolean("Proportional", &TImage::Proportional, &TImage::SetProportional, false)
      .Boolean("Stretch", &TImage::Stretch, &TImage::SetStretch, false)
      .Boolean("Transparent", &TImage::Transparent, &TImage::SetTransparent, false);
}

void RegisterDialogs() {
  // A dialog descends from TComponent, so its chain brings in no control properties. FilterIndex
  // comes after Filter, the list it points into, and defaults to 1, not 0.
  TPublishClass<TOpenDialog, TComponent>()
      .String("DefaultExt", &TOpenDialog::DefaultExt, &TOpenDialog::SetDefaultExt, "")
      .String("FileName", &TOpenDialog::FileName, &TOpenDialog::SetFileName, "")
      .String("Filter", &TOpenDialog::Filter, &TOpenDialog::SetFilter, "")
      .Integer("FilterIndex", &TOpenDialog::FilterIndex, &TOpenDialog::SetFilterIndex, 1)
      .String("InitialDir", &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir, "")
      .Set("Options", OpenOptionIdents(), &TOpenDialog::Options, &TOpenDialog::SetOptions,
           TOpenOptions{ofHideReadOnly, ofEnableSizing})
      .String("Title", &TOpenDialog::Title, &TOpenDialog::SetTitle, "")
      .Event("OnClose", &TOpenDialog::OnClose)
      .Event("OnShow", &TOpenDialog::OnShow);
  TPublishClass<TSaveDialog, TOpenDialog>();
}

}  // namespace

// Stands outside the unnamed namespace because the header offers it to other components;
// RegisterLists above sees it through that declaration.
const TIdentTable& ListBoxStyleIdents() {
  static const TIdentTable t =
      TIdentTable::Ordinal({"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"});
  return t;
}

// The initialiser of a local static runs once, and a concurrent first call waits for it, so a
// repeated call does nothing. If a registration throws, done stays uninitialised and the next call
// starts again from the top. Nothing called here may call this function in turn: re-entering the
// initialiser is undefined behaviour.
void RegisterStdCtrlsClasses() {
  static const bool done = [] {
    // Comes first because the tables that follow name TGraphicControl, TCustomControl and
    // TComponent as ancestors to chain to.
    RegisterFormsClasses();
    RegisterLabels();
    RegisterButtons();
    RegisterEdits();
    RegisterUpDowns();
    RegisterLists();
    RegisterPanelsAndImages();
    RegisterDialogs();
    return true;
  }();
  (void)done;
}
