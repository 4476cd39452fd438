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
  EXPECT_EQ(hb->WindowSizeLimits(WindowOf(form)), (backend::SizeLimits{250, 0, 0, 400}));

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
