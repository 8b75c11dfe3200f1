#pragma once

// Paid mutation levels that no player could take yet, kept for the whole run: a purchase answered
// after its buyer and every player were gone, and a payment of an earlier run that the store
// delivered again at this start. Each keeps its payment unfinished until the level reaches a
// player and is saved, so a stop before that loses nothing: the store delivers it once more.

#include "character/rules/mutations/MutationTables.h"
#include "combat/keys/Umpire/MutationElement.h"
#include "economy/store/PurchaseHolds.h"
#include "platform/di/Injection.h"

#include <functional>
#include <optional>
#include <vector>

namespace Trade {
class IInventory;
}

namespace Ecs::Umpire {

class CharacterDatabase;

// What PendingMutationGrants keeps.
struct PendingMutationGrantsNeeds {
    const CharacterDatabase& _characters;
    Trade::IInventory& _inventory;
};

class PendingMutationGrants final : public Trade::IRestoredPurchaseListener,
                                    private Platform::Di::Keeps<PendingMutationGrantsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Trade::IRestoredPurchaseListener>;

    // Reads the mutation table of the character table, to tell which products sell a level.
    explicit PendingMutationGrants(const PendingMutationGrantsNeeds& needs);

    void Add(const Shared::MutationElement& element, Trade::PurchaseHold hold);
    bool Empty() const { return _pending.empty(); }
    // Hands each level to `grant`, in the order they came, then lets its payment be finished.
    void GrantTo(const std::function<void(const Shared::MutationElement&)>& grant);

    // A restored payment of a level's product: spent on the level (its outcome items taken back,
    // as a purchase answered in play is) and kept for the next player. Other products are not ours.
    void OnRestoredPurchase(const Trade::IProduct& product, Trade::IPurchaseHolds& holds) override;

private:
    std::optional<Shared::MutationElement> FindLevel(const Trade::ProductId& product) const;

    struct Pending {
        Shared::MutationElement Element;
        Trade::PurchaseHold Hold;
    };

    Mutations _mutations;
    std::vector<Pending> _pending;
};

} // namespace Ecs::Umpire
