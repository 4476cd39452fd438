#include "tools/gallery/GalleryPages.h"

#include "app/demo/DemoAppDemo.h"
#include "components/date_time_editor/demo/EditTimeDemo.h"
#include "components/hex_log_panel/demo/HexPanelDemo.h"
#include "components/hint_box/demo/HintBoxDemo.h"
#include "components/link_label/demo/UrlLabelDemo.h"
#include "components/shaped_button/BMFlashTimer.h"
#include "components/shaped_button/demo/ShapedButtonDemo.h"
#include "components/window_animation/demo/TrevaloDemo.h"
#include "platform/controls/TTimer.h"
#include "tools/gallery/GalleryStage.h"

namespace {

constexpr int kSampleTyp = 17;  // a group C type: four triangles opening
constexpr int kSampleFrame = 15;

void WindowAnimationStage(TGalleryStage& Stage) {
  TForm* sample = OpenTrevaloDemoSample(Stage.Page(), kSampleTyp);
  Stage.RunUntil([sample] { return TrevaloDemoSampleFrame(sample) >= kSampleFrame; });
}

void ShapedButtonStage(TGalleryStage& Stage) {
  Stage.RestPointerOn(ShapedButtonDemoHoverTarget(Stage.Page()));
  Stage.RunFor(TGalleryStage::kDefaultRunMs);
}

}  // namespace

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
  };
  return pages;
}

void PrepareHeadlessPages(TComponent* Owner) {
  SetFlashThreadEnabled(false);
  auto* flash = new TTimer(Owner);
  flash->SetInterval(10);
  flash->OnTimer = [](TObject*) { FlashTimerPass(); };
}
