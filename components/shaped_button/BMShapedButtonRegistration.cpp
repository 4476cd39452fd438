// The published table of TBMShapedButton, in the order of its properties, and the names of
// the unit's enumerations.
#include "components/shaped_button/BMShapedButton.h"
#include "platform/controls/ControlsRegistration.h"
#include "platform/graphics/GraphicsRegistration.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/Published.h"

namespace {

// The table is a function-local static, so it is built on the first call and the returned
// reference stays valid after that. The names go by position and must keep the order of the
// enumeration's values.
const TIdentTable& DisplayModeIdents() {
  static const TIdentTable t = TIdentTable::Ordinal({"dmBoth", "dmGlyphOnly", "dmTextOnly"});
  return t;
}
// Five names, the same five layouts the demo page shows one by one. A layout added to the
// enumeration needs its name at the same position here.
const TIdentTable& LayoutPlusIdents() {
  static const TIdentTable t = TIdentTable::Ordinal(
      {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom", "blGlyphCentre"});
  return t;
}
// The position of a name carries its meaning: ctNone comes first and makes PaintCloud return
// before it draws, and ctLarge, the published default below, selects the large cloud there.
const TIdentTable& CloudTypeIdents() {
  static const TIdentTable t = TIdentTable::Ordinal({"ctNone", "ctSmall", "ctLarge"});
  return t;
}

using B = TBMShapedButton;

// Builds the whole table in one chained expression on top of what TCustomControl publishes.
// Typical entries give a name, a getter, a setter and the streaming default.
void RegisterShapedButton() {
  // A default here only tells streaming which value need not be written; it does not set the
  // property. It therefore has to agree with what a new button starts with: a button saved with
  // Spacing 4 leaves no entry, and after loading it has whatever its constructor gave it. Down,
  // HelpContext and ImageIndex also pass a function that has a say in whether the value is stored.
  TPublishClass<B, TCustomControl>()
      .Enum("Alignment", AlignmentIdents(), &B::Alignment, &B::SetAlignment, taCenter)
      .Boolean("AllowAllUp", &B::AllowAllUp, &B::SetAllowAllUp, false)
      .Boolean("Cancel", &B::Cancel, &B::SetCancel, false)
      .Integer("GroupIndex", &B::GroupIndex, &B::SetGroupIndex, 0)
      .Boolean("Default", &B::Default, &B::SetDefault, false)
      .Enum("DisplayMode", DisplayModeIdents(), &B::DisplayMode, &B::SetDisplayMode, dmBoth)
      .Boolean("Down", &B::Down, &B::SetDown, false, &B::IsCheckedStored)
      .Boolean("DropdownArrow", &B::DropdownArrow, &B::SetDropdownArrow, true)
      .Boolean("DropdownCombo", &B::DropdownCombo, &B::SetDropdownCombo, false)
      .Component<TPopupMenu>("DropdownMenu", &B::DropdownMenu, &B::SetDropdownMenu)
      .Boolean("Flat", &B::Flat, &B::SetFlat, true)
      .Object("Glyph", "TBitmap", &B::Glyph)
      // The button's own help context takes the place of the inherited one.
      .Integer("HelpContext", &B::HelpContext, &B::SetHelpContext, 0, &B::IsHelpContextStored)
      .Integer("ImageIndex", &B::ImageIndex, &B::SetImageIndex, -1, &B::IsImageIndexStored)
      .Component<TCustomImageList>("Images", &B::Images, &B::SetImages)
      .Enum("Layout", LayoutPlusIdents(), &B::Layout, &B::SetLayout, blGlyphLeft)
      .Integer("Margin", &B::Margin, &B::SetMargin, -1)
      .Integer("ModalResult", &B::ModalResult, &B::SetModalResult, 0)
      .Boolean("Border", &B::Border, &B::SetBorder, false)
      .Integer("NumGlyphs", &B::NumGlyphs, &B::SetNumGlyphs, 1)
      .Boolean("OldDisabledStyle", &B::OldDisabledStyle, &B::SetOldDisabledStyle, false)
      .Boolean("Transparent", &B::Transparent, &B::SetTransparent, true)
      .Boolean("Repeating", &B::Repeating, &B::SetRepeating, false)
      .Integer("RepeatDelay", &B::RepeatDelay, &B::SetRepeatDelay, 400)
      .Integer("RepeatInterval", &B::RepeatInterval, &B::SetRepeatInterval, 100)
      .Boolean("ShowBorderWhenInactive", &B::ShowBorderWhenInactive, &B::SetShowBorderWhenInactive,
               false)
      .Color("HotTrackColor", ColorIdents(), &B::HotTrackColor, &B::SetHotTrackColor, clHighlight)
      .Color("CloudColor", ColorIdents(), &B::CloudColor, &B::SetCloudColor, 65535)
      .Enum("CloudType", CloudTypeIdents(), &B::CloudType, &B::SetCloudType, ctLarge)
      .Boolean("Flashing", &B::Flashing, &B::SetFlashing, true)
      .Integer("FlashedDelay", &B::FlashedDelay, &B::SetFlashedDelay, 6)
      .Integer("FlashingDelay", &B::FlashingDelay, &B::SetFlashingDelay, 6)
      .Integer("UnFlashedDelay", &B::UnFlashedDelay, &B::SetUnFlashedDelay, 300)
      .Integer("Spacing", &B::Spacing, &B::SetSpacing, 4)
      .Boolean("WordWrap", &B::WordWrap, &B::SetWordWrap, false)
      .Integer("ReliefSize", &B::ReliefSize, &B::SetReliefSize, 2)
      .Event("OnMouseEnter", &B::OnMouseEnter)
      .Event("OnMouseExit", &B::OnMouseExit)
      // What the inherited tables hold that the button does not publish.
      .Hide("Align")
      .Hide("Color")
      .Hide("Cursor")
      .Hide("DragKind")
      .Hide("Hint")
      .Hide("ParentColor")
      .Hide("PopupMenu")
      .Hide("TabOrder")
      .Hide("TabStop")
      .Hide("OnCanResize")
      .Hide("OnContextPopup")
      .Hide("OnEndDock")
      .Hide("OnEnter")
      .Hide("OnExit")
      .Hide("OnKeyDown")
      .Hide("OnKeyPress")
      .Hide("OnKeyUp")
      .Hide("OnMouseWheel")
      .Hide("OnResize")
      .Hide("OnStartDock");
}

}  // namespace

// May be called repeatedly; the work is done on the first call only.
void RegisterShapedButtonClasses() {
  // The initialiser of a local static runs once, and a second thread arriving meanwhile waits for
  // it to finish. Were it to throw, the next call would try again.
  static const bool done = [] {
    RegisterStdCtrlsClasses();  // the menus a drop-down button refers to
    RegisterShapedButton();
    // The value itself is of no interest; it only gives the static something to be initialised
    // with.
    return true;
  }();
  (void)done;
}
