#pragma once

#include "platform/core/Exception.h"
#include "platform/core/Random.h"

#include <cstddef>
#include <span>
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

// The index of one of count items, each as likely as its weight (weightOf(i)): a draw in [0, sum of
// weights] meets the first item whose running sum reaches it, so with all weights 0 (or a draw of
// exactly 0) the first item is taken. The sums repeat the same float additions in the same order, so
// the last running sum is the total and a non-empty list always gives an index; an empty one throws.
template <typename TWeightOf>
std::size_t PickByWeight(std::size_t count, TWeightOf&& weightOf, Platform::IRandom& random) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < count; ++i) sum += weightOf(i);
    const float draw = random.Range(0.0f, sum);
    float running = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        running += weightOf(i);
        if (running >= draw) return i;
    }
    throw Platform::Exception("Can't find any of item!");
}

template <typename T>
requires std::is_base_of_v<IProbability, T> std::size_t GetByProbability(const std::vector<T>& items,
                                                                         Platform::IRandom& random) {
    return PickByWeight(
        items.size(), [&items](std::size_t i) { return items[i].Probability(); }, random);
}

// The same over rows of any kind that weigh by their probability; none of them may be null.
inline std::size_t GetByProbability(std::span<const IProbability* const> items, Platform::IRandom& random) {
    return PickByWeight(
        items.size(), [&items](std::size_t i) { return items[i]->Probability(); }, random);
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
