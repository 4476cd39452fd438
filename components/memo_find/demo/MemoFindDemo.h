// The gallery page of TMemoFind: a memo with a sample text and its first occurrence of the
// search text selected, edits for the search and the replacement, the option toggles, the find
// next, replace and replace all buttons, and a walk over two sample files that the page writes
// into a fresh temporary folder of its own (removed with the page).
#pragma once

class TWinControl;

// Fills a 720 x 520 page; the page owns and parents everything it creates.
void BuildMemoFindDemo(TWinControl* Page);
