#pragma once

namespace kav {

// How a tween's value moves between its ends over time.
enum class Ease { Linear, CubicIn, CubicOut, CubicInOut, BackIn, BackOut };

// The eased fraction for the fraction `t` (0..1) of the duration: 0 at t = 0 and 1 at t = 1. The Back curves
// overshoot in between (BackIn dips below 0 first, BackOut passes 1 before it settles).
float ease(Ease curve, float t);

}  // namespace kav
