// The CLIPBOARD selection between backends and plain X clients, the hand-over to a clipboard
// manager at exit, and the desktop opener's refusal of option-like targets.
#include <poll.h>

#include <atomic>
#include <functional>
#include <thread>

#include "tests/platform/x11/X11TestSupport.h"

// Xlib last, the owner helper with it: their macros would break the headers above.
#include "tests/platform/x11/SelectionOwner.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace backend::x11 {
namespace {

using X11ClipboardTest = X11Test;

// Runs a backend's event loop on its own thread (the backend is used by nobody else meanwhile).
class LoopThread {
 public:
  explicit LoopThread(X11Backend& b) : FBackend(b), FThread([this] { Run(); }) {}
  ~LoopThread() {
    // The flag is set before the wake-up, so that the loop sees it once WaitEvent returns. After
    // the join the backend belongs to the test's thread again.
    FStop = true;
    FBackend.Wake();
    FThread.join();
  }

 private:
  void Run() {
    // Events that arrive meanwhile are dropped; the loop runs only so that the backend can answer
    // requests.
    Event e;
    while (!FStop) FBackend.WaitEvent(e, 100);
  }
  X11Backend& FBackend;
  std::atomic<bool> FStop{false};
  // Declared last: the thread starts in the constructor and uses the two members above at once.
  std::thread FThread;
};

// Asks the current CLIPBOARD owner for `target` from the raw connection while the backend's
// loop runs; returns the property's type and bytes.
std::pair<Atom, std::string> RawConvert(::Display* raw, X11Backend& backend, const char* target) {
  const ::Window win = XCreateSimpleWindow(raw, DefaultRootWindow(raw), 0, 0, 1, 1, 0, 0, 0);
  const Atom prop = XInternAtom(raw, "RAW_RESULT", False);
  XConvertSelection(raw, XInternAtom(raw, "CLIPBOARD", False), XInternAtom(raw, target, False),
                    prop, win, CurrentTime);
  XFlush(raw);
  std::pair<Atom, std::string> result{None, ""};
  // The backend answers on this same thread, so its loop and the check for the reply take turns,
  // for 300 rounds of up to 5 ms. Without a reply the result stays None and "".
  for (int i = 0; i < 300; ++i) {
    Event e;
    backend.WaitEvent(e, 5);
    XEvent xe;
    if (!XCheckTypedWindowEvent(raw, win, SelectionNotify, &xe)) continue;
    // A property of None is the owner's refusal, and leaves the result as it was.
    if (xe.xselection.property != None) {
      int format = 0;
      unsigned long count = 0, after = 0;
      unsigned char* data = nullptr;
      XGetWindowProperty(raw, win, prop, 0, 4096, True, AnyPropertyType, &result.first, &format,
                         &count, &after, &data);
      // Format 32 items arrive as longs: three atoms make 24 bytes where a long has 8. The caller
      // can therefore cast the bytes back to an Atom array.
      const std::size_t bytes = count * (format == 32 ? sizeof(long) : format / 8);
      result.second.assign(reinterpret_cast<char*>(data), bytes);
      XFree(data);
    }
    break;
  }
  XDestroyWindow(raw, win);
  return result;
}

// An owner has to run its event loop to answer, so the owning backend loops on a thread while the
// other one reads.
TEST_F(X11ClipboardTest, RoundTripBetweenTwoBackends) {
  X11Backend other;
  WindowParams params;
  FBackend->CreateWindow(params);
  other.CreateWindow(params);
  for (const std::string& text :
       std::vector<std::string>{"Homepage", "caf\xE9 \x80 \x93quoted\x94 \x96", ""}) {
    other.SetClipboardText(text);
    {
      // The inner scope joins this thread before the test uses the other backend itself again.
      LoopThread loop(other);
      EXPECT_EQ(FBackend->GetClipboardText(), text);
    }
    // The added "!" tells this text from the one the other backend still holds, so reading back
    // the old text fails the test.
    FBackend->SetClipboardText(text + "!");
    LoopThread loop(*FBackend);
    EXPECT_EQ(other.GetClipboardText(), text + "!");
  }
}

// In the held text the byte 80 is the euro sign, three bytes in UTF-8. STRING is Latin-1, which
// has no euro, so a "?" takes its place, while E9 is the same byte in both.
TEST_F(X11ClipboardTest, OffersUtf8AndLatin1ToOtherClients) {
  FBackend->SetClipboardText("caf\xE9 \x80");
  auto [type, bytes] = RawConvert(FRaw, *FBackend, "UTF8_STRING");
  EXPECT_EQ(type, XInternAtom(FRaw, "UTF8_STRING", False));
  EXPECT_EQ(bytes, "caf\xC3\xA9 \xE2\x82\xAC");
  std::tie(type, bytes) = RawConvert(FRaw, *FBackend, "STRING");
  EXPECT_EQ(type, XA_STRING);
  EXPECT_EQ(bytes, "caf\xE9 ?");
  std::tie(type, bytes) = RawConvert(FRaw, *FBackend, "TARGETS");
  ASSERT_EQ(type, XA_ATOM);
  const auto* atoms = reinterpret_cast<const Atom*>(bytes.data());
  const std::vector<Atom> targets(atoms, atoms + bytes.size() / sizeof(Atom));
  for (const char* want : {"TARGETS", "UTF8_STRING", "STRING"}) {
    EXPECT_NE(std::find(targets.begin(), targets.end(), XInternAtom(FRaw, want, False)),
              targets.end())
        << want;
  }
  // A target that is not on offer leaves RawConvert's starting type, None.
  std::tie(type, bytes) = RawConvert(FRaw, *FBackend, "image/png");
  EXPECT_EQ(type, None);
}

// Other clients get LF line ends; the text we hold (and paste ourselves) keeps its own.
TEST_F(X11ClipboardTest, OffersTextWithLfLineEnds) {
  // CR LF counts as one line end and a lone CR as another, so "unix\n\r\n" ends in two LFs, not
  // three. The last byte checks a CR with nothing after it.
  FBackend->SetClipboardText("dos\r\nmac\runix\n\r\n\xE9\r");
  for (const char* target : {"UTF8_STRING", "STRING"}) {
    const std::string bytes = RawConvert(FRaw, *FBackend, target).second;
    EXPECT_EQ(bytes, target[0] == 'U' ? "dos\nmac\nunix\n\n\xC3\xA9\n" : "dos\nmac\nunix\n\n\xE9\n")
        << target;
  }
  EXPECT_EQ(FBackend->GetClipboardText(), "dos\r\nmac\runix\n\r\n\xE9\r");
}

TEST_F(X11ClipboardTest, ReadsWhatOtherClientsOffer) {
  struct Case {
    const char* offered_type;
    std::string bytes;
    std::string want;
  } cases[] = {
      {"UTF8_STRING", "\xE2\x82\xAC caf\xC3\xA9", "\x80 caf\xE9"},
      {"STRING", "caf\xE9", "caf\xE9"},
  };
  for (const Case& c : cases) {
    // Each owner serves a single type and refuses the rest, so the second case passes only if the
    // backend also asks for STRING. The owner's thread is joined at the end of each round, before
    // the case it refers to changes.
    RawSelectionOwner owner("CLIPBOARD", [&](::Display* d, XSelectionRequestEvent& req) {
      const Atom type = XInternAtom(d, c.offered_type, False);
      if (req.target != type) return Reply(d, req, None);
      // The data is stored before the reply, since the requestor may read the property as soon as
      // it is notified.
      XChangeProperty(d, req.requestor, req.property, type, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(c.bytes.data()),
                      static_cast<int>(c.bytes.size()));
      Reply(d, req, req.property);
    });
    EXPECT_EQ(FBackend->GetClipboardText(), c.want) << c.offered_type;
  }
}

TEST_F(X11ClipboardTest, SilentOwnerTimesOutAndOtherEventsStayQueued) {
  // This owner takes requests and never replies, so GetClipboardText has to give up by itself.
  RawSelectionOwner owner("CLIPBOARD", [](::Display*, XSelectionRequestEvent&) {});
  const WindowId w = ShowWindowAt(0, 0, 20, 20);
  XEvent xe{};
  xe.xclient.type = ClientMessage;
  xe.xclient.window = w;
  xe.xclient.message_type = XInternAtom(FRaw, "WM_PROTOCOLS", False);
  xe.xclient.format = 32;
  xe.xclient.data.l[0] = static_cast<long>(XInternAtom(FRaw, "WM_DELETE_WINDOW", False));
  // The close request is sent before the clipboard is read, so it is waiting in the backend's
  // queue during the read. WaitFor finds it afterwards only if that read did not throw it away.
  XSendEvent(FRaw, w, False, NoEventMask, &xe);
  XSync(FRaw, False);
  EXPECT_EQ(FBackend->GetClipboardText(), "");
  Event e;
  EXPECT_TRUE(WaitFor(EventType::CloseRequest, e, w));
}

TEST_F(X11ClipboardTest, TextIsHandedToTheClipboardManagerAtExit) {
  std::string saved;
  std::atomic<bool> done{false};
  // The callback runs on the manager's thread while the backend's destructor waits on the test's
  // thread. The locals it writes to are declared first, so they outlive that thread.
  RawSelectionOwner manager("CLIPBOARD_MANAGER", [&](::Display* d, XSelectionRequestEvent& req) {
    if (req.target != XInternAtom(d, "SAVE_TARGETS", False)) return Reply(d, req, None);
    // Fetch the text from the leaving owner, then tell it the save is complete.
    const ::Window self = req.owner;
    const Atom prop = XInternAtom(d, "MANAGER_COPY", False);
    XConvertSelection(d, XInternAtom(d, "CLIPBOARD", False), XInternAtom(d, "UTF8_STRING", False),
                      prop, self, CurrentTime);
    XFlush(d);
    XEvent xe;
    // The owner's loop is inside this callback and reads nothing meanwhile, so the answer is
    // picked from the queue here, for 200 rounds of up to 10 ms.
    for (int i = 0; i < 200; ++i) {
      if (XCheckTypedWindowEvent(d, self, SelectionNotify, &xe)) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        XGetWindowProperty(d, self, prop, 0, 4096, True, AnyPropertyType, &type, &format, &count,
                           &after, &data);
        if (data != nullptr) {
          // For UTF-8 text the items are single bytes, so the count is the length.
          saved.assign(reinterpret_cast<char*>(data), count);
          XFree(data);
        }
        break;
      }
      pollfd fd{ConnectionNumber(d), POLLIN, 0};
      poll(&fd, 1, 10);
    }
    done = true;  // before the reply, which lets the backend's destructor return
    Reply(d, req, req.property);
  });
  FBackend->SetClipboardText("kept \x80");
  FBackend.reset();
  // Seeing done set also makes it sound to read saved, which the other thread wrote before setting
  // it; that thread is still running here.
  EXPECT_TRUE(done);
  EXPECT_EQ(saved, "kept \xE2\x82\xAC");
}

// A target that starts with "-" could be taken for an option by a program it is passed to. The
// refusal has to be exactly one line on stderr that names the character.
TEST_F(X11ClipboardTest, OpenAddressRefusesAnOption) {
  testing::internal::CaptureStderr();
  FBackend->OpenAddress("-x");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("'-'"), std::string::npos) << err;
}

}  // namespace
}  // namespace backend::x11
