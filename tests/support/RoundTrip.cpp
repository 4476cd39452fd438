/*
 * Writes a form, reads the text into a new form and writes that too, so that callers can compare
 * both texts; class registration precedes the reading.
 */
#include "tests/support/RoundTrip.h"

#include "platform/forms/FormsRegistration.h"
#include "platform/forms/TApplication.h"
#include "platform/streaming/Streaming.h"

DescriptionRoundTrip RoundTrip(TCustomForm* Form) {
  RegisterFormsClasses();
  DescriptionRoundTrip trip;
  trip.Text = WriteComponentDescription(Form, "TForm");
  trip.Copy = new TForm(Application);
  ReadComponentDescription(trip.Copy, trip.Text, "round trip", "TForm");
  trip.CopyText = WriteComponentDescription(trip.Copy, "TForm");
  return trip;
}
