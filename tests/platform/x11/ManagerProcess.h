// A window manager (openbox) run for a test suite on the test's display. Start() returns once
// the manager has announced itself and manages windows; Running() is false when openbox is not
// installed or did not come up, and the suite skips then. UnderManager<Fixture> runs a fixture's
// tests that way.
#pragma once

#include <sys/types.h>

#include <gtest/gtest.h>

namespace backend::x11 {

class ManagerProcess {
 public:
  ~ManagerProcess() { Stop(); }
  void Start();
  void Stop();
  bool Running() const { return FRunning; }

 private:
  pid_t FPid = 0;
  bool FRunning = false;
};

// Fixture's tests with openbox started for the suite and stopped after it.
template <class Fixture>
class UnderManager : public Fixture {
 protected:
  static void SetUpTestSuite() { Manager().Start(); }
  static void TearDownTestSuite() { Manager().Stop(); }
  void SetUp() override {
    if (!Manager().Running()) GTEST_SKIP() << "no window manager (openbox) to run";
    Fixture::SetUp();
  }

 private:
  static ManagerProcess& Manager() {
    static ManagerProcess manager;
    return manager;
  }
};

}  // namespace backend::x11
