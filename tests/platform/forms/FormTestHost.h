// Shared by the forms tests: a fresh headless backend and application per test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/forms/Forms.h"

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Reset();
    hb = &backend::InstallHeadlessBackend();
  }
  void TearDown() override { Application->Reset(); }

  TForm* NewForm(int left, int top, int width, int height, const char* caption = "Form") {
    auto* f = new TForm(Application);
    f->SetBounds(left, top, width, height);
    f->SetCaption(caption);
    return f;
  }
  backend::WindowId Win(TCustomForm* f) { return f->Surface()->Window(); }
  void ClickScreen(int x, int y) {
    hb->Click(x, y);
    Application->ProcessMessages();
  }
  // Centre of a form's close box on the screen.
  TPoint CloseBox(TCustomForm* f) {
    TRect b = f->CloseBoxRect();
    return {f->Left() + (b.Left + b.Right) / 2, f->Top() + (b.Top + b.Bottom) / 2};
  }
  // Runs the loop until `done` or the virtual clock has run `limit` ms further.
  template <class Pred>
  void RunUntil(Pred done, int limit = 10000) {
    std::int64_t end = hb->NowMs() + limit;
    while (!done() && hb->NowMs() < end && !Application->Terminated()) Application->HandleMessage();
  }

  backend::HeadlessBackend* hb = nullptr;
};

// A rectangular region handed to SetWindowRgn.
inline HRGN RectRgn(int l, int t, int r, int b) {
  return CreateRectRgn(l, t, r, b);
}
