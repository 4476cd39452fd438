// The published tables of the object model, the graphics objects and the controls room.
#include "platform/forms/PublishedControls.h"

#include "platform/controls/Actions.h"
#include "platform/controls/Controls.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TPicture.h"

// Built on the first call and shared by later ones. Ordinal is given names only, so the place in
// the list is the value and the list must keep the order of the enum.
const TIdentTable& AlignIdents() {
  static const TIdentTable t = TIdentTable::Ordinal(
      {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient", "alCustom"});
  return t;
}
// taCenter is third, after taRightJustify; sorting the names by screen position would swap two
// values.
const TIdentTable& AlignmentIdents() {
  static const TIdentTable t =
      TIdentTable::Ordinal({"taLeftJustify", "taRightJustify", "taCenter"});
  return t;
}
// Used for a set: a control's Anchors may hold several of these at once.
const TIdentTable& AnchorIdents() {
  static const TIdentTable t = TIdentTable::Ordinal({"akLeft", "akTop", "akRight", "akBottom"});
  return t;
}
const TIdentTable& FontStyleIdents() {
  static const TIdentTable t =
      TIdentTable::Ordinal({"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
  return t;
}
const TIdentTable& FontPitchIdents() {
  static const TIdentTable t = TIdentTable::Ordinal({"fpDefault", "fpVariable", "fpFixed"});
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
// Has external linkage because the form table uses it as well, for the form's BorderStyle. A
// change to the order here would alter how both forms and bordered controls are read.
const TIdentTable& BorderStyleIdents() {
  static const TIdentTable t = TIdentTable::Ordinal(
      {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"});
  return t;
}

namespace {

// Copies the lines in index order. S is used unchecked, so it must not be null.
TStringVector StringsToVector(const TStrings* S) {
  TStringVector v;
  for (int i = 0; i < S->Count(); ++i) v.push_back(S->Strings(i));
  return v;
}

// Replaces the list's content instead of appending to it. BeginUpdate and EndUpdate must stay
// paired around the work, so that the list can report one change for the batch and not one per
// line.
void VectorToStrings(TStrings* S, const TStringVector& V) {
  S->BeginUpdate();
  S->Clear();
  for (const AnsiString& s : V) S->Add(s);
  S->EndUpdate();
}

// A bitmap's Data: its size as 4 bytes (least significant first), then the BMP file.
TBytes BitmapData(const TBitmap* B) {
  // An empty bitmap gives no bytes at all, not a prefix of 0. SetBitmapData turns that back into a
  // 0 x 0 bitmap.
  if (B->Empty()) return {};
  std::vector<std::uint8_t> file = B->SaveToBytes();
  TBytes out(4);
  // Writes the length byte by byte, independent of the machine's byte order: a file of 310 bytes
  // starts with 54, 1, 0, 0, since 310 = 256 + 54.
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(file.size() >> (8 * i));
  out.insert(out.end(), file.begin(), file.end());
  return out;
}

// Counterpart of BitmapData that also takes a plain BMP file without the size prefix. An empty
// block clears the bitmap instead of reaching the loader.
void SetBitmapData(TBitmap* B, const TBytes& Data) {
  if (Data.empty()) {
    B->SetSize(0, 0);
    return;
  }
  std::span<const std::uint8_t> file(Data);
  if (Data.size() >= 4) {  // skip the size prefix when it is there
    // The top byte is widened before the shift, because 128 or more shifted by 24 does not fit a
    // signed int. The four bytes count as a prefix only when they equal the length of the rest:
    // 314 bytes that begin with 310 lose their first 4, and with another number the block is
    // loaded whole.
    std::size_t n = Data[0] | (Data[1] << 8) | (Data[2] << 16) | (std::size_t(Data[3]) << 24);
    if (n == Data.size() - 4) file = file.subspan(4);
  }
  B->LoadFromBytes(file, "Data");
}

// Registers the classes that are not controls: the component base, fonts, string lists,
// constraints and pictures. Bases go before the classes built on them, as TStrings does before
// TStringList, and TComponent has to be there before the control tables.
void RegisterObjects() {
  TPublishClass<TComponent>().Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0);

  // Size has a condition that is false for every font, so it is accepted when read but not
  // written. Height carries the same information, and writing both would state it twice.
  TPublishClass<TFont>()
      .IntegerNamed("Charset", CharsetIdents(), &TFont::Charset, &TFont::SetCharset, std::nullopt)
      .Color("Color", ColorIdents(), &TFont::Color, &TFont::SetColor, std::nullopt)
      .Integer("Height", &TFont::Height, &TFont::SetHeight, std::nullopt)
      .String("Name", &TFont::Name, &TFont::SetName, std::nullopt)
      .Enum("Pitch", FontPitchIdents(), &TFont::Pitch, &TFont::SetPitch, fpDefault)
      .Integer("Size", &TFont::Size, &TFont::SetSize, std::nullopt, [](TFont*) { return false; })
      .Set("Style", FontStyleIdents(), &TFont::Style, &TFont::SetStyle, std::nullopt);

  // The list travels as a whole through the two converters above. TStringList then adds nothing
  // and works through the property of its base.
  TPublishClass<TStrings>().StringList(
      "Strings", [](TStrings* S) { return StringsToVector(S); },
      [](TStrings* S, const TStringVector& V) { VectorToStrings(S, V); });
  TPublishClass<TStringList, TStrings>();

  TPublishClass<TSizeConstraints>()
      .Integer("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight, 0)
      .Integer("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth, 0)
      .Integer("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight, 0)
      .Integer("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth, 0);

  TPublishClass<TBitmap>().Binary(
      "Data", [](TBitmap* B) { return BitmapData(B); },
      [](TBitmap* B, const TBytes& D) { SetBitmapData(B, D); });
  // A picture holds a bitmap: its Data is the class name (a length byte and the letters)
  // followed by the bitmap's Data.
  TPublishClass<TPicture>().Binary(
      "Data",
      [](TPicture* P) {
        // The null test must come first, because a picture may hold no graphic. Missing and empty
        // graphics are both written as no bytes, so they read back alike.
        if (P->Graphic() == nullptr || P->Graphic()->Empty()) return TBytes{};
        // 7 is the number of letters in the name that follows, so count and letters must change
        // together.
        TBytes out{7, 'T', 'B', 'i', 't', 'm', 'a', 'p'};
        TBytes data = BitmapData(P->Bitmap());
        out.insert(out.end(), data.begin(), data.end());
        return out;
      },
      [](TPicture* P, const TBytes& D) {
        // Must precede the read of D[0], which does not exist in an empty block. Assigning null
        // leaves the picture without a graphic.
        if (D.empty()) return P->Assign(nullptr);
        // Steps over the length byte and the name: a first byte of 7 gives 8. A block of 5 bytes
        // would then throw, while one of exactly 8 passes and leaves nothing for the bitmap, which
        // becomes 0 x 0. The name itself is not compared.
        size_t skip = 1u + D[0];
        if (skip > D.size()) throw EInvalidGraphic("Picture data without a graphic");
        SetBitmapData(P->Bitmap(), TBytes(D.begin() + static_cast<long>(skip), D.end()));
      });
}

// A property that the control's action supplies is not written (the action writes it).
template <bool (TActionLink::*Linked)()>
bool NotFromAction(TControl* C) {
  // Without an action link the value is the control's own and is written. The null test has to
  // come first, as the second half calls through the link. Linked is a template argument, so each
  // use becomes a plain function that fits the condition parameter.
  return C->ActionLink() == nullptr || !(C->ActionLink()->*Linked)();
}

// Registers the control classes from base to derived. Some properties are written conditionally:
// those an action can supply go through NotFromAction, while Color, Font and ShowHint are left out
// as long as the control follows its parent for them. A control with ParentColor set thus stores
// no colour and keeps taking its parent's when read back.
void RegisterControl() {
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

  // TabOrder is applied after reading, because a place among siblings makes sense only once the
  // siblings exist. The attach handler here takes the place of the one in TControl, which refuses
  // controls.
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
        // A control is attached through SetParent. Other components, such as a timer or an action,
        // fail the cast and are accepted without being attached.
        if (auto* c = dynamic_cast<TControl*>(Child))
          c->SetParent(static_cast<TWinControl*>(Enclosing));
        return true;
      });
  // Neither class below adds properties, but the choice of base matters: TGraphicControl builds on
  // TControl, which refuses child controls, TCustomControl on TWinControl, which takes them.
  TPublishClass<TGraphicControl, TControl>();
  TPublishClass<TCustomControl, TWinControl>();
}

// Registers the components without a place on the screen. The actions go from TBasicAction through
// TCustomAction to TAction, each naming the one before as its base.
void RegisterOthers() {
  TPublishClass<TTimer, TComponent>()
      .Boolean("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true)
      .Integer("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000)
      .Event("OnTimer", &TTimer::OnTimer);
  TPublishClass<TBasicAction, TComponent>()
      .Event("OnExecute", &TBasicAction::OnExecute)
      .Event("OnUpdate", &TBasicAction::OnUpdate);
  // Caption, Enabled, HelpContext, Hint and Visible are the properties for which TControl asks its
  // action link. They are written here, with the action, and left out of the controls linked to
  // it.
  TPublishClass<TCustomAction, TBasicAction>()
      .String("Caption", &TCustomAction::Caption, &TCustomAction::SetCaption, "")
      .Boolean("Checked", &TCustomAction::Checked, &TCustomAction::SetChecked, false)
      .Boolean("Enabled", &TCustomAction::Enabled, &TCustomAction::SetEnabled, true)
      .Integer("HelpContext", &TCustomAction::HelpContext, &TCustomAction::SetHelpContext, 0)
      .String("Hint", &TCustomAction::Hint, &TCustomAction::SetHint, "")
      .Integer("ImageIndex", &TCustomAction::ImageIndex, &TCustomAction::SetImageIndex, -1)
      .Boolean("Visible", &TCustomAction::Visible, &TCustomAction::SetVisible, true);
  TPublishClass<TAction, TCustomAction>();
  // The forms room later builds TPopupMenu on this entry, and TControl's PopupMenu property refers
  // to the same type.
  TPublishClass<TPopupMenuBase, TComponent>().Boolean("AutoPopup", &TPopupMenuBase::AutoPopup,
                                                      &TPopupMenuBase::SetAutoPopup, true);
}

}  // namespace

// Repeated calls do nothing, so other registration functions can call this first without checking.
// The objects are registered before the controls because TControl's table names TComponent as its
// base.
void RegisterControlsClasses() {
  static const bool done = [] {
    RegisterObjects();
    RegisterControl();
    RegisterOthers();
    return true;
  }();
  (void)done;
}
