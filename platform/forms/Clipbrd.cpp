#include "platform/forms/Clipbrd.h"

#include "platform/backend/Backend.h"

AnsiString TClipboard::AsText() const {
  return backend::CurrentBackend().GetClipboardText();
}

void TClipboard::SetAsText(const AnsiString& Value) {
  backend::CurrentBackend().SetClipboardText(Value);
}

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
