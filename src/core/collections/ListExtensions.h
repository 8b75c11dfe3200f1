#pragma once

#include "platform/core/Exception.h"
#include "platform/core/Random.h"

#include <cstddef>
#include <type_traits>
#include <utility>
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

// Exchanges the items at i and j; both must be inside the list.
template <typename T>
void Swap(std::vector<T>& items, std::size_t i, std::size_t j) {
    if (i >= items.size() || j >= items.size()) throw Platform::Exception("Swap index out of range!");
    std::swap(items[i], items[j]);
}

// Mixes the list in place: for n from its length down to 1, the first item changes places with one
// drawn evenly from the first n (so one draw per item).
template <typename T>
void Shuffle(std::vector<T>& items, Platform::IRandom& random) {
    for (std::size_t n = items.size(); n >= 1; --n) {
        const int drawn = random.Range(0, static_cast<int>(n));
        std::swap(items[0], items[static_cast<std::size_t>(drawn)]);
    }
}

} // namespace ListExtensions

} // namespace Zelk::Extensions
