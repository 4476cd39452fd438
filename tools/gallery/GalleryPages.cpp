/*
 * Ties each component's demo builder to the texts and the picture name the gallery uses for it, in
 * one fixed table. Two of the pages also carry a stage function, which brings the built page into
 * a state worth a picture; the others pass nullptr and get the default run. PrepareHeadlessPages
 * sets up the timer that moves the shaped buttons' glow in a headless run, so it has to be called
 * before the shaped button page is staged.
 */
#include "tools/gallery/GalleryPages.h"

#include "app/demo/DemoAppDemo.h"
#include "components/date_time_editor/demo/EditTimeDemo.h"
#include "components/drag_speed_button/demo/SBDragDemo.h"
#include "components/folding_panel/demo/PaneldowDemo.h"
#include "components/gradient/demo/GradientDemo.h"
#include "components/hex_log_panel/demo/HexPanelDemo.h"
#include "components/hint_box/demo/HintBoxDemo.h"
#include "components/image_player/demo/ImageplDemo.h"
#include "components/link_label/demo/UrlLabelDemo.h"
#include "components/list_swap/demo/ListSwapDemo.h"
#include "components/memo_find/demo/MemoFindDemo.h"
#include "components/shaped_button/BMFlashTimer.h"
#include "components/shaped_button/demo/ShapedButtonDemo.h"
#include "components/window_animation/demo/TrevaloDemo.h"
#include "platform/controls/TTimer.h"
#include "tools/gallery/GalleryStage.h"

namespace {

constexpr int kSampleTyp = 17;  // a group C type: four triangles opening
constexpr int kSampleFrame = 15;

// Opens a sample window of type 17 and lets its animation run, so the picture catches the window
// part way through its shapes. The test is >= rather than ==, because a counter that passes 15
// between two checks would otherwise be missed. The lambda holds a plain pointer, so the sample
// must stay alive until RunUntil returns.
void WindowAnimationStage(TGalleryStage& Stage) {
  TForm* sample = OpenTrevaloDemoSample(Stage.Page(), kSampleTyp);
  Stage.RunUntil([sample] { return TrevaloDemoSampleFrame(sample) >= kSampleFrame; });
}

// The pointer has to rest on the button before the time runs, because the glow answers to hovering
// and needs ticks to develop. A page with a stage of its own does not get the default run, so this
// one asks for the same length itself.
void ShapedButtonStage(TGalleryStage& Stage) {
  Stage.RestPointerOn(ShapedButtonDemoHoverTarget(Stage.Page()));
  Stage.RunFor(TGalleryStage::kDefaultRunMs);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Position is meaning here: --page and the numbers in the list count from it, so a page
// inserted in the middle renumbers those after it, and a new count also touches the "1..13" in
// kGalleryUsage. Long texts are joined from adjacent literals, where each piece needs its own
// trailing space or two words run together.
const std::vector<TGalleryPage>& GalleryPages() {
  static const std::vector<TGalleryPage> pages = {
      {"Demo application", "demo-application",
       "The demo's main window Form1, read from its form description, grows into view through its "
       "window animation.",
       "Pick an effect type and steps with its arrows, press its button for Form2; close Form1 to "
       "come back.",
       BuildDemoAppDemo, nullptr},
      {"Window animation", "window-animation",
       "TTrevalo shows and closes its window through 54 animated window shapes in six growth "
       "groups.",
       "Press a group's button for a sample window of its next type; change the steps; close the "
       "sample.",
       BuildTrevaloDemo, WindowAnimationStage},
      {"Hyperlink label", "hyperlink-label",
       "TUrlLabel opens its URL, or its caption when the URL is blank, with the desktop's handler.",
       "Click a link and watch the line at the bottom; right-click a link and choose \"Copy\".",
       BuildUrlLabelDemo, nullptr},
      {"HTML hint box", "html-hint-box",
       "THTMLHintBox draws lines of a small tag language in a framed, shadowed box that scales "
       "with "
       "its size.",
       "Compare the formatted box with the plain one and with the copy that FixToStretch grew.",
       BuildHintBoxDemo, nullptr},
      {"Shaped button", "shaped-button",
       "TBMShapedButton: push, toggle, repeat and drop-down buttons with relief glyphs and a "
       "pulsing glow.",
       "Hover a button to see its cloud pulse, hold \"More\" down to repeat, open the drop-down "
       "menus.",
       BuildShapedButtonDemo, ShapedButtonStage},
      {"Date/time editor", "date-time-editor",
       "TEditTime shows a date and time through a format and steps the word under the caret.",
       "Click a word (day, month, hour, ...) and spin it with the arrows or the up and down keys.",
       BuildEditTimeDemo, nullptr},
      {"Hex log panel", "hex-log-panel",
       "THexPanel keeps a bounded log of prefixed records and shows it as text or as hex bytes.",
       "Switch a panel between A (text) and H (hex), scroll its log, save it with the disk "
       "button.",
       BuildHexPanelDemo, nullptr},
      {"Memo find and replace", "memo-find-and-replace",
       "TMemoFind finds and replaces text in its memo, and also across a list of files.",
       "Type a search text, set the options, then press Find next, Replace or Replace all.",
       BuildMemoFindDemo, nullptr},
      {"Dual list selector", "dual-list-selector",
       "TListSwap moves items, with their objects, between two list boxes by buttons, double "
       "clicks and drags.",
       "Select fruits and move them with the arrow buttons, double-click one, or drag it to the "
       "other list.",
       BuildListSwapDemo, nullptr},
      {"Gradient painter", "gradient-painter",
       "TGradient paints a two-colour gradient in one of seven patterns, once in every tile of "
       "its area.",
       "Compare the seven patterns, the tiled one, the soft and inverted centres and the painted "
       "picture.",
       BuildGradientDemo, nullptr},
      {"Folding panel", "folding-panel",
       "TPanelDown folds to a strip showing its caption when the pointer leaves it, and opens "
       "again.",
       "Move the pointer over a strip and away again; the Tools panel opens only when its strip "
       "is clicked.",
       BuildPaneldowDemo, nullptr},
      {"Image player", "image-player",
       "TImagePlay plays the tiles of a list of bitmap files on a timer, forwards or backwards.",
       "Watch the three players run through the 16 frames of the two strips: plain, stepped and "
       "stretched.",
       BuildImageplDemo, nullptr},
      {"Drag-aware speed button", "drag-aware-speed-button",
       "TSpeedButtonDrag is a speed button that takes part in drag and drop with its drag events.",
       "Drag a colour from the list onto the buttons, or drag from the speed button into the "
       "list.",
       BuildSBDragDemo, nullptr},
  };
  return pages;
}

// The flash thread is switched off before the timer is made, so that passes come from one source
// only. At an interval of 10 ms a stage of 1.5 s gets about 150 passes. Call it once per run: a
// second call would add a second timer and double the pace of the glow. Owner must outlive the
// pictures, since the timer is freed with it.
void PrepareHeadlessPages(TComponent* Owner) {
  SetFlashThreadEnabled(false);
  auto* flash = new TTimer(Owner);
  flash->SetInterval(10);
  flash->OnTimer = [](TObject*) { FlashTimerPass(); };
}
