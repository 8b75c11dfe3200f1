/*
 * Queues paid mutation levels with the holds on their payments, whether added directly or matched
 * from a restored product by FindLevel, until GrantTo passes each on and releases its hold.
 */
#include "character/rules/mutations/PendingMutationGrants.h"

#include "economy/store/IProduct.h"
#include "economy/store/keys/IInventory.h"
#include "services/logging/D.h"

#include <utility>

namespace Ecs::Umpire {

PendingMutationGrants::PendingMutationGrants(const PendingMutationGrantsNeeds& needs)
    : Keeps(needs), _mutations(needs._characters) {}

void PendingMutationGrants::Add(const Shared::MutationElement& element, Trade::PurchaseHold hold) {
    _pending.push_back({element, std::move(hold)});
}

void PendingMutationGrants::GrantTo(const std::function<void(const Shared::MutationElement&)>& grant) {
    std::vector<Pending> pending;
    // The queue is emptied first, so a level added from inside `grant` waits for the next call and
    // cannot disturb this loop.
    pending.swap(_pending);
    for (Pending& entry : pending) {
        grant(entry.Element);
        entry.Hold.Release();
    }
}

std::optional<Shared::MutationElement> PendingMutationGrants::FindLevel(const Trade::ProductId& product) const {
    // If two levels share a product, the first in table order is taken.
    for (const auto& [id, row] : _mutations.All()) {
        for (const MutationEntry& level : row->Levels)
            if (level.ProductId == product) return Shared::MutationElement{id, level.Level};
    }
    return std::nullopt;
}

void PendingMutationGrants::OnRestoredPurchase(const Trade::IProduct& product, Trade::IPurchaseHolds& holds) {
    const auto element = FindLevel(product.Id());
    // A product that sells no level leaves the inventory and the holds untouched.
    if (!element) return;
    for (const auto& item : product.Outcome().List) _inventory.Remove(item.Id, item.Quantity);
    D::Warning("[MutationUpgradeController]", "The restored purchase", product.Id().Value(), "gives the level",
               element->Level, "of", element->Name.Value(), "to the next player");
    Add(*element, holds.Hold());
}

} // namespace Ecs::Umpire
