// The CLIPBOARD selection of the X11 backend, as its owner: the hidden utility window owns it
// while the program offers text, answers other clients' requests (with LF line ends, as X
// clients expect), and hands the text to a clipboard manager at exit so that it outlives the
// program. Reading another owner's text is in X11Paste.cpp.
#include "platform/backend/x11/Cp1252.h"
#include "platform/backend/x11/X11Backend.h"
#include "platform/backend/x11/XlibShadowed.h"

#include <poll.h>
#include <algorithm>
#include <vector>

// Xlib last: its macros would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace backend::x11 {

namespace {

constexpr int kHandOverTimeoutMs = 2000;

void Notify(::Display* display, const XSelectionRequestEvent& req, Atom property) {
  XEvent reply{};
  reply.xselection.type = SelectionNotify;
  reply.xselection.display = display;
  reply.xselection.requestor = req.requestor;
  reply.xselection.selection = req.selection;
  reply.xselection.target = req.target;
  reply.xselection.property = property;
  reply.xselection.time = req.time;
  XSendEvent(display, req.requestor, False, NoEventMask, &reply);
}

}  // namespace

void X11Backend::SetClipboardText(const std::string& text) {
  FClipboardText = text;
  FOwnerTime = FreshServerTime();
  XSetSelectionOwner(FDisplay, FAtom.clipboard, FUtility, FOwnerTime);
  FOwnsClipboard = XGetSelectionOwner(FDisplay, FAtom.clipboard) == FUtility;
}

// Selection traffic never reaches the program as events.
bool X11Backend::HandleSelectionEvent(XEvent& xe) {
  switch (xe.type) {
    case SelectionRequest:
      AnswerSelectionRequest(xe);
      return true;
    case SelectionClear:
      // A clear may be older than our latest claim; the server knows who owns it now.
      if (xe.xselectionclear.selection == FAtom.clipboard) {
        FOwnsClipboard = XGetSelectionOwner(FDisplay, FAtom.clipboard) == FUtility;
      }
      return true;
    case SelectionNotify:
      return true;  // a late answer to a request that timed out
    case PropertyNotify:
      if (xe.xproperty.window == FUtility) return true;
      return false;
    default:
      return false;
  }
}

// Writes the clipboard text converted to `target` into `property` of `requestor`; false for a
// target we cannot offer.
bool X11Backend::WriteTarget(XId requestor, XId target, XId property) {
  auto put = [&](Atom type, int format, const void* data, std::size_t count) {
    XChangeProperty(FDisplay, requestor, property, type, format, PropModeReplace,
                    static_cast<const unsigned char*>(data), static_cast<int>(count));
  };
  // Texts beyond what one request can carry are refused rather than sent in pieces.
  const std::size_t limit = static_cast<std::size_t>(std::max(XExtendedMaxRequestSize(FDisplay),
                                                              XMaxRequestSize(FDisplay))) *
                                4 -
                            64;
  if (target == FAtom.targets) {
    const Atom targets[] = {FAtom.targets,     FAtom.timestamp, FAtom.multiple,
                            FAtom.utf8_string, FAtom.string,    FAtom.text};
    put(XA_ATOM, 32, targets, sizeof targets / sizeof targets[0]);
  } else if (target == FAtom.timestamp) {
    const long time = static_cast<long>(FOwnerTime);
    put(XA_INTEGER, 32, &time, 1);
  } else if (target == FAtom.utf8_string && FClipboardText.size() * 3 < limit) {
    const std::string utf8 = Cp1252ToUtf8(LfLineEnds(FClipboardText));
    put(FAtom.utf8_string, 8, utf8.data(), utf8.size());
  } else if ((target == FAtom.string || target == FAtom.text) && FClipboardText.size() < limit) {
    const std::string latin1 = Cp1252ToLatin1(LfLineEnds(FClipboardText));
    put(FAtom.string, 8, latin1.data(), latin1.size());
  } else {
    return false;
  }
  return true;
}

// MULTIPLE: the requestor's property lists (target, property) pairs; each pair we cannot
// convert gets its property replaced by None.
bool X11Backend::WriteMultiple(XId requestor, XId property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(FDisplay, requestor, property, 0, 0x10000, False, FAtom.atom_pair, &type,
                         &format, &count, &after, &data) != Success ||
      data == nullptr || format != 32) {
    if (data != nullptr) XFree(data);
    return false;
  }
  std::vector<Atom> pairs(reinterpret_cast<Atom*>(data), reinterpret_cast<Atom*>(data) + count);
  XFree(data);
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    if (pairs[i + 1] == None || !WriteTarget(requestor, pairs[i], pairs[i + 1])) {
      pairs[i + 1] = None;
    }
  }
  XChangeProperty(FDisplay, requestor, property, FAtom.atom_pair, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(pairs.data()),
                  static_cast<int>(pairs.size()));
  return true;
}

void X11Backend::AnswerSelectionRequest(XEvent& xe) {
  const XSelectionRequestEvent& req = xe.xselectionrequest;
  // Obsolete clients name no property: the target's name is used then.
  const Atom property = req.property != None ? req.property : req.target;
  bool ok = req.selection == FAtom.clipboard && FOwnsClipboard && req.owner == FUtility &&
            (req.time == CurrentTime || req.time >= FOwnerTime);
  if (ok) {
    ok = req.target == FAtom.multiple
             ? req.property != None && WriteMultiple(req.requestor, property)
             : WriteTarget(req.requestor, req.target, property);
  }
  Notify(FDisplay, req, ok ? property : None);
}

// At exit, a running clipboard manager is asked to take over the text (SAVE_TARGETS); its
// requests for the text are answered until it reports that it is done.
void X11Backend::HandOverToClipboardManager() {
  if (!FOwnsClipboard || XGetSelectionOwner(FDisplay, FAtom.clipboard) != FUtility) return;
  if (XGetSelectionOwner(FDisplay, FAtom.clipboard_manager) == None) return;
  XConvertSelection(FDisplay, FAtom.clipboard_manager, FAtom.save_targets, FAtom.transfer, FUtility,
                    ServerTime());
  const std::int64_t deadline = NowMs() + kHandOverTimeoutMs;
  for (;;) {
    XEvent xe;
    while (XPending(FDisplay) > 0) {
      XNextEvent(FDisplay, &xe);
      if (xe.type == SelectionNotify && xe.xselection.selection == FAtom.clipboard_manager) {
        return;
      }
      if (xe.type == SelectionRequest) AnswerSelectionRequest(xe);
    }
    const std::int64_t left = deadline - NowMs();
    if (left <= 0) return;
    pollfd fd{ConnectionNumber(FDisplay), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left));
  }
}

}  // namespace backend::x11
