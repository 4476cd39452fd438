// The clipboard (the global Clipboard()): text goes through the backend, which keeps it in
// memory (headless) or offers it as the CLIPBOARD selection (x11).
#pragma once

#include "platform/rtl/Classes.h"

class TClipboard : public TPersistent {
 public:
  // The text on the clipboard ("" when there is none); 8-bit Windows-1252 bytes.
  AnsiString AsText() const;
  void SetAsText(const AnsiString& Value);
  void Clear() { SetAsText(""); }
  bool HasText() const { return !AsText().empty(); }
};

TClipboard* Clipboard();
