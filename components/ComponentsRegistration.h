// Registration of every component of the collection for form descriptions.
#pragma once

// Registers the classes of every component (and the platform's, which each registers first),
// so that a form description may name any of them. Calling it again changes nothing.
void RegisterComponentsClasses();
