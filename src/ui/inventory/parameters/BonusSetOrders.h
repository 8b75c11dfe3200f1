#pragma once

// The orders in which an item's bonus-set tiers are listed: the top tier is the one needing the
// most worn items; the rows then go from the fewest to the most. Sorts are stable, so tiers that
// need the same count keep their stored order.

#include <algorithm>
#include <memory>
#include <vector>

namespace Ui::Inventory::BonusSetOrders {

// Most items required first.
template <typename TTier>
void SortTopFirst(std::vector<TTier>& tiers) {
    std::stable_sort(tiers.begin(), tiers.end(),
                     [](const TTier& a, const TTier& b) { return a->CountRequired > b->CountRequired; });
}

// Fewest items required first.
template <typename TTier>
void SortAscending(std::vector<TTier>& tiers) {
    std::stable_sort(tiers.begin(), tiers.end(),
                     [](const TTier& a, const TTier& b) { return a->CountRequired < b->CountRequired; });
}

// The tiers of the same set as the first one, kept in the list's order; empty for an empty list.
template <typename TTier>
std::vector<TTier> SameSetAsFirst(const std::vector<TTier>& tiers) {
    std::vector<TTier> same;
    if (tiers.empty() || !tiers.front()) return same;
    for (const TTier& tier : tiers)
        if (tier && tier->Id == tiers.front()->Id) same.push_back(tier);
    return same;
}

} // namespace Ui::Inventory::BonusSetOrders
