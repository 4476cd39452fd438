// The published tables of the controls room, and the names of its enumerations.
#include "platform/controls/ControlsRegistration.h"

#include "platform/controls/Actions.h"
#include "platform/controls/Controls.h"
#include "platform/graphics/GraphicsRegistration.h"
#include "platform/streaming/Published.h"

// The list follows the declaration order of TAlign, so a name's position is its value: alNone is 0
// and alCustom is 6. A value added to the enumeration needs its name at the same place here, and
// the other Ordinal tables below keep the same rule. Each table is built on the first call and
// lives until the program ends, so callers may keep the reference.
const TIdentTable& AlignIdents() {
  static const TIdentTable t = TIdentTable::Ordinal(
      {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"});
  return t;
}
const TIdentTable& AlignmentIdents() {
  static const TIdentTable t =
      TIdentTable::Ordinal({"taLeftJustify", "taRightJustify", "taCenter"});
  return t;
}
const TIdentTable& AnchorIdents() {
  static const TIdentTable t = TIdentTable::Ordinal({"akLeft", "akTop", "akRight", "akBottom"});
  return t;
}
const TIdentTable& DragModeIdents() {
  static const TIdentTable t = TIdentTable::Ordinal({"dmManual", "dmAutomatic"});
  return t;
}
const TIdentTable& DragKindIdents() {
  static const TIdentTable t = TIdentTable::Ordinal({"dkDrag", "dkDock"});
  return t;
}
const TIdentTable& BorderStyleIdents() {
  static const TIdentTable t = TIdentTable::Ordinal(
      {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"});
  return t;
}

// Where two cursors share a value (crSizeAll and crSize), the first is the one written.
const TIdentTable& CursorIdents() {
  // Cursor values are mostly negative and leave gaps, so each name is paired with its value
  // instead of taking it from its position. Swapping crSizeAll and crSize would change the name
  // written for -22.
  static const TIdentTable table{{
      {"crDefault", crDefault},     {"crNone", crNone},
      {"crArrow", crArrow},         {"crCross", crCross},
      {"crIBeam", crIBeam},         {"crSizeAll", crSizeAll},
      {"crSize", crSize},           {"crSizeNESW", crSizeNESW},
      {"crSizeNS", crSizeNS},       {"crSizeNWSE", crSizeNWSE},
      {"crSizeWE", crSizeWE},       {"crUpArrow", crUpArrow},
      {"crHourGlass", crHourGlass}, {"crDrag", crDrag},
      {"crNoDrop", crNoDrop},       {"crHSplit", crHSplit},
      {"crVSplit", crVSplit},       {"crMultiDrag", crMultiDrag},
      {"crSQLWait", crSQLWait},     {"crNo", crNo},
      {"crAppStart", crAppStart},   {"crHelp", crHelp},
      {"crHandPoint", crHandPoint},
  }};
  return table;
}

namespace {

void RegisterConstraints() {
  // The limits need a table of their own because TControl publishes Constraints as an object of
  // the class named "TSizeConstraints".
  TPublishClass<TSizeConstraints>()
      .Integer("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight, 0)
      .Integer("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth, 0)
      .Integer("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight, 0)
      .Integer("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth, 0);
}

// A property that the control's action supplies is not written (the action writes it).
template <bool (TActionLink::*Linked)()>
bool NotFromAction(TControl* C) {
  // Linked points to a virtual method, so the call reaches the override in the control's own link
  // class. Without a link the answer is true and the control's value counts as its own; with one,
  // it is true only while that property no longer follows the action.
  return C->ActionLink() == nullptr || !(C->ActionLink()->*Linked)();
}

void RegisterControl() {
  // Position and size pass std::nullopt where the other integers give a default, so no value of
  // theirs counts as the default. The predicates keep inherited values out of the description:
  // Color, Font and ShowHint belong to the control only while ParentColor, ParentFont and
  // ParentShowHint are false. A control that takes its font from its parent therefore goes on
  // following the parent after it is read back.
  TPublishClass<TControl, TComponent>()
      .Integer("Left", &TControl::Left, &TControl::SetLeft, std::nullopt)
      .Integer("Top", &TControl::Top, &TControl::SetTop, std::nullopt)
      .Integer("Width", &TControl::Width, &TControl::SetWidth, std::nullopt)
      .Integer("Height", &TControl::Height, &TControl::SetHeight, std::nullopt)
      .IntegerNamed("Cursor", CursorIdents(), &TControl::Cursor, &TControl::SetCursor, crDefault)
      .Component<TBasicAction>("Action", &TControl::Action, &TControl::SetAction)
      .String("Hint", &TControl::Hint, &TControl::SetHint, "",
              &NotFromAction<&TActionLink::IsHintLinked>)
      .Enum("Align", AlignIdents(), &TControl::Align, &TControl::SetAlign, alNone)
      .Set("Anchors", AnchorIdents(), &TControl::Anchors, &TControl::SetAnchors,
           TAnchors{akLeft, akTop})
      .String("Caption", &TControl::Caption, &TControl::SetCaption, "",
              &NotFromAction<&TActionLink::IsCaptionLinked>)
      .Color("Color", ColorIdents(), &TControl::Color, &TControl::SetColor, clWindow,
             [](TControl* C) { return !C->ParentColor(); })
      .Object("Constraints", "TSizeConstraints", &TControl::Constraints)
      .IntegerNamed("DragCursor", CursorIdents(), &TControl::DragCursor, &TControl::SetDragCursor,
                    crDrag)
      .Enum("DragKind", DragKindIdents(), &TControl::DragKind, &TControl::SetDragKind, dkDrag)
      .Enum("DragMode", DragModeIdents(), &TControl::DragMode, &TControl::SetDragMode, dmManual)
      .Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled, true,
               &NotFromAction<&TActionLink::IsEnabledLinked>)
      .Object("Font", "TFont", &TControl::Font, [](TControl* C) { return !C->ParentFont(); })
      .Integer("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext, 0,
               &NotFromAction<&TActionLink::IsHelpContextLinked>)
      .Boolean("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, true)
      .Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont, true)
      .Boolean("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint, true)
      .Component<TPopupMenuBase>("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu)
      .Boolean("ShowHint", &TControl::ShowHint, &TControl::SetShowHint, false,
               [](TControl* C) { return !C->ParentShowHint(); })
      .Boolean("Visible", &TControl::Visible, &TControl::SetVisible, true,
               &NotFromAction<&TActionLink::IsVisibleLinked>)
      .Event("OnCanResize", &TControl::OnCanResize)
      .Event("OnClick", &TControl::OnClick)
      .Event("OnContextPopup", &TControl::OnContextPopup)
      .Event("OnDblClick", &TControl::OnDblClick)
      .Event("OnDragDrop", &TControl::OnDragDrop)
      .Event("OnDragOver", &TControl::OnDragOver)
      .Event("OnEndDock", &TControl::OnEndDock)
      .Event("OnEndDrag", &TControl::OnEndDrag)
      .Event("OnMouseDown", &TControl::OnMouseDown)
      .Event("OnMouseMove", &TControl::OnMouseMove)
      .Event("OnMouseUp", &TControl::OnMouseUp)
      .Event("OnMouseWheel", &TControl::OnMouseWheel)
      .Event("OnResize", &TControl::OnResize)
      .Event("OnStartDock", &TControl::OnStartDock)
      .Event("OnStartDrag", &TControl::OnStartDrag)
      // A control holds no controls; other components inside it need no attaching.
      .AttachChildren(
          [](TComponent*, TComponent* Child) { return dynamic_cast<TControl*>(Child) == nullptr; })
      .ParentComponent(
          [](TComponent* C) -> TComponent* { return static_cast<TControl*>(C)->Parent(); });

  // AfterReading applies to the property before it, TabOrder, which depends on the siblings: a
  // place such as 2 has its meaning only once the other controls are there. The AttachChildren
  // given here takes the place of TControl's, which turns controls away.
  TPublishClass<TWinControl, TControl>()
      .Integer("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder, -1)
      .AfterReading()
      .Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, false)
      .Event("OnEnter", &TWinControl::OnEnter)
      .Event("OnExit", &TWinControl::OnExit)
      .Event("OnKeyDown", &TWinControl::OnKeyDown)
      .Event("OnKeyPress", &TWinControl::OnKeyPress)
      .Event("OnKeyUp", &TWinControl::OnKeyUp)
      .AttachChildren([](TComponent* Enclosing, TComponent* Child) {
        // Only a control gets a parent; a timer or an action inside the window is accepted without
        // further work. The static_cast relies on this function being registered for TWinControl,
        // so Enclosing is one.
        if (auto* c = dynamic_cast<TControl*>(Child))
          c->SetParent(static_cast<TWinControl*>(Enclosing));
        return true;
      });
  // Neither class adds properties. The base named here makes the difference: the first builds on
  // TControl's table, which refuses child controls, the second on TWinControl's, which parents
  // them.
  TPublishClass<TGraphicControl, TControl>();
  TPublishClass<TCustomControl, TWinControl>();
}

void RegisterOthers() {
  TPublishClass<TTimer, TComponent>()
      .Boolean("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true)
      .Integer("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000)
      .Event("OnTimer", &TTimer::OnTimer);
  TPublishClass<TBasicAction, TComponent>()
      .Event("OnExecute", &TBasicAction::OnExecute)
      .Event("OnUpdate", &TBasicAction::OnUpdate);
  // These defaults repeat the initial values of the fields in TCustomAction, such as true for
  // Enabled and -1 for ImageIndex. Change both together, or a value left out as the default would
  // come back as something else.
  TPublishClass<TCustomAction, TBasicAction>()
      .String("Caption", &TCustomAction::Caption, &TCustomAction::SetCaption, "")
      .Boolean("Checked", &TCustomAction::Checked, &TCustomAction::SetChecked, false)
      .Boolean("Enabled", &TCustomAction::Enabled, &TCustomAction::SetEnabled, true)
      .Integer("HelpContext", &TCustomAction::HelpContext, &TCustomAction::SetHelpContext, 0)
      .String("Hint", &TCustomAction::Hint, &TCustomAction::SetHint, "")
      .Integer("ImageIndex", &TCustomAction::ImageIndex, &TCustomAction::SetImageIndex, -1)
      .Boolean("Visible", &TCustomAction::Visible, &TCustomAction::SetVisible, true);
  TPublishClass<TAction, TCustomAction>();
  TPublishClass<TPopupMenuBase, TComponent>().Boolean("AutoPopup", &TPopupMenuBase::AutoPopup,
                                                      &TPopupMenuBase::SetAutoPopup, true);
}

}  // namespace

void RegisterControlsClasses() {
  // The initializer of a local static runs once, even when threads call together, which keeps the
  // tables from being registered twice. The order matters to the reader of the tables: constraints
  // come before the control that refers to them, and base classes before derived ones.
  static const bool done = [] {
    RegisterGraphicsClasses();
    RegisterConstraints();
    RegisterControl();
    RegisterOthers();
    return true;
  }();
  (void)done;
}
