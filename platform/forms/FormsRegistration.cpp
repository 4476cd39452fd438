// The published tables of the forms room.
#include "platform/forms/FormsRegistration.h"

#include "platform/controls/ControlsRegistration.h"
#include "platform/forms/StreamingForms.h"
#include "platform/forms/TCustomForm.h"
#include "platform/forms/TPopupMenu.h"
#include "platform/graphics/GraphicsRegistration.h"
#include "platform/streaming/Published.h"

namespace {

// The names carry no numbers: a name's place in the list is its value. The list therefore has to
// keep the order in which TPosition declares its values, and a new position goes at the same place
// in both.
const TIdentTable& PositionIdents() {
  static const TIdentTable t = TIdentTable::Ordinal(
      {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
       "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"});
  return t;
}
const TIdentTable& WindowStateIdents() {
  static const TIdentTable t = TIdentTable::Ordinal({"wsNormal", "wsMinimized", "wsMaximized"});
  return t;
}
// Names the members of the TBorderIcons set rather than a single value, again in the order of the
// enum.
const TIdentTable& BorderIconIdents() {
  static const TIdentTable t =
      TIdentTable::Ordinal({"biSystemMenu", "biMinimize", "biMaximize", "biHelp"});
  return t;
}
// paCenter comes last, after paRight, although it lies between the two on the screen.
const TIdentTable& PopupAlignmentIdents() {
  static const TIdentTable t = TIdentTable::Ordinal({"paLeft", "paRight", "paCenter"});
  return t;
}
const TIdentTable& FormStyleIdents() {
  static const TIdentTable t =
      TIdentTable::Ordinal({"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"});
  return t;
}

// A storage condition that refuses for every form. It has the signature the property table
// expects, so both client size properties can share it.
bool Never(TCustomForm*) {
  return false;
}

// Builds the form's table on top of TWinControl's, so the controls must be registered before this
// runs. The order within the chain matters: AfterReading qualifies the property named just before
// it, here Visible, and would defer another one if a property were inserted between them.
void RegisterForms() {
  // A form's colour and font are its own: it has no parent to follow.
  TPublishClass<TCustomForm, TWinControl>()
      .Hide("ParentColor")
      .Hide("ParentFont")
      .Color("Color", ColorIdents(), &TCustomForm::Color, &TCustomForm::SetColor, clBtnFace)
      .Object("Font", "TFont", &TCustomForm::Font)
      // Shown only once the whole description was read: never half-built on the screen.
      .Boolean("Visible", &TCustomForm::Visible, &TCustomForm::SetVisible, false)
      .AfterReading()
      .Component<TWinControl>("ActiveControl", &TCustomForm::ActiveControl,
                              &TCustomForm::SetActiveControl)
      .Set("BorderIcons", BorderIconIdents(), &TCustomForm::BorderIcons,
           &TCustomForm::SetBorderIcons, TBorderIcons{biSystemMenu, biMinimize, biMaximize})
      .Enum("BorderStyle", BorderStyleIdents(), &TCustomForm::BorderStyle,
            &TCustomForm::SetBorderStyle, bsSizeable)
      // The outer size is what descriptions keep; the client size is accepted when read.
      .Integer("ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight,
               std::nullopt, &Never)
      .Integer("ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth, std::nullopt,
               &Never)
      .Enum("FormStyle", FormStyleIdents(), &TCustomForm::FormStyle, &TCustomForm::SetFormStyle,
            fsNormal)
      .Boolean("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview, false)
      .Integer("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch, 96)
      .Enum("Position", PositionIdents(), &TCustomForm::Position, &TCustomForm::SetPosition,
            poDesigned)
      .Boolean("Scaled", &TCustomForm::Scaled, &TCustomForm::SetScaled, true)
      .Enum("WindowState", WindowStateIdents(), &TCustomForm::WindowState,
            &TCustomForm::SetWindowState, wsNormal)
      .Event("OnActivate", &TCustomForm::OnActivate)
      .Event("OnClose", &TCustomForm::OnClose)
      .Event("OnCloseQuery", &TCustomForm::OnCloseQuery)
      .Event("OnCreate", &TCustomForm::OnCreate)
      .Event("OnDeactivate", &TCustomForm::OnDeactivate)
      .Event("OnDestroy", &TCustomForm::OnDestroy)
      .Event("OnHide", &TCustomForm::OnHide)
      .Event("OnPaint", &TCustomForm::OnPaint)
      .Event("OnShow", &TCustomForm::OnShow);
  // TForm publishes nothing beyond TCustomForm, but needs an entry of its own that names its base.
  TPublishClass<TForm, TCustomForm>();
}

// Items nest in two ways, each with its own attach handler: an item inside an item becomes a
// submenu entry, an item directly inside a TPopupMenu goes to the menu's top level.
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
        // The cast gives null for a component that is no menu item, and false then refuses it.
        // Enclosing needs no such check, since this handler belongs to the TMenuItem table.
        auto* item = dynamic_cast<TMenuItem*>(Child);
        if (item == nullptr) return false;
        static_cast<TMenuItem*>(Enclosing)->Add(item);
        return true;
      })
      .ParentComponent([](TComponent* C) -> TComponent* {
        // An item without a parent reports none. When the parent item answers Menu() with a
        // component, that menu is reported in place of the item, the counterpart of the TPopupMenu
        // handler below, which adds to the item behind Items() and not to the menu itself.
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
        // Items() is the item that holds the menu's entries; the menu component is no TMenuItem
        // and cannot take children itself.
        static_cast<TPopupMenu*>(Enclosing)->Items()->Add(item);
        return true;
      });
}

}  // namespace

void RegisterFormsClasses() {
  // The static's initialiser runs on the first call only; if it throws, the next call tries again.
  // The controls come first because the form and popup menu tables name TWinControl and
  // TPopupMenuBase as bases, and the description loader goes in last, when the tables it reads by
  // are complete.
  static const bool done = [] {
    RegisterControlsClasses();
    RegisterForms();
    RegisterMenus();
    InstallFormDescriptionLoader();
    return true;
  }();
  (void)done;
}
