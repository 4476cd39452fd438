/*
 * Publishes the test classes' properties, events, handlers and fields under the text names a form
 * description uses; StreamingTest::SetUp runs it before each test, so the registration is repeated
 * within one program.
 */
#include "StreamTestClasses.h"

void RegisterStreamTestClasses() {
  RegisterFormsClasses();
  // Each default given here equals the value a new TSample starts with, such as 0 for Count, so
  // change both together.
  TPublishClass<TSample, TCustomControl>()
      .Integer("Count", &TSample::Count, &TSample::SetCount, 0)
      .Boolean("Flag", &TSample::Flag, &TSample::SetFlag, false)
      .Enum("Mode", AlignmentIdents(), &TSample::Mode, &TSample::SetMode, taLeftJustify)
      .Set("Styles", FontStyleIdents(), &TSample::Styles, &TSample::SetStyles, TFontStyles{})
      .String("Label", &TSample::Label, &TSample::SetLabel, "", &TSample::IsLabelStored)
      .Color("Shade", ColorIdents(), &TSample::Shade, &TSample::SetShade, clBtnFace)
      .Object("Items", "TStrings", &TSample::Items)
      .Component<TSample>("Buddy", &TSample::Buddy, &TSample::SetBuddy)
      .Object("Glyph", "TBitmap", &TSample::Glyph)
      .Event("OnPing", &TSample::OnPing);
  // Both indexes start at 1 and clamp each other, so order counts: StartIndex 3 set first stays at
  // 1, but set after EndIndex 5 it becomes 3.
  TPublishClass<TIndexer, TComponent>()
      .Integer("StartIndex", &TIndexer::StartIndex, &TIndexer::SetStartIndex, 1)
      .Integer("EndIndex", &TIndexer::EndIndex, &TIndexer::SetEndIndex, 1);
  TPublishClass<TSampleForm, TForm>();
  RegisterHandler<TSampleForm>("FormShow", &TSampleForm::FormShow);
  RegisterHandler<TSampleForm>("Ping", &TSampleForm::Ping);
  RegisterHandler<TSampleForm>("FormClose", &TSampleForm::FormClose);
  RegisterField<TSampleForm>("Sample1", &TSampleForm::Sample1);
  TPublishClass<TSampleFormChild, TSampleForm>();
  RegisterHandler<TResourceForm>("FormShow", &TResourceForm::FormShow);
  RegisterField<TResourceForm>("Sample1", &TResourceForm::Sample1);
}
