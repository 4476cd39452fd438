// The published tables of the stock controls, in the declaration order of the classic
// controls, each chained to its ancestor's table.
#include "platform/stdctrls/StdCtrlsRegistration.h"

#include "platform/forms/Published.h"
#include "platform/forms/PublishedControls.h"
#include "platform/stdctrls/StdCtrls.h"

namespace {

const TIdentTable& TextLayoutIdents() {
  static const TIdentTable t = TIdentTable::Ordinal({"tlTop", "tlCenter", "tlBottom"});
  return t;
}
const TIdentTable& ModalResultIdents() {
  static const TIdentTable t =
      TIdentTable::Ordinal({"mrNone", "mrOk", "mrCancel", "mrAbort", "mrRetry", "mrIgnore", "mrYes",
                            "mrNo", "mrAll", "mrNoToAll", "mrYesToAll"});
  return t;
}
const TIdentTable& BitBtnKindIdents() {
  static const TIdentTable t =
      TIdentTable::Ordinal({"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo", "bkClose",
                            "bkAbort", "bkRetry", "bkIgnore", "bkAll"});
  return t;
}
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
const TIdentTable& PopupAlignmentIdents() {
  static const TIdentTable t = TIdentTable::Ordinal({"paLeft", "paRight", "paCenter"});
  return t;
}

void RegisterLabels() {
  TPublishClass<TCustomLabel, TGraphicControl>()
      .Enum("Alignment", AlignmentIdents(), &TCustomLabel::Alignment, &TCustomLabel::SetAlignment,
            taLeftJustify)
      .Boolean("AutoSize", &TCustomLabel::AutoSize, &TCustomLabel::SetAutoSize, true)
      .Enum("Layout", TextLayoutIdents(), &TCustomLabel::Layout, &TCustomLabel::SetLayout, tlTop)
      .Boolean("ShowAccelChar", &TCustomLabel::ShowAccelChar, &TCustomLabel::SetShowAccelChar, true)
      .Boolean("Transparent", &TCustomLabel::Transparent, &TCustomLabel::SetTransparent, false)
      .Boolean("WordWrap", &TCustomLabel::WordWrap, &TCustomLabel::SetWordWrap, false)
      .Event("OnMouseEnter", &TCustomLabel::OnMouseEnter)
      .Event("OnMouseLeave", &TCustomLabel::OnMouseLeave);
  TPublishClass<TLabel, TCustomLabel>();
}

void RegisterButtons() {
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
  TPublishClass<TEdit, TCustomEdit>()
      .String(
          "PasswordChar",
          [](TEdit* E) { return E->PasswordChar() ? AnsiString(1, E->PasswordChar()) : ""; },
          [](TEdit* E, const AnsiString& S) { E->SetPasswordChar(S.empty() ? '\0' : S[0]); }, "")
      .String("Text", &TEdit::Text, &TEdit::SetText, "");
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

void RegisterMenus() {
  TPublishClass<TMenuItem, TComponent>()
      .Boolean("AutoCheck", &TMenuItem::AutoCheck, &TMenuItem::SetAutoCheck, false)
      .String("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption, "")
      .Boolean("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked, false)
      .Boolean("Default", &TMenuItem::Default, &TMenuItem::SetDefault, false)
      .Boolean("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true)
      .String("Hint", &TMenuItem::Hint, &TMenuItem::SetHint, "")
      .Boolean("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible, true)
      .Event("OnClick", &TMenuItem::OnClick)
      .AttachChildren([](TComponent* Enclosing, TComponent* Child) {
        auto* item = dynamic_cast<TMenuItem*>(Child);
        if (item == nullptr) return false;
        static_cast<TMenuItem*>(Enclosing)->Add(item);
        return true;
      })
      .ParentComponent([](TComponent* C) -> TComponent* {
        TMenuItem* parent = static_cast<TMenuItem*>(C)->Parent();
        if (parent == nullptr) return nullptr;
        return parent->Menu() != nullptr ? parent->Menu() : parent;
      });
  TPublishClass<TPopupMenu, TPopupMenuBase>()
      .Enum("Alignment", PopupAlignmentIdents(), &TPopupMenu::Alignment, &TPopupMenu::SetAlignment,
            paLeft)
      .Event("OnPopup", &TPopupMenu::OnPopup)
      .AttachChildren([](TComponent* Enclosing, TComponent* Child) {
        auto* item = dynamic_cast<TMenuItem*>(Child);
        if (item == nullptr) return false;
        static_cast<TPopupMenu*>(Enclosing)->Items()->Add(item);
        return true;
      });
}

}  // namespace

void RegisterStdCtrlsClasses() {
  static const bool done = [] {
    RegisterFormsClasses();
    RegisterLabels();
    RegisterButtons();
    RegisterEdits();
    RegisterUpDowns();
    RegisterMenus();
    return true;
  }();
  (void)done;
}
