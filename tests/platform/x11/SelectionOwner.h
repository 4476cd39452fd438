// Plain X clients for the clipboard tests: a selection owner on its own connection and thread,
// and the reply that tells a requestor where the answer is.
#pragma once

#include <poll.h>

#include <atomic>
#include <functional>
#include <thread>

#include <X11/Xlib.h>

namespace backend::x11 {

inline void Reply(::Display* d, const XSelectionRequestEvent& req, Atom property) {
  XEvent reply{};
  reply.xselection.type = SelectionNotify;
  reply.xselection.requestor = req.requestor;
  reply.xselection.selection = req.selection;
  reply.xselection.target = req.target;
  reply.xselection.property = property;
  reply.xselection.time = req.time;
  XSendEvent(d, req.requestor, False, NoEventMask, &reply);
  XFlush(d);
}

// A plain client on its own connection and thread that owns a selection and calls `serve` for
// each request, and `other` for every other event, until stopped.
class RawSelectionOwner {
 public:
  using Serve = std::function<void(::Display*, XSelectionRequestEvent&)>;
  using Other = std::function<void(::Display*, XEvent&)>;
  RawSelectionOwner(const char* selection, Serve serve, Other other = {})
      : FServe(std::move(serve)), FOther(std::move(other)) {
    FDisplay = XOpenDisplay(nullptr);
    FWindow = XCreateSimpleWindow(FDisplay, DefaultRootWindow(FDisplay), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(FDisplay, FWindow, PropertyChangeMask);
    FSelection = XInternAtom(FDisplay, selection, False);
    XSetSelectionOwner(FDisplay, FSelection, FWindow, CurrentTime);
    XSync(FDisplay, False);
    FThread = std::thread([this] { Run(); });
  }
  ~RawSelectionOwner() {
    FStop = true;
    FThread.join();
    XCloseDisplay(FDisplay);
  }
  ::Display* Display() const { return FDisplay; }
  ::Window Window() const { return FWindow; }

 private:
  void Run() {
    while (!FStop) {
      while (XPending(FDisplay) > 0) {
        XEvent xe;
        XNextEvent(FDisplay, &xe);
        if (xe.type == SelectionRequest) {
          FServe(FDisplay, xe.xselectionrequest);
        } else if (FOther) {
          FOther(FDisplay, xe);
        }
      }
      pollfd fd{ConnectionNumber(FDisplay), POLLIN, 0};
      poll(&fd, 1, 20);
    }
  }
  ::Display* FDisplay;
  ::Window FWindow;
  Atom FSelection;
  Serve FServe;
  Other FOther;
  std::atomic<bool> FStop{false};
  std::thread FThread;
};

}  // namespace backend::x11
