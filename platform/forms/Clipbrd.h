// The clipboard (the global Clipboard()): text goes through the backend, which keeps it in
// memory (headless) or offers it as the CLIPBOARD selection (x11).
#pragma once

#include "platform/rtl/Classes.h"

// A paste that could not be completed; the message says why ("Cannot paste: ...").
class EClipboardError : public Exception {
 public:
  using Exception::Exception;
};

class TClipboard : public TPersistent {
 public:
  // The text on the clipboard ("" when there is none); 8-bit Windows-1252 bytes. EClipboardError
  // when another program began to hand its text over and failed (stopped, or sent too much), so
  // that a paste can leave everything as it was.
  AnsiString AsText() const;
  void SetAsText(const AnsiString& Value);
  void Clear() { SetAsText(""); }
  // Whether there is text that a paste would get.
  bool HasText() const;
};

TClipboard* Clipboard();
