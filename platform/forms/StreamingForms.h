// Form descriptions embedded as resources and found by form class: the description of class
// TForm1 is the resource "TFORM1" (cmake: trevalo_embed_resources(target app/Unit1.dfm AS
// TFORM1)).
//
// A form class reads its description in its constructor:
//
//   TForm1::TForm1(TComponent* Owner) : TForm(Owner) { ReadFormResource(this); }
//
// so that Application->CreateForm(Form1) builds Form1 with all its parts, handlers and fields
// (register them first, see Published.h). Forms whose constructor does not read one get it
// read by TApplication::CreateForm instead (through TCustomForm::AfterConstruction), once
// RegisterFormsClasses() has installed the loader, when a resource of their class exists.
#pragma once

#include "platform/forms/TCustomForm.h"
#include "platform/streaming/Streaming.h"

// The resource name of a form's description ("TFORM1").
AnsiString FormResourceName(const TCustomForm* Form);
bool HasFormResource(const TCustomForm* Form);
// Reads the form's description from its resource; EResNotFound when there is none, EReadError
// when it is wrong. A form whose own class has no published table is read with TForm's.
void ReadFormResource(TCustomForm* Form);
// Reads a description given as text into the form (tests, tools).
void ReadFormDescription(TCustomForm* Form, std::string_view Text, const AnsiString& Resource);
// Installs the loader that TCustomForm::AfterConstruction calls: it reads the description of
// a form that has none read yet (its Name is still empty) when a resource of its class exists.
void InstallFormDescriptionLoader();
