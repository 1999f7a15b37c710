// The median of a benchmark's timed rounds (0 of none).
#pragma once

#include <algorithm>
#include <vector>

namespace kr_bench {

inline double Mediaan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

}  // namespace kr_bench
