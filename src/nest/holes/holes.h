// Hole filling: the holes of placed parts wait on a stack and are offered to the smaller parts.
#pragma once

#include <optional>

#include "holcom.h"

namespace korvane {

/// Pushes the holes of the part just placed, whose entry is at `position`. `fresh` empties the stack first.
/// A hole that is open, holds another shape of the part, or shares ground with another hole, is left out.
void LODHOL(int part, int position, bool fresh);

/// Pops the newest hole.
std::optional<WaitingHole> NEXHOL();

/// Nests parts into every waiting hole, newest first, until the stack is empty.
void HOLFIL(int sequence, int method, int pass);

}  // namespace korvane
