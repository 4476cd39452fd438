// A form through its description and back: what a component writes is what it reads.
#pragma once

#include "platform/forms/TCustomForm.h"

struct DescriptionRoundTrip {
  AnsiString Text;        // the form's description
  TForm* Copy = nullptr;  // a new form, owned by the application, read from Text
  AnsiString CopyText;    // the copy's description: Text again when nothing was lost
};

// Writes the form's description (with TForm's table when its class has none), reads it into a
// new form and writes that one. The classes of the form's parts must be registered (the forms'
// own classes are registered here); a failure to read raises EReadError.
DescriptionRoundTrip RoundTrip(TCustomForm* Form);
