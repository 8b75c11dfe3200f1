#pragma once

#include <cmath>
#include <utility>

namespace Extensions {

// Orders (distance, item) pairs nearest first by the float total order: a distance that is not a
// number comes before every number, and equal distances compare equal, so a stable sort keeps
// their order.
template <typename T>
struct SortListByDistanceComparer {
    static int Compare(float a, float b) {
        if (a < b) return -1;
        if (a > b) return 1;
        if (a == b) return 0;
        const bool aNan = std::isnan(a);
        const bool bNan = std::isnan(b);
        if (aNan && bNan) return 0;
        return aNan ? -1 : 1;
    }

    int Compare(const std::pair<float, T>& a, const std::pair<float, T>& b) const { return Compare(a.first, b.first); }

    // For the standard sorts.
    bool operator()(const std::pair<float, T>& a, const std::pair<float, T>& b) const { return Compare(a, b) < 0; }
};

} // namespace Extensions
