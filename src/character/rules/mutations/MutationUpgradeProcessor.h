#pragma once

// Whether the player may take a mutation's next level, what blocks it, what it costs, and taking
// it: by one mutation point when the player holds one, else by buying the level's store product.
// Taking a level only appends a request; the mutation pipeline puts it in force.

#include "character/rules/mutations/MutationTables.h"
#include "combat/keys/Umpire/MutationElement.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/TradeItemId.h"
#include "ecs/Offers/OffersFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Shared {
class OffersContextProvider;
}
namespace Trade {
class IInventory;
class IPurchaseHolds;
} // namespace Trade
namespace TradeImplementation {
class IProductDatabase;
}
namespace Ui {
class IShopOpener;
}
namespace Ui::Windows {
class PopupFiller;
}
namespace Platform::Ecs {
class EntityOwner;
}

namespace Ecs::Umpire {

class MutationAnalytics;
class PendingMutationGrants;

// Told how an upgrade ended, with the level it was for.
using MutationUpgrade = std::function<void(Trade::EPurchaseResult, const Shared::MutationElement&)>;

// What MutationUpgradeProcessor keeps, in its given order; then the Umpire context, for the player
// a paid level reaches when the buying entity is gone, and the run's pending paid levels with the
// holds that keep their payments unfinished meanwhile.
struct MutationUpgradeProcessorNeeds {
    const IMutations& _mutations;
    Trade::IStore& _store;
    Ui::IShopOpener& _shopOpener;
    Trade::IInventory& _inventory;
    const TradeImplementation::IProductDatabase& _productDatabase;
    const IMutationsBranches& _branches;
    ::Shared::OffersContextProvider& _offers;
    Ui::Windows::PopupFiller& _popupFiller;
    MutationAnalytics& _analytics;
    UmpireContext& _umpire;
    PendingMutationGrants& _grants;
    Trade::IPurchaseHolds& _holds;
};

class MutationUpgradeProcessor final : private Platform::Di::Keeps<MutationUpgradeProcessorNeeds> {
public:
    explicit MutationUpgradeProcessor(const MutationUpgradeProcessorNeeds& needs);
    ~MutationUpgradeProcessor();
    MutationUpgradeProcessor(const MutationUpgradeProcessor&) = delete;
    MutationUpgradeProcessor& operator=(const MutationUpgradeProcessor&) = delete;

    const Trade::TradeItemId& MutationPoint() const { return _mutationPoint; }

    // True when the parent keeps the child from reaching nextLevel.
    bool IsApplicable(const UmpireEntity& entity, const MutationParent& parent, std::int32_t nextLevel) const;
    // The next level exists and no parent of the mutation in that branch blocks it. A mutation the
    // branch does not list has no parents.
    bool CanBeUpgrade(const UmpireEntity& entity, const BranchId& branch, const MutationId& id) const;
    // The parents that block the next level, in parent order.
    std::vector<MutationId> RequiredNow(const UmpireEntity& entity, const BranchId& branch, const MutationId& id) const;
    // The level's product price with the fraction dropped (saturated to 32 bits); none, after the
    // table's logged error, when the mutation, the level or its product is missing.
    std::optional<std::int32_t> GetPrice(const MutationId& id, std::int32_t level) const;
    // Buy of the next level; the parents are the caller's to test.
    void Upgrade(UmpireEntity& entity, const MutationId& id, MutationUpgrade callback);
    // A level already requested or waiting for the store is refused with a log and no callback, so
    // a second tap never pays twice.
    void Buy(UmpireEntity& entity, const MutationId& id, std::int32_t level, MutationUpgrade callback);
    // Some mutation of some branch could be upgraded now for at most that many coins.
    bool HasEnoughCoinsForAnyUpgrade(const UmpireEntity& entity, std::int32_t coins) const;

    // Hands the paid levels that found no player to the player, once there is one; each frame.
    void GrantPending();
    bool HasPending() const;
    // The level held of the mutation on the entity; 0 when it holds none.
    static std::int32_t HeldLevel(const UmpireEntity& entity, const MutationId& id, bool* held = nullptr);

private:
    struct Purchase;

    void OnBuy(const std::shared_ptr<Purchase>& purchase, Trade::EPurchaseResult result);
    void OnNotEnoughCurrency();
    void UpgradeMutation(UmpireEntity& entity, const Shared::MutationElement& element);
    void Forget(const std::shared_ptr<Purchase>& purchase);
    bool IsOutstanding(const Shared::MutationElement& element) const;

    Trade::TradeItemId _mutationPoint;
    std::vector<std::shared_ptr<Purchase>> _outstanding;
};

} // namespace Ecs::Umpire
