// Reading the CLIPBOARD selection of another client: the conversion request, the answer in one
// property, and the incremental (INCR) transfer of large answers as ICCCM describes it. Every
// wait has a deadline; the events that belong to our own transfer property never reach the
// program, and those of other properties stay queued for the loop.
#include "platform/backend/x11/Cp1252.h"
#include "platform/backend/x11/X11Backend.h"
#include "platform/backend/x11/XlibShadowed.h"

#include <poll.h>
#include <cerrno>

// Xlib last: its macros would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace backend::x11 {

namespace {

const char* const kTooLarge = "the text on the clipboard is larger than 64 MiB";
const char* const kStalled = "the program that holds the clipboard stopped sending its text";
const char* const kNotText =
    "the program that holds the clipboard sent its text in a form we cannot read";

struct MatchProperty {
  ::Window window;
  Atom atom;
  int state;  // PropertyNewValue, PropertyDelete, or -1 for either
};

Bool IsPropertyChange(::Display*, XEvent* e, XPointer arg) {
  const auto* m = reinterpret_cast<const MatchProperty*>(arg);
  return e->type == PropertyNotify && e->xproperty.window == m->window &&
         e->xproperty.atom == m->atom && (m->state < 0 || e->xproperty.state == m->state);
}

struct MatchNotify {
  ::Window window;
  Atom selection;
};

Bool IsSelectionNotify(::Display*, XEvent* e, XPointer arg) {
  const auto* m = reinterpret_cast<const MatchNotify*>(arg);
  return e->type == SelectionNotify && e->xselection.requestor == m->window &&
         e->xselection.selection == m->selection;
}

}  // namespace

std::string X11Backend::GetClipboardText() {
  const ::Window owner = XGetSelectionOwner(FDisplay, FAtom.clipboard);
  if (owner == None) return {};
  if (owner == FUtility) return FClipboardText;
  std::string data;
  Atom type = None;
  if (ConvertSelection(FAtom.utf8_string, data, type) && type == FAtom.utf8_string) {
    return Utf8ToCp1252(data);
  }
  if (ConvertSelection(FAtom.string, data, type) && type == FAtom.string) {
    return Latin1ToCp1252(data);
  }
  return {};
}

// Asks the owner to convert CLIPBOARD to `target` into our transfer property and reads the
// answer, whole or in pieces. False when the owner does not answer in time or cannot convert;
// ClipboardError when an answer began and cannot be completed.
bool X11Backend::ConvertSelection(XId target, std::string& data, XId& type) {
  data.clear();
  XDeleteProperty(FDisplay, FUtility, FAtom.transfer);
  XConvertSelection(FDisplay, FAtom.clipboard, target, FAtom.transfer, FUtility, FreshServerTime());
  MatchNotify match{FUtility, FAtom.clipboard};
  XEvent xe;
  if (!WaitForEvent(xe, IsSelectionNotify, &match, NowMs() + kClipboardTimeoutMs) ||
      xe.xselection.property == None) {
    return false;
  }
  // The owner wrote its answer before it sent the notification, so the changes of the property
  // queued by now (our deletion, the answer) are all old: none of them is a piece of a transfer.
  MatchProperty stale{FUtility, FAtom.transfer, -1};
  while (XCheckIfEvent(FDisplay, &xe, IsPropertyChange, reinterpret_cast<XPointer>(&stale))) {
  }
  // Reading the answer deletes it; for an INCR answer, that asks for the first piece.
  const TransferPiece answer = TakeTransferProperty(kMaxClipboardBytes);
  if (answer.type == FAtom.incr) {
    ReadIncremental(target, data);
    type = target;
    return true;
  }
  if (answer.format != 8) return false;
  data = answer.bytes;
  type = answer.type;
  return true;
}

// Reads and deletes the transfer property; ClipboardError when it holds more than Limit bytes
// (the property is deleted then too).
X11Backend::TransferPiece X11Backend::TakeTransferProperty(std::size_t Limit) {
  TransferPiece piece;
  Atom type = None;
  unsigned long count = 0, after = 0;
  unsigned char* bytes = nullptr;
  // The size first, so that a huge property is never fetched.
  if (XGetWindowProperty(FDisplay, FUtility, FAtom.transfer, 0, 0, False, AnyPropertyType, &type,
                         &piece.format, &count, &after, &bytes) != Success) {
    throw ClipboardError(kNotText);
  }
  if (bytes != nullptr) XFree(bytes);
  if (after > Limit) {
    XDeleteProperty(FDisplay, FUtility, FAtom.transfer);
    throw ClipboardError(kTooLarge);
  }
  const long words = static_cast<long>((after + 3) / 4);
  if (XGetWindowProperty(FDisplay, FUtility, FAtom.transfer, 0, words, True, AnyPropertyType, &type,
                         &piece.format, &count, &after, &bytes) != Success) {
    throw ClipboardError(kNotText);
  }
  piece.type = type;
  if (bytes != nullptr && piece.format == 8)
    piece.bytes.assign(reinterpret_cast<char*>(bytes), count);
  if (bytes != nullptr) XFree(bytes);
  return piece;
}

// An INCR transfer: each new value of the property is the next piece, and deleting it asks for
// the one after; a piece of no bytes ends the transfer. The owner gets kClipboardTimeoutMs for
// each piece, however long the whole takes, and the whole is at most kMaxClipboardBytes.
void X11Backend::ReadIncremental(XId target, std::string& data) {
  MatchProperty next{FUtility, FAtom.transfer, PropertyNewValue};
  for (;;) {
    XEvent xe;
    if (!WaitForEvent(xe, IsPropertyChange, &next, NowMs() + kClipboardTimeoutMs)) {
      throw ClipboardError(kStalled);
    }
    const TransferPiece piece = TakeTransferProperty(kMaxClipboardBytes - data.size());
    if (piece.format == 8 && piece.bytes.empty()) return;  // the end, whatever its type
    if (piece.format != 8 || piece.type != target) throw ClipboardError(kNotText);
    data += piece.bytes;
  }
}

// Waits until an event that Matches (Xlib's predicate form) is queued and takes it; false when
// the deadline passes first. Other events stay queued in their order.
bool X11Backend::WaitForEvent(XEvent& xe, EventPredicate Matches, void* Arg,
                              std::int64_t Deadline) {
  for (;;) {
    if (XCheckIfEvent(FDisplay, &xe, Matches, reinterpret_cast<XPointer>(Arg))) return true;
    const std::int64_t left = Deadline - NowMs();
    if (left <= 0) return false;
    XFlush(FDisplay);
    pollfd fd{ConnectionNumber(FDisplay), POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left)) < 0 && errno != EINTR) return false;
    XEventsQueued(FDisplay, QueuedAfterReading);
  }
}

}  // namespace backend::x11
