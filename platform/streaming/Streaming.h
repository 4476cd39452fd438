// The streaming room: the class registry and published-property tables (Published.h), and the
// reading and writing of form descriptions (the syntax is in StreamingParser.h). It knows only
// the rtl's object model; each room above registers its own classes. Components include this
// header.
//
// Reading into a root (a form): the root takes the description's name; every object inside is
// made by the factory of its class with the root as owner, attached to the object that
// encloses it in the text (a control's Parent), and given its properties through their setters
// in file order while it is in csLoading. Events bind to the handlers of the root's class at
// once; component references are resolved after the whole description is read; the root's
// component fields are set; then Loaded runs on the root and on every component read, in the
// order they were read. When anything fails before Loaded, every component made so far is freed
// and the root's name is put back, and EReadError names the resource, line and column.
//
// Writing: the root and the components it owns, nested as they are attached, each with the
// properties that pass their stored test and differ from their default, in published order.
// Reading what was written gives the same tree.
#pragma once

#include <string_view>

#include "platform/streaming/ClassRegistry.h"
#include "platform/streaming/Published.h"
#include "platform/streaming/StreamingParser.h"
#include "platform/streaming/StreamingRegistration.h"

// Reads a description into an existing root. The description's class must be the root's class
// or, when the root's own class has no table, FallbackClass gives the table to use ("TForm").
void ReadComponentDescription(TComponent* Root, std::string_view Text, const AnsiString& Resource,
                              const AnsiString& FallbackClass = "");
// Makes the root from the description's class (registered, with a factory) owned by Owner, and
// reads the description into it. The root is freed again when reading fails.
TComponent* CreateComponentFromDescription(std::string_view Text, TComponent* Owner,
                                           const AnsiString& Resource);

// The description of Root and the components it owns (FallbackClass as for reading).
AnsiString WriteComponentDescription(TComponent* Root, const AnsiString& FallbackClass = "");
// One string in the syntax of descriptions: quoted runs of printable characters, #nnn codes
// for the other bytes ('' for the empty string).
AnsiString QuoteDescriptionString(const AnsiString& S);
