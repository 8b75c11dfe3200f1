/*
 * Sells trips and keeps the free-run flag, two jobs that share only the inventory and the player's
 * context. A trip starts in RunToIfCan, which finds the route and the price and hands both to the
 * store; the path is queued only once the store reports success to OnPurchase. The flag is loaded
 * on Initialize and can be raised by Tick, which saves it at once.
 */
#include "world/map/RunController.h"

#include "economy/store/IProduct.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/dataservice/IDataService.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "world/map/PlayerPathCreator.h"
#include "world/map/SimpleMapPathCalculator.h"
#include "world/map/TravelRecords.h"

#include <string>

namespace Ecs::Maps {

namespace {

MapEntity& MarkerOf(MapContext& scene, const Plan::LocationId& location) {
    MapEntity* marker = ::GetEntityWithName(scene, location.Value());
    if (marker == nullptr) throw Platform::Exception("No map marker of [" + location.Value() + "] to travel by!");
    return *marker;
}

} // namespace

Plan::LocationId RunController::PlayerLocation() const {
    SharedEntity* player = _shared.playerEntity();
    if (player == nullptr || !player->hasLocation()) throw Platform::Exception("No player location to travel from!");
    return player->location().Name;
}

void RunController::RunToIfCan(const Plan::LocationId& destination) {
    const MapEntity& from = MarkerOf(_scene, PlayerLocation());
    const MapEntity& to = MarkerOf(_scene, destination);
    // The marker gives the position on the scene's map; the travel cost is worked out from the
    // entity of the same name in the project-wide context.
    MapEntity* location = ::GetEntityWithName(_map.Context(), to.name().Value);
    if (location == nullptr) throw Platform::Exception("No map location [" + to.name().Value + "] to travel to!");
    PathRef path = _calculator.GetPath(from.position().Vector, to.position().Vector);
    const std::int32_t quantity = Ecs::Shared::SharedContextExtensions::GetTravelCostToLocation(_shared, *location);
    const Trade::IProduct& product = _aliases.GetProduct(Trade::ProductAliasIdKeys::MapMovement);
    // The callback holds copies of the destination and the path, because a reference to this
    // method's argument or local could dangle if the purchase ended after the return. The
    // controller itself is held by pointer and must still exist then.
    _store.Buy(product.Id(), quantity,
               [this, destination, path](const Trade::ProductId& id, Trade::EPurchaseResult result) {
                   OnPurchase(id, result, destination, path);
               });
}

void RunController::OnPurchase(const Trade::ProductId& id, Trade::EPurchaseResult result,
                               const Plan::LocationId& destination, const PathRef& path) {
    if (result != Trade::EPurchaseResult::Success) return;
    // The 0 is a duration the creator does not read, true selects the fixed 4 seconds, and -1.0
    // makes the departure time now.
    _creator.SetPath(PlayerLocation(), destination, 0, true, path, -1.0, {});
    const auto product = _products.Get(id);
    // The trip is already queued here, so an id without a product ends only the inventory step
    // below.
    if (product == nullptr) return;
    const auto& outcome = product->Outcome().List;
    if (!outcome.empty()) _inventory.Remove(outcome.front().Id, static_cast<std::int32_t>(outcome.size()));
}

void RunController::Tick() {
    // Exactly 24 energy is not enough, 25 is. Once the flag is true the first test returns early,
    // so the record is written on the change and not on every tick.
    if (_canFree || _inventory.Count(Trade::TradeItemIdKeys::Energy) <= FreeEnergy) return;
    _canFree = true;
    Save();
}

void RunController::Save() { _data.SetObject(Key, RunData(_canFree)); }

void RunController::Load() {
    try {
        // With no record stored, the default makes running free from the start.
        _canFree = _data.GetObject<RunData>(Key, RunData(true)).CanFree;
    } catch (const Platform::DataException& error) {
        D::Error("[RunController]", std::string(Key), "cannot be read and counts as none:", error.what());
        // The raw text is copied aside now because the next Save writes over the record under the
        // main key.
        _data.SetString(std::string(Key) + ".bak", _data.GetString(Key, std::string{}));
        _canFree = true;
    }
}

} // namespace Ecs::Maps
