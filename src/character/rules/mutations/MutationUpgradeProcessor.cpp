/*
 * Decides whether a mutation's next level can be taken, and turns a wish for one into an entry in
 * the entity's imposed list. CanBeUpgrade, RequiredNow and Upgrade derive that level from
 * HeldLevel and NextLevel, so they agree on which one is next. Buy either spends a mutation point
 * and appends at once, or leaves a Purchase in _outstanding until the store's answer reaches
 * OnBuy. A bought level with no player to take it moves to _grants, which GrantPending empties
 * once a player with a request list exists.
 */
#include "character/rules/mutations/MutationUpgradeProcessor.h"

#include "character/rules/Saturate.h"
#include "character/rules/mutations/MutationAnalytics.h"
#include "character/rules/mutations/PendingMutationGrants.h"
#include "economy/offers/OffersContextExtensions.h"
#include "economy/store/IProduct.h"
#include "economy/store/PurchaseHolds.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/ecs/EntityOwner.h"
#include "services/logging/D.h"
#include "ui/framework/popups/filler/PopupFiller.h"
#include "ui/framework/windows/common/IShopOpener.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Ecs::Umpire {

// One purchase waiting for the store: it keeps its entity alive, so a late answer can still tell
// whether that entity is gone.
struct MutationUpgradeProcessor::Purchase {
    Purchase() : owner("MutationUpgradeProcessor purchase") {}
    // Runs when the last shared pointer goes. Buy sets entity only after Retain, so a purchase
    // that retained nothing releases nothing.
    ~Purchase() {
        if (entity) entity->Release(&owner);
    }
    // A copy would release the entity a second time for a single Retain.
    Purchase(const Purchase&) = delete;
    Purchase& operator=(const Purchase&) = delete;

    // Retain and Release are given its address, so the purchase must not move; the shared pointer
    // keeps it in place.
    Platform::Ecs::EntityOwner owner;
    UmpireEntity* entity = nullptr;
    Shared::MutationElement element;
    Trade::ProductId product;
    MutationUpgrade callback;
};

MutationUpgradeProcessor::MutationUpgradeProcessor(const MutationUpgradeProcessorNeeds& needs)
    : Keeps(needs), _mutationPoint(Trade::TradeItemIdKeys::MutationPoint) {}

MutationUpgradeProcessor::~MutationUpgradeProcessor() = default;

// An entity without the current mutations component counts as holding nothing: level 0 and `held`
// false.
std::int32_t MutationUpgradeProcessor::HeldLevel(const UmpireEntity& entity, const MutationId& id, bool* held) {
    const auto [found, level] =
        entity.hasCurrentMutations() ? entity.currentMutations().TryGetLevel(id) : std::pair<bool, std::int32_t>{};
    if (held) *held = found;
    return level;
}

bool MutationUpgradeProcessor::IsApplicable(const UmpireEntity& entity, const MutationParent& parent,
                                            std::int32_t nextLevel) const {
    bool held = false;
    const std::int32_t level = HeldLevel(entity, parent.Id, &held);
    // A parent not held blocks under each requirement, even Level with a RequireLevel of 0.
    if (!held) return true;
    switch (parent.Requirement) {
    case EMutationUpgradeRequirement::Level:
        // With RequireLevel 3, a parent held at 2 blocks and one held at 3 does not.
        return level < parent.RequireLevel;
    case EMutationUpgradeRequirement::OneByOne:
        // The parent must already have the level the child is going to: for child level 3, a
        // parent at 2 blocks and one at 3 does not.
        return level < nextLevel;
    case EMutationUpgradeRequirement::FullUpgrade: {
        const MutationsEntry* row = _mutations.Get(parent.Id);
        // A parent the table lacks blocks, as its top level is unknown. With levels up to 5, a
        // parent at 4 blocks and one at 5 does not.
        return !row || level != row->MaxLevel();
    }
    }
    // Reached only by a value outside the three named ones, which does not block.
    return false;
}

namespace {

// The held level + 1, without overflowing past a level no row can have anyway.
std::int32_t NextLevel(std::int32_t held) { return held == std::numeric_limits<std::int32_t>::max() ? held : held + 1; }

} // namespace

bool MutationUpgradeProcessor::CanBeUpgrade(const UmpireEntity& entity, const BranchId& branch,
                                            const MutationId& id) const {
    // A mutation not held gives 0 and so asks for level 1; one held at 5 of 5 asks for 6 and fails
    // the row test below.
    const std::int32_t next = NextLevel(HeldLevel(entity, id));
    const MutationsEntry* row = _mutations.Get(id);
    if (!row || !row->ContainsLevel(next)) return false;
    const MutationsBranchesEntry* branchRow = _branches.Get(branch);
    if (!branchRow) return true;
    // GetMutation returns a copy. The loop binds to its Parents member, which keeps the whole copy
    // alive until the loop ends.
    for (const MutationParent& parent : branchRow->GetMutation(id).Parents)
        if (IsApplicable(entity, parent, next)) return false;
    return true;
}

// Unlike CanBeUpgrade, this does not look whether the next level exists, so an empty result alone
// does not mean the level can be taken.
std::vector<MutationId> MutationUpgradeProcessor::RequiredNow(const UmpireEntity& entity, const BranchId& branch,
                                                              const MutationId& id) const {
    std::vector<MutationId> blockers;
    blockers.reserve(2);
    const std::int32_t next = NextLevel(HeldLevel(entity, id));
    const MutationsBranchesEntry* branchRow = _branches.Get(branch);
    if (!branchRow) return blockers;
    for (const MutationParent& parent : branchRow->GetMutation(id).Parents)
        if (IsApplicable(entity, parent, next)) blockers.push_back(parent.Id);
    return blockers;
}

// A missing price is none and not 0, so callers can tell it from a free level.
std::optional<std::int32_t> MutationUpgradeProcessor::GetPrice(const MutationId& id, std::int32_t level) const {
    const MutationsEntry* row = _mutations.Get(id);
    const MutationEntry* entry = row ? row->GetEntry(level) : nullptr;
    if (!entry) return std::nullopt;
    const auto product = _productDatabase.Get(entry->ProductId);
    if (!product) return std::nullopt;
    return SaturatingInt32(product->Price().Amount());
}

void MutationUpgradeProcessor::Upgrade(UmpireEntity& entity, const MutationId& id, MutationUpgrade callback) {
    Buy(entity, id, NextLevel(HeldLevel(entity, id)), std::move(callback));
}

bool MutationUpgradeProcessor::IsOutstanding(const Shared::MutationElement& element) const {
    return std::any_of(_outstanding.begin(), _outstanding.end(),
                       [&](const auto& purchase) { return purchase->element == element; });
}

// The row, the level and repeats are tested before anything is paid, and those exits leave the
// callback uncalled.
void MutationUpgradeProcessor::Buy(UmpireEntity& entity, const MutationId& id, std::int32_t level,
                                   MutationUpgrade callback) {
    const MutationsEntry* row = _mutations.Get(id);
    if (!row) return; // the table logged it
    const MutationEntry* entry = row->GetEntry(level);
    if (!entry) {
        D::Error("[MutationUpgradeController]", std::to_string(level) + " level don't exits");
        return;
    }
    const Shared::MutationElement element{id, level};
    // Covers a level already appended to the request list; IsOutstanding covers the time before
    // that, while the store has yet to answer.
    const bool requested = entity.hasImposedMutations() && entity.imposedMutations().List &&
                           std::find(entity.imposedMutations().List->begin(), entity.imposedMutations().List->end(),
                                     element) != entity.imposedMutations().List->end();
    if (requested || IsOutstanding(element)) {
        D::Warning("[MutationUpgradeController]", "The level", level, "of", id.Value(),
                   "is already being taken; the repeated upgrade is ignored");
        return;
    }
    if (_inventory.Count(_mutationPoint) < 1) {
        auto purchase = std::make_shared<Purchase>();
        entity.Retain(&purchase->owner);
        purchase->entity = &entity;
        purchase->element = element;
        purchase->product = entry->ProductId;
        purchase->callback = std::move(callback);
        // Must precede the store call: an answer given inside it runs Forget, which would find
        // nothing, and a purchase added afterwards would stay outstanding and have this level
        // refused from then on.
        _outstanding.push_back(purchase);
        // The store may answer at once, inside this call.
        _store.Buy(entry->ProductId, [this, purchase](const Trade::ProductId&, Trade::EPurchaseResult result) {
            OnBuy(purchase, result);
        });
        return;
    }
    // The point path waits for nothing: the callback, if there is one, runs before Buy returns.
    _inventory.Remove(_mutationPoint, 1);
    UpgradeMutation(entity, element);
    if (callback) callback(Trade::EPurchaseResult::Success, element);
}

void MutationUpgradeProcessor::Forget(const std::shared_ptr<Purchase>& purchase) {
    const auto found = std::find(_outstanding.begin(), _outstanding.end(), purchase);
    if (found != _outstanding.end()) _outstanding.erase(found);
}

void MutationUpgradeProcessor::OnBuy(const std::shared_ptr<Purchase>& purchase, Trade::EPurchaseResult result) {
    // Done first, so a callback that tries the same level again after a failure is not refused as
    // a repeat. The store's callback still holds its own pointer to the purchase.
    Forget(purchase);
    switch (result) {
    case Trade::EPurchaseResult::Success: {
        const auto product = _productDatabase.Get(purchase->product);
        if (product) {
            // The payment is spent on the level, so the product's items are taken back out of the
            // inventory. Without a product row this and the purchase analytics are skipped, but
            // the level is still handed on.
            for (const auto& item : product->Outcome().List) _inventory.Remove(item.Id, item.Quantity);
        }
        // A paid level is never lost: the buyer, else the current player, else the next player.
        UmpireEntity* target = purchase->entity && purchase->entity->isEnabled() ? purchase->entity : nullptr;
        // The buyer is passed over once disabled; its retained pointer is kept only to make that
        // test possible.
        if (!target) target = _umpire.playerEntity();
        if (target) {
            UpgradeMutation(*target, purchase->element);
        } else {
            D::Warning("[MutationUpgradeController]", "No player takes the bought level", purchase->element.Level, "of",
                       purchase->element.Name.Value(), "(product", purchase->product.Value() + ")",
                       "yet; it waits for the next player");
            // Only in memory: the payment stays unfinished until the level is given and saved.
            _grants.Add(purchase->element, _holds.Hold());
        }
        if (product) _analytics.SendPurchase(*product);
        break;
    }
    case Trade::EPurchaseResult::NotEnoughCurrency:
        OnNotEnoughCurrency();
        break;
    case Trade::EPurchaseResult::Failure:
        break;
    }
    // Told of each of the three results. Success also covers a level that only went to _grants, so
    // it does not prove that a request list changed.
    if (purchase->callback) purchase->callback(result, purchase->element);
}

// An available coins offer is shown in preference to the shop's coins category.
void MutationUpgradeProcessor::OnNotEnoughCurrency() {
    OffersEntity* offer =
        Offers::OffersContextExtensions::FindCurrentOffer(_offers.Context(), Offers::EOfferType::Coins);
    if (offer && offer->hasOfferState() && offer->offerState().State == Offers::EOfferState::Available) {
        _popupFiller.Send(_popupFiller.CreateOffer(*offer));
        return;
    }
    _shopOpener.Open(nullptr, Trade::EProductCategory::Coins);
}

void MutationUpgradeProcessor::UpgradeMutation(UmpireEntity& entity, const Shared::MutationElement& element) {
    // In place and not set again: the request rule reads the list every frame.
    if (!entity.hasImposedMutations() || !entity.imposedMutations().List) {
        D::Error("[MutationUpgradeController]", "The character has no request list for the level", element.Level, "of",
                 element.Name.Value());
        return;
    }
    entity.imposedMutations().List->push_back(element);
    // Sent only after the append, so a level refused for want of a list is not reported.
    _analytics.Send(element.Name, element.Level);
}

bool MutationUpgradeProcessor::HasPending() const { return !_grants.Empty(); }

void MutationUpgradeProcessor::GrantPending() {
    if (_grants.Empty()) return;
    UmpireEntity* player = _umpire.playerEntity();
    // The list is tested before GrantTo, because UpgradeMutation returns without appending when it
    // is missing, and GrantTo would release the hold all the same.
    if (!player || !player->hasImposedMutations() || !player->imposedMutations().List) return;
    // Each payment is finished after its level is requested, so the save that precedes it keeps it.
    _grants.GrantTo([this, player](const Shared::MutationElement& element) { UpgradeMutation(*player, element); });
}

// Stops at the first affordable level. Only coins count: a held mutation point does not change the
// answer.
bool MutationUpgradeProcessor::HasEnoughCoinsForAnyUpgrade(const UmpireEntity& entity, std::int32_t coins) const {
    for (const auto& [branchId, branch] : _branches.All()) {
        for (const auto& mutation : branch->Mutations) {
            if (!CanBeUpgrade(entity, branchId, mutation.Id)) continue;
            const auto price = GetPrice(mutation.Id, NextLevel(HeldLevel(entity, mutation.Id)));
            // An exact match is enough: 100 coins cover a price of 100. A level without a price is
            // passed over.
            if (price && coins >= *price) return true;
        }
    }
    return false;
}

} // namespace Ecs::Umpire
