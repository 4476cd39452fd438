// The fixture of the tests that run the library's forms on a real X server: the x11 backend
// installed as the program's backend, a fresh application, a loop that runs until a condition
// holds, and a second connection (RawDisplay) that plays the user and reads the server back.
// Skipped when no display (or no XTest) is there.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "platform/backend/x11/X11Backend.h"
#include "platform/forms/Forms.h"
#include "tests/platform/x11/RawDisplay.h"

namespace backend::x11 {

class X11FormFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::unique_ptr<X11Backend> b;
    try {
      b = std::make_unique<X11Backend>();
    } catch (const std::runtime_error& e) {
      GTEST_SKIP() << e.what();
    }
    FBackend = b.get();
    SetBackend(std::move(b));
    Application->Reset();
    if (!FRaw.Ok()) GTEST_SKIP() << "no second connection with XTest";
  }
  void TearDown() override {
    Application->Reset();
    if (FBackend != nullptr) SetBackend(CreateHeadlessBackend());
  }
  // Runs the loop until `done` holds, for at most `ms` milliseconds.
  bool Pump(const std::function<bool()>& done, int ms = 3000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < deadline) {
      Application->ProcessMessages();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  X11Backend* FBackend = nullptr;
  RawDisplay FRaw;
};

}  // namespace backend::x11
