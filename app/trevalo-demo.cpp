// trevalo-demo: the demonstration of the window animation component. On a display it opens
// the real windows; without one (or with --backend=headless) it plays a scripted session on the
// headless backend and writes its frames to --out DIR.
#include "app/DemoProgram.h"

int main(int argc, char** argv) {
  return RunDemo(argc, argv);
}
