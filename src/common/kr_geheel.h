// A real value into a whole-number field (a page's integer edit, a label's number): truncated
// toward zero, and held at the field's bounds where it lies beyond them. A value outside the
// 32-bit range, or no number, is never converted as it stands (that is undefined); the bound it
// gets lies outside every range a page or a check accepts, so that the value is refused there.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

inline int32_t KrGeheel(double v) {
    if (std::isnan(v)) return std::numeric_limits<int32_t>::min();
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}
