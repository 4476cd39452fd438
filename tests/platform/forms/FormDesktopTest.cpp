// What a form's window is to the desktop, as the headless backend keeps it: the kind follows
// the border style (also when it changes), the size limits follow Constraints, every form offers
// the program's icon at each size, and a modal showing marks the window modal for the form that was
// active, until it ends.
#include "platform/forms/AppIcon.h"
#include "platform/forms/FormDesktop.h"
#include "tests/support/TestHost.h"

namespace {

using backend::WindowKind;
using FormDesktopTest = HostTest;

TEST_F(FormDesktopTest, TheWindowKindFollowsTheBorderStyle) {
  TForm* form = NewForm(100, 100, 300, 200);
  form->SetBorderStyle(bsDialog);  // before the window exists: it is made a dialog
  form->HandleNeeded();
  EXPECT_EQ(hb->KindOfWindow(WindowOf(form)), WindowKind::Dialog);
  const struct {
    TFormBorderStyle style;
    WindowKind kind;
  } cases[] = {
      {bsNone, WindowKind::Normal},         {bsSingle, WindowKind::Normal},
      {bsDialog, WindowKind::Dialog},       {bsToolWindow, WindowKind::Utility},
      {bsSizeToolWin, WindowKind::Utility},
  };
  for (const auto& c : cases) {
    form->SetBorderStyle(c.style);
    EXPECT_EQ(hb->KindOfWindow(WindowOf(form)), c.kind) << c.style;
    EXPECT_EQ(WindowKindOf(c.style), c.kind) << c.style;
  }
}

TEST_F(FormDesktopTest, TheWindowsSizeLimitsFollowTheConstraints) {
  TForm* form = NewForm(100, 100, 300, 200);
  form->Constraints()->SetMinWidth(250);  // before the window exists
  form->Constraints()->SetMaxHeight(400);
  form->HandleNeeded();
  // Never smaller than the frame's parts: the border, the caption and its buttons.
  const TSize parts = form->Frame().MinTrackSize();
  ASSERT_LT(parts.cx, 250);
  EXPECT_EQ(hb->WindowSizeLimits(WindowOf(form)), (backend::SizeLimits{250, parts.cy, 0, 400}));

  // Changed on a shown form: the limits follow and the form is brought inside them.
  form->Show();
  form->Constraints()->SetMinHeight(260);
  EXPECT_EQ(hb->WindowSizeLimits(WindowOf(form)), (backend::SizeLimits{250, 260, 0, 400}));
  EXPECT_EQ(form->Height(), 260);
  EXPECT_EQ(hb->WindowBounds(WindowOf(form)).bottom, 100 + 260);

  // A smallest size above the largest: the largest wins, as it does for the form's bounds.
  form->Constraints()->SetMaxWidth(200);
  EXPECT_EQ(hb->WindowSizeLimits(WindowOf(form)), (backend::SizeLimits{200, 260, 200, 400}));
  EXPECT_EQ(form->Width(), 200);
}

// A form the user can neither size nor maximise keeps the window manager to its size, also when
// the program resizes it; a single border with a maximise box may be maximised, so it is free.
TEST_F(FormDesktopTest, AFormOfFixedSizeHoldsTheWindowManagerToItsSize) {
  const backend::SizeLimits fixed{300, 200, 300, 200};
  const struct {
    TFormBorderStyle style;
    TBorderIcons icons;
    bool isFixed;
  } cases[] = {
      {bsDialog, {biSystemMenu}, true},
      {bsToolWindow, {biSystemMenu}, true},
      {bsNone, {biSystemMenu}, true},
      {bsSingle, {biSystemMenu, biMinimize}, true},
      {bsSingle, {biSystemMenu, biMinimize, biMaximize}, false},
      {bsSizeable, {biSystemMenu, biMinimize, biMaximize}, false},
      {bsSizeToolWin, {biSystemMenu}, false},
  };
  for (const auto& c : cases) {
    TForm* form = NewForm(100, 100, 300, 200);
    form->SetBorderStyle(c.style);
    form->SetBorderIcons(c.icons);
    form->Show();
    const backend::SizeLimits limits = hb->WindowSizeLimits(WindowOf(form));
    EXPECT_EQ(limits == fixed, c.isFixed) << c.style << " " << c.icons.Contains(biMaximize);
    form->SetBounds(100, 100, 320, 240);
    const backend::SizeLimits resized = hb->WindowSizeLimits(WindowOf(form));
    if (c.isFixed) {
      EXPECT_EQ(resized, (backend::SizeLimits{320, 240, 320, 240})) << c.style;
    } else {
      EXPECT_EQ(limits.max_width, 0) << c.style;
      EXPECT_EQ(resized, limits) << c.style;
    }
    // Made sizeable, the same form is free again.
    form->SetBorderStyle(bsSizeable);
    EXPECT_EQ(hb->WindowSizeLimits(WindowOf(form)).max_width, 0) << c.style;
    delete form;
  }
  // Maximised by the program, a dialog fills the work area; restored, it is held to its size
  // again.
  TForm* dialog = NewForm(100, 100, 300, 200);
  dialog->SetBorderStyle(bsDialog);
  dialog->Show();
  dialog->SetWindowState(wsMaximized);
  EXPECT_EQ(hb->WindowSizeLimits(WindowOf(dialog)).max_width, 0);
  EXPECT_EQ(dialog->BoundsRect(), Screen->WorkAreaRect());
  dialog->SetWindowState(wsNormal);
  EXPECT_EQ(hb->WindowSizeLimits(WindowOf(dialog)), fixed);
}

TEST_F(FormDesktopTest, EveryFormOffersTheProgramIconAtEachSize) {
  TForm* form = ShowForm();
  const std::vector<backend::Image> icons = hb->WindowIcons(WindowOf(form));
  ASSERT_EQ(icons.size(), ApplicationIconSizes().size());
  for (std::size_t i = 0; i < icons.size(); ++i) {
    EXPECT_EQ(icons[i].width, ApplicationIconSizes()[i]);
    EXPECT_EQ(icons[i], ApplicationIcon(ApplicationIconSizes()[i]));
  }
  // Not an empty picture: the library's own icon has opaque and transparent pixels.
  int opaque = 0;
  for (std::uint32_t p : icons[0].pixels) opaque += (p >> 24) == 0xFF;
  EXPECT_GT(opaque, 100);
  EXPECT_LT(opaque, 16 * 16);
}

TEST_F(FormDesktopTest, AModalShowingIsModalForTheActiveFormUntilItEnds) {
  TForm* main = ShowForm(50, 50, 300, 200);
  TForm* dialog = NewForm(400, 100, 200, 150, "dialog");
  TForm* inner = nullptr;
  dialog->HandleNeeded();
  bool modal = false, innerModal = false;
  backend::WindowId owner = 0, innerOwner = 0;
  After(10, [&] {
    modal = hb->WindowModal(WindowOf(dialog));
    owner = hb->WindowTransientFor(WindowOf(dialog));
    // A modal form on top of a modal one is modal for that one.
    inner = NewForm(450, 150, 150, 100, "inner");
    After(10, [&] {
      innerModal = hb->WindowModal(WindowOf(inner));
      innerOwner = hb->WindowTransientFor(WindowOf(inner));
      inner->SetModalResult(mrOk);
    });
    inner->ShowModal();
    dialog->SetModalResult(mrOk);
  });
  EXPECT_FALSE(hb->WindowModal(WindowOf(dialog)));
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  EXPECT_TRUE(modal);
  EXPECT_EQ(owner, WindowOf(main));
  EXPECT_TRUE(innerModal);
  EXPECT_EQ(innerOwner, WindowOf(dialog));
  EXPECT_FALSE(hb->WindowModal(WindowOf(dialog)));
  EXPECT_EQ(hb->WindowTransientFor(WindowOf(dialog)), 0u);
  EXPECT_FALSE(hb->WindowModal(WindowOf(inner)));
}

}  // namespace
