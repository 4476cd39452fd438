// The demo's start-up: the application object, Form1 and Form2 from their descriptions, the
// message loop, all under one exception guard.
#pragma once

#include <functional>

// Runs Steps; an exception that escapes is shown in the library's error box: the library's
// Exception with its message, any other exception with its own message where it has one (an
// empty one otherwise). Returns the exit status: 0 when Steps returned, 1 after an exception
// was shown, so a failed start never reports success.
int GuardedStartup(const std::function<void()>& Steps);

// Registers every class the demo's form descriptions name, the two forms' handlers and parts
// included. Calling it again changes nothing.
void RegisterDemoClasses();

// The whole program (main calls it): registers the classes, initialises the application with
// the library's options, creates Form1 and Form2, presets the up-downs from --type/--steps,
// and runs the loop. On the headless backend the scripted session drives the forms and its
// frames are written to --out. Returns the exit status.
int RunDemo(int argc, char** argv);
