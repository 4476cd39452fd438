// A window manager (openbox) run for a test suite on the test's display. Start() returns once
// the manager has announced itself and manages windows; Running() is false when openbox is not
// installed or did not come up, and the suite skips then.
#pragma once

#include <sys/types.h>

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

}  // namespace backend::x11
