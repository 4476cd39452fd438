// A fresh headless application per test with a shown form holding one hex log panel.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "components/hex_log_panel/UnitHexPanel.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/forms/Forms.h"
#include "platform/graphics/Png.h"

class HexPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->Reset();
    hb = &backend::InstallHeadlessBackend();
    form = new TForm(Application);
    form->SetBounds(40, 40, 820, 640);
    panel = new THexPanel(form);
    panel->SetParent(form);
    panel->SetBounds(8, 8, 800, 600);
    form->Show();
    Pump();
  }
  void TearDown() override { Application->Reset(); }

  void Pump() { Application->ProcessMessages(); }
  void Click(TControl* c, int x, int y) {
    const TPoint p = c->ClientToScreen({x, y});
    hb->Click(p.x, p.y, backend::MouseButton::Left, 0);
    Pump();
  }
  void Key(int vk) {
    hb->KeyDown(vk, 0);
    hb->KeyUp(vk, 0);
    Pump();
  }
  // The control as it is painted now, its top-left at (0, 0).
  std::unique_ptr<TBitmap> Picture(TControl* c) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(c->Width(), c->Height());
    c->PaintTo(bitmap->Canvas(), 0, 0);
    return bitmap;
  }
  // A picture for looking at (never compared).
  void Look(TControl* c, const std::string& name) {
    const std::filesystem::path dir =
        std::filesystem::path(TREVALO_SOURCE_DIR) / "build" / "look" / "hex_log_panel_tests";
    std::filesystem::create_directories(dir);
    SavePng(*Picture(c), (dir / (name + ".png")).string());
  }

  // A part of the picture three times enlarged, for looking at the pixels.
  void LookCloser(TControl* c, const TRect& part, const std::string& name) {
    auto whole = Picture(c);
    TBitmap piece;
    piece.SetSize(part.Width(), part.Height());
    piece.Canvas()->CopyRect(TRect(0, 0, part.Width(), part.Height()), whole->Canvas(), part);
    TBitmap big;
    big.SetSize(3 * part.Width(), 3 * part.Height());
    big.Canvas()->StretchDraw(TRect(0, 0, big.Width(), big.Height()), &piece);
    const std::filesystem::path dir =
        std::filesystem::path(TREVALO_SOURCE_DIR) / "build" / "look" / "hex_log_panel_tests";
    std::filesystem::create_directories(dir);
    SavePng(big, (dir / (name + ".png")).string());
  }

  backend::HeadlessBackend* hb = nullptr;
  TForm* form = nullptr;
  THexPanel* panel = nullptr;
};
