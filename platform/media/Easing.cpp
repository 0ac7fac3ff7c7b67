/*
 * Evaluates each curve as a polynomial in `t`, which is not clamped here; callers keep it within
 * 0..1.
 */
#include "platform/media/Easing.h"

namespace kav {
namespace {

// The usual overshoot of the Back curves: about 10 % past the end.
constexpr float kOvershoot = 1.70158f;

float cube(float x) { return x * x * x; }

}  // namespace

float ease(Ease curve, float t) {
    switch (curve) {
        case Ease::Linear: return t;
        case Ease::CubicIn: return cube(t);
        case Ease::CubicOut: return 1.0f - cube(1.0f - t);
        // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
        case Ease::CubicInOut: return t < 0.5f ? 4.0f * cube(t) : 1.0f - cube(2.0f - 2.0f * t) / 2.0f;
        case Ease::BackIn: return (kOvershoot + 1.0f) * cube(t) - kOvershoot * t * t;
        // BackIn turned around: equal to 1 - BackIn(1 - t).
        case Ease::BackOut: {
            const float u = t - 1.0f;
            return 1.0f + (kOvershoot + 1.0f) * cube(u) + kOvershoot * u * u;
        }
    }
    return t;
}

}  // namespace kav
