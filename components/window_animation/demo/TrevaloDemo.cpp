/*
 * Builds a gallery page with one button per growth group and opens small sample windows that play
 * the animation. The table of groups drives both the buttons and the sample colours, while the
 * types of a group come from asking GrowthGroup about every type. A press picks the group's next
 * type and hands it to the same opening function that outside callers can use. That function finds
 * the page's up-down by name, so page and samples share no variables. Ownership runs from page to
 * sample to animation, and the lookups here walk those component lists.
 */
#include "components/window_animation/demo/TrevaloDemo.h"

#include <memory>
#include <vector>

#include "components/window_animation/Trevalo.h"
#include "platform/stdctrls/StdCtrls.h"

namespace {

constexpr int kSampleWidth = 400;
constexpr int kSampleHeight = 260;
// Samples open over the right of the page, so the buttons stay in sight; each further open
// sample sits a little lower and to the right.
constexpr int kSampleLeft = 300;
constexpr int kSampleTop = 150;
constexpr int kCascade = 16;
// Set on the up-down when the page is built and searched for by PageSteps; both must use the same
// name.
const char* const kStepsName = "TrevaloDemoSteps";

struct TGroup {
  char Letter;  // 'A'..'F', or 0 for the random type
  TColor Color;
};

// The order here is the order of the buttons from top to bottom.
const TGroup kGroups[] = {
    {'A', RGB(170, 200, 255)}, {'B', RGB(170, 230, 170)}, {'C', RGB(255, 190, 120)},
    {'D', RGB(255, 180, 210)}, {'E', RGB(250, 240, 150)}, {'F', RGB(210, 190, 250)},
    {0, RGB(200, 200, 200)},
};

// Returns the types in ascending order, which GroupCaption needs to detect consecutive runs.
std::vector<int> TypesOfGroup(char Letter) {
  std::vector<int> types;
  for (int t = 1; t <= trevalo::kTypeCount; ++t)
    if (trevalo::GrowthGroup(t) == Letter) types.push_back(t);
  return types;
}

// "A: 1-6, 21, 25, 29-40", "F: 26, 27": the group's types, every run of three or more
// consecutive ones joined into a range.
AnsiString GroupCaption(char Letter) {
  if (Letter == 0) return "Random (0)";
  const std::vector<int> types = TypesOfGroup(Letter);
  AnsiString text = AnsiString(1, Letter) + ":";
  for (size_t i = 0; i < types.size();) {
    // For 1 to 6 at the start of the list, last moves from 0 to 5, the text gets "1-6" and i jumps
    // to 6. For 26, 27 last is only i + 1, so each number is written by its own pass.
    size_t last = i;
    while (last + 1 < types.size() && types[last + 1] == types[last] + 1) ++last;
    text += (i == 0 ? " " : ", ") + IntToStr(types[i]);
    if (last >= i + 2) {
      text += "-" + IntToStr(types[last]);
      i = last + 1;
    } else {
      ++i;
    }
  }
  return text;
}

// Type 0 maps to letter 0 and so finds the random entry of kGroups; GrowthGroup is not asked, as
// it covers 1 to 54 only.
TColor GroupColor(int Typ) {
  const char letter = Typ == 0 ? 0 : trevalo::GrowthGroup(Typ);
  for (const TGroup& g : kGroups)
    if (g.Letter == letter) return g.Color;
  return clBtnFace;
}

AnsiString SampleCaption(int Typ) {
  if (Typ == 0) return "Random type (0)";
  return "Type " + IntToStr(Typ) + ", group " + AnsiString(1, trevalo::GrowthGroup(Typ));
}

TTrevalo* SampleAnimation(TForm* Sample) {
  for (int i = 0; i < Sample->ComponentCount(); ++i)
    if (auto* t = dynamic_cast<TTrevalo*>(Sample->Components(i))) return t;
  return nullptr;
}

// Counts only visible forms owned by the page, so hidden ones don't push the cascade on.
int OpenSamples(TWinControl* Page) {
  int open = 0;
  for (int i = 0; i < Page->ComponentCount(); ++i)
    if (auto* f = dynamic_cast<TForm*>(Page->Components(i)); f != nullptr && f->Visible()) ++open;
  return open;
}

// Falls back to the animation's default when the page holds no up-down of that name.
int PageSteps(TWinControl* Page) {
  auto* steps = dynamic_cast<TUpDown*>(Page->FindComponent(kStepsName));
  return steps != nullptr ? steps->Position() : TTrevalo::DefaultSteps;
}

}  // namespace

// The step count is read once, at opening; moving the up-down later affects only samples opened
// afterwards.
TForm* OpenTrevaloDemoSample(TWinControl* Page, int Typ) {
  const int steps = PageSteps(Page);
  // Shifts run 0, 16, 32, 48 and then start again at 0 for the fifth open sample.
  const int shift = OpenSamples(Page) % 4 * kCascade;
  // The sample is a form of its own, so the page position has to be converted to screen
  // coordinates.
  const TPoint at = Page->ClientToScreen(TPoint(kSampleLeft + shift, kSampleTop + shift));
  auto* sample = new TForm(Page);
  sample->SetCaption(SampleCaption(Typ));
  sample->SetBounds(at.x, at.y, kSampleWidth, kSampleHeight);
  sample->SetColor(GroupColor(Typ));

  TLabel* title = NewLabel(sample, 16, 16, SampleCaption(Typ) + ", " + IntToStr(steps) + " steps");
  title->Font()->SetSize(14);
  title->Font()->SetStyle({fsBold});
  NewLabel(sample, 16, 52, "The window grew into view through the frames of its type.");
  NewLabel(sample, 16, 70, "Close it: the same shapes run again at double speed,");
  NewLabel(sample, 16, 88, "each one cut out of the window, until it has gone.");
  auto* close = new TButton(sample);
  close->SetParent(sample);
  close->SetBounds(kSampleWidth - 8 - 16 - 90, kSampleHeight - 27 - 16 - 30, 90, 30);
  close->SetCaption("Close");
  close->OnClick = [sample](TObject*) { sample->Close(); };

  auto* trevalo = new TTrevalo(sample);
  trevalo->SetTyp(Typ);
  trevalo->SetSteps(steps);
  sample->OnShow = [trevalo](TObject*) { trevalo->Show(); };
  // The animation's Close is called before the action is set. caFree has the form freed rather
  // than just hidden, so closed samples don't pile up in the page's component list.
  sample->OnClose = [trevalo](TObject*, TCloseAction& Action) {
    trevalo->Close();
    Action = caFree;
  };
  // Shown only after the handlers are in place, because OnShow is what starts the animation.
  sample->Show();
  return sample;
}

// Reads the counter from the Tag of the first timer the animation owns; without an animation or a
// timer the result is 0.
int TrevaloDemoSampleFrame(TForm* Sample) {
  TTrevalo* trevalo = SampleAnimation(Sample);
  if (trevalo == nullptr) return 0;
  for (int i = 0; i < trevalo->ComponentCount(); ++i)
    if (auto* timer = dynamic_cast<TTimer*>(trevalo->Components(i))) return timer->Tag();
  return 0;
}

void BuildTrevaloDemo(TWinControl* Page) {
  const char* const intro[] = {
      "Each button opens a 400 x 260 window that grows into view through the next effect type of",
      "its growth group, one frame every 10 ms. Closing the window plays the same shapes at double",
      "speed, each one cut out of the window, until it has gone."};
  for (int i = 0; i < 3; ++i) NewLabel(Page, 16, 12 + 18 * i, intro[i])->Font()->SetStyle({fsBold});

  NewLabel(Page, 16, 84, "Growth group (its types)");
  NewLabel(Page, 236, 84, "Next");
  int row = 0;
  for (const TGroup& group : kGroups) {
    // Seven rows put the last button at 104 + 6 * 38 = 332, ending at 362, above the steps label
    // at 384. An eighth row would reach 400 and overlap it.
    const int top = 104 + row++ * 38;
    auto* button = new TButton(Page);
    button->SetParent(Page);
    button->SetBounds(16, top, 210, 30);
    button->SetCaption(GroupCaption(group.Letter));
    // The list must not be empty, since front() and the modulo in the handler depend on it. Random
    // gets the single entry 0, so its turn stays at 0.
    const std::vector<int> types =
        group.Letter == 0 ? std::vector<int>{0} : TypesOfGroup(group.Letter);
    TLabel* next = NewLabel(Page, 236, top + 8, IntToStr(types.front()));
    // Held by shared pointer so that the position outlives this function and is shared by any
    // copies of the handler. With types 26 and 27, the first press opens 26 and shows 27 as next,
    // the second opens 27 and shows 26 again.
    auto turn = std::make_shared<size_t>(0);
    button->OnClick = [Page, types, turn, next](TObject*) {
      const int typ = types[*turn];
      *turn = (*turn + 1) % types.size();
      next->SetCaption(IntToStr(types[*turn]));
      OpenTrevaloDemoSample(Page, typ);
    };
  }

  NewLabel(Page, 16, 384, "Steps per run (5 to 200)");
  auto* edit = new TEdit(Page);
  edit->SetParent(Page);
  edit->SetBounds(16, 404, 60, 24);
  // Typing is blocked, so the user changes the number through the up-down.
  edit->SetReadOnly(true);
  // Must be owned by the page, because PageSteps searches the page's components.
  auto* steps = new TUpDown(Page);
  steps->SetName(kStepsName);
  steps->SetParent(Page);
  steps->SetBounds(76, 404, 17, 24);
  steps->SetMin(trevalo::kMinSteps);
  steps->SetMax(trevalo::kMaxSteps);
  steps->SetIncrement(5);
  steps->SetPosition(60);
  steps->SetAssociate(edit);

  const char* const notes[] = {
      "A show run lasts Steps x 10 ms; runs of groups C and E end about halfway.",
      "Random (0) draws a type from 1..54 for every run, so a close run normally",
      "shows another type than the show run before it."};
  for (int i = 0; i < 3; ++i) NewLabel(Page, kSampleLeft, 84 + 18 * i, notes[i]);
}
