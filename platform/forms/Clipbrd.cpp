/*
 * Wraps the current backend's clipboard calls in one shared TClipboard and turns a failed read
 * into EClipboardError.
 */
#include "platform/forms/Clipbrd.h"

#include "platform/backend/Backend.h"

AnsiString TClipboard::AsText() const {
  try {
    return backend::CurrentBackend().GetClipboardText();
  } catch (const backend::ClipboardError& e) {
    throw EClipboardError(AnsiString("Cannot paste: ") + e.what());
  }
}

// Fetches the whole text to decide, so a transfer that fails counts as no text.
bool TClipboard::HasText() const {
  try {
    return !AsText().empty();
  } catch (const EClipboardError&) {
    return false;
  }
}

void TClipboard::SetAsText(const AnsiString& Value) {
  backend::CurrentBackend().SetClipboardText(Value);
}

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
