// TBMShapedButton: construction, the published properties, the action link and the tracking
// timer the buttons share. Input and clicks are in BMShapedButtonInput.cpp, painting in
// BMShapedButtonPaint.cpp.
#include "components/shaped_button/BMShapedButton.h"

#include <algorithm>

namespace {

constexpr int kArrowPart = 11;  // width of a split button's arrow part
// Lowest delay the setters accept, in timer ticks. The initial 6 of the flash fields does not pass
// through a setter, so it holds until a delay is assigned.
constexpr int kMinFlashDelay = 10;

// The tracking timer and the button it tracks; the timer lives from the first button to the
// last. GUI thread only.
struct TTracking {
  std::unique_ptr<TTimer> Timer;
  TBMShapedButton* Button = nullptr;
  int Buttons = 0;
};

TTracking& Tracking() {
  static TTracking tracking;
  return tracking;
}

// Paired with UncountButton. The first button creates the timer, switched off; having a button
// does not start it.
void CountButton() {
  TTracking& t = Tracking();
  if (!t.Timer) {
    t.Timer = std::make_unique<TTimer>(nullptr);
    t.Timer->SetEnabled(false);
    t.Timer->SetInterval(125);
    t.Timer->OnTimer = [](TObject* Sender) {
      // The button is looked up at every tick instead of being captured, because the timer
      // outlives single buttons and the tracked one changes.
      if (Tracking().Button != nullptr) Tracking().Button->ButtonMouseTimerHandler(Sender);
    };
  }
  ++t.Buttons;
}

void UncountButton() {
  TTracking& t = Tracking();
  if (--t.Buttons == 0) {
    t.Timer.reset();
    t.Button = nullptr;
  }
}

}  // namespace

TTimer* ShapedButtonTrackingTimer() {
  return Tracking().Timer.get();
}

// --- life ---------------------------------------------------------------------------------------

TBMShapedButton::TBMShapedButton(TComponent* AOwner) : TCustomControl(AOwner) {
  // Has to come before RegisterFlashButton, which does nothing while no timer is running.
  StartFlashTimer();
  // The flash fields start as constructed (6, 6, 300; flashing; phase 0; not highlighted),
  // ReliefSize 2, the yellow large cloud and the highlight as the hot caption's colour.
  CountButton();
  SetBounds(FLeft, FTop, 23, 22);
  FControlStyle << csCaptureMouse << csDoubleClicks << csOpaque;
  FControlStyle >> csSetCaption;
  SetColor(clBtnFace);
  FGlyph = std::make_unique<TButtonGlyph>();
  FGlyph->OnChange = [this](TObject* Sender) { GlyphChanged(Sender); };
  SetParentFont(true);
  FPress.OnRepeat = [this](int) { RepeatTimerHandler(nullptr); };
  // Comes last because the flash thread may visit the button from here on.
  RegisterFlashButton(this);
}

TBMShapedButton::~TBMShapedButton() {
  // Goes first: it takes the lock that a pass holds, so a running pass ends before anything is
  // torn down and later ones no longer see this button.
  UnregisterFlashButton(this);
  FRepaintHandle = nullptr;
  RemoveButtonMouseTimer();
  // The handler captures this button, so it is cut before the glyph goes; otherwise a change
  // raised while the glyph is being freed would call Invalidate on a button in destruction.
  FGlyph->OnChange = nullptr;
  FGlyph.reset();  // its change link leaves the image list with it
  UncountButton();
  FCloudBuffers.Free();
  // Works only after the unregistering above, since it stops the timer when the registry is empty.
  StopFlashTimerWhenIdle();
}

void TBMShapedButton::CreateHandle() {
  TCustomControl::CreateHandle();
  FRepaintHandle = Handle();  // from now on the flash thread may ask for repaints
}

void TBMShapedButton::DestroyHandle() {
  // Cleared before the window goes, so a tick that starts afterwards finds no handle to repaint.
  FRepaintHandle = nullptr;
  TCustomControl::DestroyHandle();
}

void TBMShapedButton::Loaded() {
  TCustomControl::Loaded();
  // The first image is ready before the first paint.
  FGlyph->BuildStateImage(Enabled() ? bsUp : bsDisabled, FReliefSize, Designing());
}

// Drops pointers to a menu or image list that is being freed; both setters asked for this notice
// through FreeNotification. FGlyph is tested because it is null until the constructor has made it
// and again once the destructor has reset it.
void TBMShapedButton::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FDropdownMenu) SetDropdownMenu(nullptr);
  if (FGlyph && AComponent == FGlyph->Images()) SetImages(nullptr);
}

void TBMShapedButton::GlyphChanged(TObject*) {
  Invalidate();
}

// --- properties ---------------------------------------------------------------------------------

void TBMShapedButton::SetAlignment(TAlignment Value) {
  if (Value == FAlignment) return;
  FAlignment = Value;
  Invalidate();
}

void TBMShapedButton::SetAllowAllUp(bool Value) {
  if (Value == FAllowAllUp) return;
  FAllowAllUp = Value;
  UpdateExclusive();
}

void TBMShapedButton::SetGroupIndex(int Value) {
  if (Value == FGroupIndex) return;
  FGroupIndex = Value;
  UpdateExclusive();
}

void TBMShapedButton::SetDisplayMode(TButtonDisplayMode Value) {
  if (Value == FDisplayMode) return;
  FDisplayMode = Value;
  Invalidate();
}

// Without a group the value is forced to false, so such a button cannot latch. A latched button is
// released here only when FAllowAllUp is set; otherwise SetDown(false) returns without effect.
// Disabled outranks the other looks, though FDown still changes beneath it.
void TBMShapedButton::SetDown(bool Value) {
  const bool v = FGroupIndex != 0 && Value;
  if (v == FDown || (FDown && !FAllowAllUp)) return;
  FDown = v;
  if (!Enabled())
    FState = bsDisabled;
  else if (v)
    FState = FPress.Hot() ? bsExclusiveHot : bsExclusive;
  else
    FState = bsUp;
  Invalidate();
  if (v) UpdateExclusive();
}

void TBMShapedButton::SetDropdownArrow(bool Value) {
  if (Value == FDropdownArrow) return;
  FDropdownArrow = Value;
  Invalidate();
}

void TBMShapedButton::SetDropdownCombo(bool Value) {
  if (Value == FDropdownCombo) return;
  FDropdownCombo = Value;
  // Widens or narrows the control by the arrow part: 23 becomes 34 and goes back to 23, while a
  // width of 8 ends at 1 and not at -3. During loading the width stays as it is, so that a
  // streamed width is not widened again.
  if (!ComponentState().Contains(csLoading))
    SetWidth(Value ? Width() + kArrowPart : std::max(1, Width() - kArrowPart));
  Invalidate();
}

void TBMShapedButton::SetDropdownMenu(TPopupMenu* Value) {
  if (Value == FDropdownMenu) return;
  FDropdownMenu = Value;
  // Kept in step with the pointer here, so this setter has to remain the place where the menu
  // changes.
  FHasMenu = Value != nullptr;
  if (Value != nullptr) Value->FreeNotification(this);
  if (FDropdownArrow) Invalidate();
}

void TBMShapedButton::SetFlat(bool Value) {
  if (Value == FFlat) return;
  FFlat = Value;
  Invalidate();
}

void TBMShapedButton::SetGlyph(TBitmap* Value) {
  FGlyph->AssignSource(Value);
  Invalidate();
}

void TBMShapedButton::SetImageIndex(int Value) {
  if (Value == FGlyph->ImageIndex()) return;
  FGlyph->SetImageIndex(Value);
  // Without an image list the index is just stored; there is no source image that it could change.
  if (FGlyph->Images() != nullptr) FGlyph->SourceChanged(nullptr);
}

// The order matters: the link leaves the old list first, then the glyph gets the new list, then
// the link is registered there. With nullptr, which Notification passes when the list is being
// freed, the link is freed instead. The glyph count is derived last because it has to see the new
// list.
void TBMShapedButton::SetImages(TCustomImageList* Value) {
  TCustomImageList* old = FGlyph->Images();
  if (Value == old) return;
  // Through the link: a list that is being freed has let its links go already.
  if (TChangeLink* link = FGlyph->ImageChangeLink(); link != nullptr && link->Sender() != nullptr)
    link->Sender()->UnRegisterChanges(link);
  FGlyph->SetImages(Value);
  if (Value != nullptr) {
    TChangeLink* link = FGlyph->NeedImageChangeLink();
    link->OnChange = [this](TObject* Sender) { GlyphChanged(Sender); };
    Value->RegisterChanges(link);
    Value->FreeNotification(this);
  } else {
    FGlyph->FreeImageChangeLink();
  }
  FGlyph->DeriveNumGlyphs();
}

void TBMShapedButton::SetLayout(TButtonLayoutPlus Value) {
  if (Value == FLayout) return;
  FLayout = Value;
  Invalidate();
}

void TBMShapedButton::SetMargin(int Value) {
  // Values below -1 are ignored, not clamped: SetMargin(-5) leaves the old margin in place.
  if (Value == FMargin || Value < -1) return;
  FMargin = Value;
  Invalidate();
}

void TBMShapedButton::SetBorder(bool Value) {
  if (Value == FBorder) return;
  FBorder = Value;
  Invalidate();
}

void TBMShapedButton::SetNumGlyphs(short Value) {
  if (Value == FGlyph->NumGlyphs()) return;
  FGlyph->ChangeNumGlyphs(Value);
  Invalidate();
}

void TBMShapedButton::SetOldDisabledStyle(bool Value) {
  if (Value == FOldDisabledStyle) return;
  FOldDisabledStyle = Value;
  FGlyph->SetOldDisabledStyle(Value);
  Invalidate();
}

void TBMShapedButton::SetTransparent(bool Value) {
  if (Value == FTransparent) return;
  FTransparent = Value;
  Invalidate();
}

void TBMShapedButton::SetRepeatDelay(int Value) {
  FRepeatDelay = Value;
  FPress.SetRepeat(RepeatTiming());
}

void TBMShapedButton::SetRepeatInterval(int Value) {
  FRepeatInterval = Value;
  FPress.SetRepeat(RepeatTiming());
}

// Negative delays become 0 before the cast, where -1 would turn into a huge unsigned wait. The
// properties keep the value as assigned, so reading one back can still give a negative number.
TPressTracker::TRepeat TBMShapedButton::RepeatTiming() const {
  // Moving off the button part ends the repeats until the next press.
  return {static_cast<unsigned>(std::max(FRepeatDelay, 0)),
          static_cast<unsigned>(std::max(FRepeatInterval, 0)), true};
}

void TBMShapedButton::SetCloudColor(TColor Value) {
  if (Value == FCloudColor) return;
  FCloudColor = Value;
  Invalidate();
}

void TBMShapedButton::SetCloudType(TBMCloudType Value) {
  if (Value == FCloudType) return;
  FCloudType = Value;
  Invalidate();
}

// Stores at least the minimum, so 3 becomes 10. The flash thread reads the delay when it next
// enters the bright phase; a countdown already running is not shortened. That is also why no
// repaint is needed here or in the two setters below.
void TBMShapedButton::SetFlashedDelay(int Value) {
  FFlashedDelay = std::max(Value, kMinFlashDelay);
}

void TBMShapedButton::SetFlashingDelay(int Value) {
  FFlashingDelay = std::max(Value, kMinFlashDelay);
}

void TBMShapedButton::SetUnFlashedDelay(int Value) {
  FUnFlashedDelay = std::max(Value, kMinFlashDelay);
}

void TBMShapedButton::SetSpacing(int Value) {
  if (Value == FSpacing) return;
  FSpacing = Value;
  Invalidate();
}

void TBMShapedButton::SetWordWrap(bool Value) {
  if (Value == FWordWrap) return;
  FWordWrap = Value;
  Invalidate();
}

void TBMShapedButton::SetReliefSize(int Value) {
  // Clamped before the comparison, so 9 on a button that already has 6 returns without discarding
  // images.
  Value = std::clamp(Value, 1, 6);
  if (Value == FReliefSize) return;
  FReliefSize = Value;
  // The finished images were built for the old relief size and have to be built anew.
  FGlyph->ReleaseImages();
  Invalidate();
}

// --- the shared tracking timer
// --------------------------------------------------------------------

void TBMShapedButton::RemoveButtonMouseTimer() {
  TTracking& t = Tracking();
  // Another button may have taken over the shared timer meanwhile; switching it off then would end
  // that button's tracking.
  if (t.Button != this) return;
  if (t.Timer) t.Timer->SetEnabled(false);
  t.Button = nullptr;
}

// Polls the pointer's position, so a pointer that has moved to another control is noticed without
// a mouse message to this button.
void TBMShapedButton::ButtonMouseTimerHandler(TObject*) {
  TPoint p;
  GetCursorPos(p);
  if (FindDragTarget(p, true) != this) MouseLeft();
}

// --- actions
// --------------------------------------------------------------------------------------

bool TBMShapedButton::IsCheckedStored() const {
  // The value is stored when there is no action or when it has departed from the action's; one
  // that still follows the action comes from there. The next two work alike.
  return ActionLink() == nullptr || !ActionLink()->IsCheckedLinked();
}

bool TBMShapedButton::IsHelpContextStored() const {
  return ActionLink() == nullptr || !ActionLink()->IsHelpContextLinked();
}

bool TBMShapedButton::IsImageIndexStored() const {
  return ActionLink() == nullptr || !ActionLink()->IsImageIndexLinked();
}

// With CheckDefaults set, the action fills in just the values still at their defaults: an image
// index of 4 stays, one of -1 is replaced. Checked goes through SetDown, so it has no effect on a
// button without a group. A sender that is not a TCustomAction gets the base class's handling
// alone.
void TBMShapedButton::ActionChange(TObject* Sender, bool CheckDefaults) {
  TCustomControl::ActionChange(Sender, CheckDefaults);
  auto* a = dynamic_cast<TCustomAction*>(Sender);
  if (a == nullptr) return;
  if (!CheckDefaults || !FDown) SetDown(a->Checked());
  if (!CheckDefaults || FHelpContext == 0) SetHelpContext(a->HelpContext());
  if (!CheckDefaults || ImageIndex() == -1) SetImageIndex(a->ImageIndex());
}

TControlActionLinkClass TBMShapedButton::GetActionLinkClass() const {
  return ActionLinkClassOf<TBMShapedButtonActionLink>();
}

// The opposite direction of ActionChange: the button's latched state becomes the action's Checked.
void TBMShapedButton::AssignTo(TPersistent* Dest) {
  TCustomControl::AssignTo(Dest);
  if (auto* a = dynamic_cast<TCustomAction*>(Dest)) a->SetChecked(FDown);
}

TBMShapedButtonActionLink::TBMShapedButtonActionLink(TControl* AClient)
    : TControlActionLink(AClient) {
  // Called here as well because a virtual call from the base constructor would not reach this
  // override, and FClient would stay unset.
  AssignClient(AClient);
}

TBMShapedButtonActionLink::~TBMShapedButtonActionLink() = default;

void TBMShapedButtonActionLink::AssignClient(TObject* AClient) {
  TControlActionLink::AssignClient(AClient);
  // Becomes null for a client of another class; the tests below check for that before they use it.
  FClient = dynamic_cast<TBMShapedButton*>(AClient);
}

// Linked means that button and action still agree. Once the button's value has been changed on its
// own, the link counts as broken for that property, while the other two can go on following the
// action.
bool TBMShapedButtonActionLink::IsCheckedLinked() {
  return TControlActionLink::IsCheckedLinked() && FClient != nullptr &&
         FClient->Down() == CustomAction()->Checked();
}

bool TBMShapedButtonActionLink::IsHelpContextLinked() {
  return TControlActionLink::IsHelpContextLinked() && FClient != nullptr &&
         FClient->HelpContext() == CustomAction()->HelpContext();
}

bool TBMShapedButtonActionLink::IsImageIndexLinked() {
  return TControlActionLink::IsImageIndexLinked() && FClient != nullptr &&
         FClient->ImageIndex() == CustomAction()->ImageIndex();
}

// This setter and the two below pass a value on only while the link holds, so a button set
// differently by hand keeps its value. The test also guards the use of FClient.
void TBMShapedButtonActionLink::SetChecked(bool Value) {
  if (IsCheckedLinked()) FClient->SetDown(Value);
}

void TBMShapedButtonActionLink::SetHelpContext(int Value) {
  if (IsHelpContextLinked()) FClient->SetHelpContext(Value);
}

void TBMShapedButtonActionLink::SetImageIndex(int Value) {
  if (IsImageIndexLinked()) FClient->SetImageIndex(Value);
}
