#pragma once

#include "platform/core/Exception.h"
#include "platform/core/Random.h"

#include <cstddef>
#include <type_traits>
#include <vector>

namespace Zelk::Extensions {

// A row that weighs in a weighted pick.
class IProbability {
public:
    virtual float Probability() const = 0;

protected:
    ~IProbability() = default;
};

namespace ListExtensions {

// The index of one item, each as likely as its weight: a draw in [0, sum of weights] meets the first
// item whose running sum reaches it, so with all weights 0 the first item is taken.
template <typename T>
requires std::is_base_of_v<IProbability, T> std::size_t GetByProbability(const std::vector<T>& items,
                                                                         Platform::IRandom& random) {
    float sum = 0.0f;
    for (const T& item : items) sum += item.Probability();
    const float draw = random.Range(0.0f, sum);
    float running = 0.0f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        running += items[i].Probability();
        if (running >= draw) return i;
    }
    throw Platform::Exception("Can't find any of item!");
}

} // namespace ListExtensions

} // namespace Zelk::Extensions
