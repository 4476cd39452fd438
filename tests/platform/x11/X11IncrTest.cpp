// Pastes from owners that answer incrementally (INCR): a correct one, slow ones, one that stalls,
// one that never ends and one that sends what is not text; a copy and a good paste after the bad
// ones; and the line ends the backend offers to other clients.
#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <vector>

#include "tests/platform/x11/X11TestSupport.h"

// Xlib last, the owner helper with it: their macros would break the headers above.
#include "tests/platform/x11/SelectionOwner.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace backend::x11 {
namespace {

using X11IncrTest = X11Test;

// What an incremental owner sends after its INCR announcement, one piece per deletion of the
// requestor's property.
struct TScript {
  std::vector<std::string> Pieces;
  enum { End, Stall, Repeat } After = End;  // the empty end piece, nothing more, or again
  const char* PieceType = "UTF8_STRING";
  int PieceFormat = 8;
  int DelayMs = 0;  // before each piece
};

// A CLIPBOARD owner that answers UTF8_STRING through INCR as its script says.
class TIncrOwner {
 public:
  explicit TIncrOwner(TScript Script)
      : FScript(std::move(Script)),
        FOwner(
            "CLIPBOARD", [this](::Display* d, XSelectionRequestEvent& req) { Start(d, req); },
            [this](::Display* d, XEvent& xe) { Next(d, xe); }) {}

 private:
  void Start(::Display* d, XSelectionRequestEvent& req) {
    if (req.target != XInternAtom(d, "UTF8_STRING", False)) return Reply(d, req, None);
    XSelectInput(d, req.requestor, PropertyChangeMask);
    long total = 0;
    for (const std::string& p : FScript.Pieces) total += static_cast<long>(p.size());
    XChangeProperty(d, req.requestor, req.property, XInternAtom(d, "INCR", False), 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&total), 1);
    FRequestor = req.requestor;
    FProperty = req.property;
    FSent = 0;
    FActive = true;
    Reply(d, req, req.property);
  }

  // The requestor deleted the property: it asks for the next piece.
  void Next(::Display* d, XEvent& xe) {
    if (xe.type != PropertyNotify || !FActive || xe.xproperty.window != FRequestor ||
        xe.xproperty.atom != FProperty || xe.xproperty.state != PropertyDelete) {
      return;
    }
    const std::size_t count = FScript.Pieces.size();
    std::string piece;
    if (FSent < count || FScript.After == TScript::Repeat) {
      piece = FScript.Pieces[FSent % count];
    } else if (FScript.After == TScript::Stall) {
      return;
    } else {
      FActive = false;  // the empty piece ends the transfer
    }
    ++FSent;
    if (FScript.DelayMs > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(FScript.DelayMs));
    const int unit = FScript.PieceFormat / 8;
    XChangeProperty(d, FRequestor, FProperty, XInternAtom(d, FScript.PieceType, False),
                    FScript.PieceFormat, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(piece.data()),
                    static_cast<int>(piece.size() / (unit == 4 ? sizeof(long) : unit)));
    XFlush(d);
  }

  TScript FScript;
  ::Window FRequestor = 0;
  Atom FProperty = 0;
  std::size_t FSent = 0;
  bool FActive = false;
  RawSelectionOwner FOwner;  // last: its thread starts once the rest is in place
};

// The backend's text, or the message of its ClipboardError.
std::string Paste(X11Backend& b) {
  try {
    return b.GetClipboardText();
  } catch (const ClipboardError& e) {
    return std::string("error: ") + e.what();
  }
}

TEST_F(X11IncrTest, AnIncrementalPasteArrivesWhole) {
  TIncrOwner owner({{"PART1-", "PART2-", "PART3"}});
  EXPECT_EQ(Paste(*FBackend), "PART1-PART2-PART3");
}

// Each piece has its own deadline: 30 pieces of 50 ms take longer than one deadline in all.
TEST_F(X11IncrTest, ASlowOwnerHasTheDeadlineForEachPiece) {
  TScript slow;
  for (int i = 0; i < 30; ++i) slow.Pieces.push_back(std::string(1000, char('a' + i % 26)));
  slow.DelayMs = 50;
  std::string whole;
  for (const std::string& p : slow.Pieces) whole += p;
  TIncrOwner owner(slow);
  const auto start = std::chrono::steady_clock::now();
  const std::string pasted = Paste(*FBackend);
  EXPECT_EQ(pasted.size(), whole.size()) << pasted.substr(0, 100);
  EXPECT_TRUE(pasted == whole);
  EXPECT_GT(std::chrono::steady_clock::now() - start,
            std::chrono::milliseconds(X11Backend::kClipboardTimeoutMs));
}

TEST_F(X11IncrTest, BadOwnersFailThePasteWithTheReason) {
  struct Case {
    const char* Name;
    TScript Script;
    std::string Error;
  } cases[] = {
      {"stalls after a piece",
       {{"first piece"}, TScript::Stall},
       "error: the program that holds the clipboard stopped sending its text"},
      {"never ends",
       {{std::string(std::size_t(1) << 20, 'x')}, TScript::Repeat},
       "error: the text on the clipboard is larger than 64 MiB"},
      {"sends numbers",
       {{std::string(16, '\1')}, TScript::End, "INTEGER", 32},
       "error: the program that holds the clipboard sent its text in a form we cannot read"},
      {"sends another type",
       {{"abc"}, TScript::End, "STRING"},
       "error: the program that holds the clipboard sent its text in a form we cannot read"},
  };
  for (const Case& c : cases) {
    TIncrOwner owner(c.Script);
    EXPECT_EQ(Paste(*FBackend), c.Error) << c.Name;
  }
}

// After failed transfers have left pieces of other types behind, a copy still gets a time
// stamp and takes the clipboard, and a good owner's paste arrives whole.
TEST_F(X11IncrTest, ACopyAndAGoodPasteWorkAfterBrokenOwners) {
  for (TScript bad : {TScript{{"stalled"}, TScript::Stall},
                      TScript{{std::string(8, '\2')}, TScript::Repeat, "INTEGER", 32}}) {
    TIncrOwner owner(bad);
    EXPECT_NE(Paste(*FBackend).rfind("error: ", 0), std::string::npos);
  }
  auto copied = std::async(std::launch::async, [this] { FBackend->SetClipboardText("copied"); });
  if (copied.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
    ADD_FAILURE() << "the copy hangs";
    std::abort();  // the future would wait for it for ever
  }
  EXPECT_EQ(Paste(*FBackend), "copied");  // our own text, without a transfer
  const Atom clipboard = XInternAtom(FRaw, "CLIPBOARD", False);
  EXPECT_NE(XGetSelectionOwner(FRaw, clipboard), static_cast<::Window>(None));
  TIncrOwner good({{"good ", "paste"}});
  EXPECT_EQ(Paste(*FBackend), "good paste");
}

}  // namespace
}  // namespace backend::x11
