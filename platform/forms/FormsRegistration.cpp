// The published tables of the forms room.
#include "platform/forms/FormsRegistration.h"

#include "platform/controls/ControlsRegistration.h"
#include "platform/forms/StreamingForms.h"
#include "platform/forms/TCustomForm.h"
#include "platform/graphics/GraphicsRegistration.h"
#include "platform/streaming/Published.h"

namespace {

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
const TIdentTable& BorderIconIdents() {
  static const TIdentTable t =
      TIdentTable::Ordinal({"biSystemMenu", "biMinimize", "biMaximize", "biHelp"});
  return t;
}
const TIdentTable& FormStyleIdents() {
  static const TIdentTable t =
      TIdentTable::Ordinal({"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"});
  return t;
}

bool Never(TCustomForm*) {
  return false;
}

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
  TPublishClass<TForm, TCustomForm>();
}

}  // namespace

void RegisterFormsClasses() {
  static const bool done = [] {
    RegisterControlsClasses();
    RegisterForms();
    InstallFormDescriptionLoader();
    return true;
  }();
  (void)done;
}
