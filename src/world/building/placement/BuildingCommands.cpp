/*
 * Runs the commands that follow when a piece is placed, upgraded or removed, and holds those that
 * pay, refund, save, count and offer the next piece. Placing and upgrading go through RunList,
 * which stops once the piece is gone, while removal runs each accepting command on a piece already
 * destroyed. The piece's building source carries the payment state: the commands that pay for a
 * placing act on it and then set Complete, so later commands see the piece as paid. The order of
 * the lists is therefore part of the behaviour.
 */
#include "world/building/placement/BuildingCommands.h"

#include "platform/tasks/Task.h"
#include "services/analytics/statistics/IStatistics.h"

#include "economy/store/IStore.h"
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/storage/GiveStrategies.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/TypeText.h"
#include "platform/tasks/Scheduler.h"
#include "services/logging/D.h"
#include "world/building/keys/EBuildingMode.h"
#include "world/building/keys/EBuildingSource.h"
#include "world/building/keys/EBuildingState.h"
#include "world/building/keys/EBuildingType.h"
#include "world/building/keys/EGridSize.h"
#include "world/building/keys/ERemoveBuildingType.h"
#include "world/building/placement/BoundsExtensions.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/BuildingFactory.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/placement/IBuildingResourcesChecker.h"
#include "world/building/placement/OctreeExtensions.h"

#include <cmath>
#include <exception>
#include <typeinfo>

namespace Ecs::Building {

namespace {

::Trade::TradeItemId TradeItemOf(const BuildingEntity& piece) {
    return ::Trade::TradeItemId(piece.buildingId().Value.Value());
}

EBuildingSource SourceOf(const BuildingEntity& piece) {
    // No source means nothing is left to pay, so the commands that pay for a placing pass such a
    // piece by.
    return piece.hasBuildingSource() ? piece.buildingSource().Value : EBuildingSource::Complete;
}

bool IsGone(const BuildingEntity& piece) { return !piece.isEnabled() || piece.isDestroyed(); }

template <typename TCommand, typename TRun>
bool RunList(const std::vector<TCommand*>& commands, BuildingEntity& piece, const char* list, TRun run) {
    for (TCommand* command : commands) {
        // Asked again before each command, since the one before may have destroyed the piece, as
        // RefusePlacement does.
        if (IsGone(piece)) return false;
        // Accepts is asked just before the run, not for all commands up front, so a source set to
        // Complete by one payment keeps the next from charging again.
        if (!command->Accepts(piece)) continue;
        try {
            run(*command);
        } catch (const std::exception& error) {
            D::Error("[Building]", list, "command", Platform::TypeText(typeid(*command)), "failed on",
                     piece.hasName() ? piece.name().Value : std::string{}, ":", error.what());
            // Rethrown after logging: the commands behind this one do not run, and what earlier
            // ones did stays done.
            throw;
        }
    }
    return !IsGone(piece);
}

void RemoveIngredients(::Ecs::Storekeeper::IPlayerInventoryAndChest& inventory, const BuildingItemEntry& entry) {
    for (const ::Blueprints::Ingredient& ingredient : entry.GetIngredients())
        inventory.Remove(ingredient.Item, ingredient.Quantity);
}

// The two refund commands ask for different types, so a piece is refunded in one way at most;
// without a remove type it gets nothing back.
bool RemovedByPlayer(const BuildingEntity& piece, ERemoveBuildingType type) {
    return piece.isRemoveBuilding() && piece.hasRemoveType() && piece.removeType().Type == type;
}

} // namespace

// Takes a piece back out without a refund: isRemoveBuilding is not set here, and without it
// RemovedByPlayer turns the refund commands away.
void RefusePlacement(BuildingContext& context, BuildingEntity& piece) {
    OctreeExtensions::RemoveFromWorld(context, piece);
    BuildingExtensions::SetFailingReason(piece, EBuildingFailingReason::FailedDueTheResources);
    piece.ReplaceBuildingState(EBuildingState::Destroying);
    if (piece.hasCursor()) piece.RemoveCursor();
    piece.isDestroyed(true);
}

bool ApplyBuildingProvider::Apply(BuildingEntity& piece) {
    return RunList(_commands, piece, "Apply", [&](IApplyBuildingCommand& command) { command.Apply(piece); });
}

void RunRemoveCommands(const std::vector<IRemoveBuildingCommand*>& commands, BuildingEntity& piece) {
    // A removed piece is destroyed already: every accepting command runs on it.
    for (IRemoveBuildingCommand* command : commands) {
        if (!command->Accepts(piece)) continue;
        try {
            command->Remove(piece);
        } catch (const std::exception& error) {
            D::Error("[Building]", "Remove command", Platform::TypeText(typeid(*command)), "failed on",
                     piece.hasName() ? piece.name().Value : std::string{}, ":", error.what());
            throw;
        }
    }
}

void RunUpgradeCommands(const std::vector<IUpgradeBuildingCommand*>& commands, BuildingEntity& piece) {
    RunList(commands, piece, "Upgrade", [&](IUpgradeBuildingCommand& command) { command.Apply(piece); });
}

bool ConsumeItemWhenApplyCommand::Accepts(BuildingEntity& piece) {
    return SourceOf(piece) == EBuildingSource::Inventory;
}

void ConsumeItemWhenApplyCommand::Apply(BuildingEntity& piece) {
    _trade.Remove(TradeItemOf(piece), 1);
    // Marked as paid only after the item is taken, so if Remove throws the piece still counts as
    // unpaid.
    piece.ReplaceBuildingSource(EBuildingSource::Complete);
}

bool ConsumeMoneyWhenApplyCommand::Accepts(BuildingEntity& piece) { return SourceOf(piece) == EBuildingSource::Paid; }

void ConsumeMoneyWhenApplyCommand::Apply(BuildingEntity& piece) {
    const BuildingItemEntry& entry = _database.Find(piece.buildingId().Value);
    // The id is kept instead of the piece, because the store may answer after the piece has been
    // removed.
    const InstanceId id = piece.id().Value;
    // Complete at once, so that an edit while the store still decides never buys a second time.
    piece.ReplaceBuildingSource(EBuildingSource::Complete);
    // Plain references are captured so that the callback does not depend on this command still
    // existing; the context, the analytics and the products must outlive the purchase.
    BuildingContext& building = _building;
    ::Ecs::Analytics::IPurchaseCurrencyAnalytics& currency = _currency;
    const ::TradeImplementation::IProductDatabase& products = _products;
    _store.Buy(entry.Product, [&building, &currency, &products, id](const ::Trade::ProductId& product,
                                                                    ::Trade::EPurchaseResult result) {
        if (result == ::Trade::EPurchaseResult::Success) {
            if (const ::TradeImplementation::ProductPtr bought = products.Get(product))
                currency.SendPriceTotal(::Zelk::Analytics::ECoinsAnalyticsKeys::Decorations, *bought);
            return;
        }
        BuildingEntity* placed = GetEntityWithId(building, id);
        if (placed == nullptr || placed->isDestroyed()) return;
        D::Warning("[ConsumeMoneyWhenApplyCommand]", "The purchase of", product.Value(),
                   "did not succeed:", placed->hasName() ? placed->name().Value : std::string{},
                   "is taken out of the base");
        RefusePlacement(building, *placed);
    });
}

bool ConsumeResourcesWhenApplyCommand::Accepts(BuildingEntity& piece) {
    const EBuildingSource source = SourceOf(piece);
    // Paid passes this test too. A Paid piece must meet ConsumeMoneyWhenApplyCommand first, which
    // sets Complete; in the other order it would cost its ingredients and never reach the store.
    return source != EBuildingSource::Complete && source != EBuildingSource::Inventory;
}

void ConsumeResourcesWhenApplyCommand::Apply(BuildingEntity& piece) {
    RemoveIngredients(_inventory, _database.Find(piece.buildingId().Value));
    piece.ReplaceBuildingSource(EBuildingSource::Complete);
}

bool ConsumeResourcesWhenUpgradeCommand::Accepts(BuildingEntity& piece) {
    // A piece with an open source is skipped here, since the apply command for that source still
    // has to charge it.
    return SourceOf(piece) == EBuildingSource::Complete;
}

void ConsumeResourcesWhenUpgradeCommand::Apply(BuildingEntity& piece) {
    RemoveIngredients(_inventory, _database.Find(piece.buildingId().Value));
}

bool ReturnInInventoryCommand::Accepts(BuildingEntity& piece) {
    return RemovedByPlayer(piece, ERemoveBuildingType::PutInInventory);
}

void ReturnInInventoryCommand::Remove(BuildingEntity& piece) { _trade.Add(TradeItemOf(piece), 1); }

bool ReturnResourcesCommand::Accepts(BuildingEntity& piece) {
    return RemovedByPlayer(piece, ERemoveBuildingType::ReturnResources);
}

void ReturnResourcesCommand::Remove(BuildingEntity& piece) {
    const BuildingItemEntry& entry = _database.Find(piece.buildingId().Value);
    // May be null or lack an id; GiveToPlayer then takes the refund without a named receiver.
    GameEntity* player = _game.playerEntity();
    for (const ::Blueprints::Ingredient& ingredient : entry.GetIngredients()) {
        // What finds no room is not given back, as on every refund.
        if (player != nullptr && player->hasId())
            (void)_give.Give(player->id().Value, ingredient.Item, ingredient.Quantity); // no room: kept
        else
            (void)_give.GiveToPlayer(ingredient.Item, ingredient.Quantity); // no room: kept
    }
}

bool CreateNextBuildingWhenApplyCommand::Accepts(BuildingEntity& piece) {
    return piece.hasBuildingType() && piece.buildingType().Value == EBuildingType::Structure;
}

void CreateNextBuildingWhenApplyCommand::Apply(BuildingEntity& piece) {
    if (!piece.hasId()) return;
    // Apply does not wait for the task, so a failure after the wait cannot reach RunList; it is
    // logged here instead.
    OfferLater(piece.id().Value).OnFailed([](std::exception_ptr failure) {
        D::Error("[CreateNextBuildingWhenApplyCommand]",
                 "The next piece was not offered:", Platform::Tasks::DescribeException(failure));
    });
}

// Takes the id by value: it lives on in the coroutine, while a pointer to the piece could go stale
// during the wait.
Platform::Tasks::Task<> CreateNextBuildingWhenApplyCommand::OfferLater(InstanceId id) {
    co_await _scheduler.WaitForFrames(WaitFrames, _lifetime.Token());
    // Looked up again: the piece may have been removed, or the mode left, in the meantime.
    BuildingEntity* piece = GetEntityWithId(_building, id);
    if (piece == nullptr || !piece->isEnabled() || piece->isDestroyed()) co_return;
    if (!_building.hasBuildingMode() || _building.buildingMode().Value == EBuildingMode::None) co_return;
    // A cursor present after the wait ends the offer, so no second piece is put beside the one in
    // hand.
    if (_building.hasCursor()) co_return;
    OfferNext(*piece);
}

Platform::Vector3 CreateNextBuildingWhenApplyCommand::NextOffset(const std::vector<Platform::Vector3>& positions,
                                                                 bool newRun, float step, bool wallGrid, float angle) {
    if (newRun || positions.size() < 2) return Platform::Vector3{0.0f, 0.0f, 1.0f} * step;
    const Platform::Vector3 difference = positions[positions.size() - 1] - positions[positions.size() - 2];
    const float length = difference.Magnitude();
    // The same place twice: no direction, so the next piece is offered on top of this one.
    if (!(length > 1e-6f)) return Platform::Vector3{};
    // Scaled to one step whatever the gap: last two places (0, 0, 0) and (6, 0, 0) with step 2
    // give (2, 0, 0).
    Platform::Vector3 offset = difference * (step / length);
    if (wallGrid && std::fabs(offset.x) - std::fabs(offset.z) < 0.01f) {
        // fmod keeps the sign, so -90 stays -90 and is lifted to 270 below; 450 becomes 90.
        float turned = std::fmod(angle, 360.0f);
        if (turned < 0.0f) turned += 360.0f;
        if (std::fabs(turned - 90.0f) < 0.1f || std::fabs(turned - 270.0f) < 0.1f)
            offset.z = 0.0f;
        else
            offset.x = 0.0f;
    }
    return offset;
}

BuildingEntity* CreateNextBuildingWhenApplyCommand::OfferNext(BuildingEntity& piece) {
    BuildingEntity* mode = _building.buildingModeEntity();
    if (mode == nullptr || !piece.hasBuildingId()) return nullptr;
    const BuildingId id = piece.buildingId().Value;
    const Platform::Vector3 position = piece.hasPosition() ? piece.position().Vector : Platform::Vector3{};
    const float angle = piece.hasRotation() ? piece.rotation().Angle : 0.0f;
    // Worked out before ReplacePreviousBuilding below, which would make the ids equal and hide the
    // change of piece.
    const bool newRun = !_building.hasPreviousBuilding() || _building.previousBuilding().Id != id;
    std::vector<Platform::Vector3> positions =
        mode->hasPositions() ? mode->positions().Positions : std::vector<Platform::Vector3>{};
    if (newRun) {
        _building.ReplacePreviousBuilding(id);
        positions.clear();
    }
    // Added before NextOffset is called, as that takes the last entry for the piece just placed.
    positions.push_back(position);
    mode->ReplacePositions(positions);
    const EGridSize grid = piece.hasGridSize() ? piece.gridSize().Horizontal : EGridSize::Normal;
    const Platform::Vector3 offset =
        NextOffset(positions, newRun, BoundsExtensions::GetFloat(grid), grid == EGridSize::Wall, angle);
    // Checked after the history is stored, so a refused offer still leaves this place for the next
    // direction.
    if (_resources.Check(id) != EBuildingFailingReason::Success) return nullptr;
    BuildingEntity& next = _factory.CreateBulked(id, position + offset, angle);
    // The focus moves only once the next piece exists; a refused offer leaves it where it was.
    piece.isCameraFocus(false);
    next.isCameraFocus(true);
    return &next;
}

// The piece itself plays no part, but the place in the list does: changes made by commands behind
// this one come after this call.
void BuildingSaveCommand::Apply(BuildingEntity&) { _save.Save(false); }

void BuildingSaveCommand::Remove(BuildingEntity&) { _save.Save(false); }

void CreateBuildingStatisticsCommand::Apply(BuildingEntity& piece) {
    // Without an id the count would go to the bare prefix.
    if (!piece.hasBuildingId()) return;
    _statistics.IncrementValue(CounterPrefix + piece.buildingId().Value.Value(), 1.0);
}

} // namespace Ecs::Building
