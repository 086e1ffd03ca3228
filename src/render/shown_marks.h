#pragma once

namespace korvix {

// How many of `count` marks a scale `pixels` long shows: no more than one a
// pixel, so that no count a project file holds keeps the drawing busy, but
// never fewer than the dialogs let a scale have, which show as set.
int ShownMarks(int count, double pixels);

}  // namespace korvix
