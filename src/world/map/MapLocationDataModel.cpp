/*
 * Answers questions about a map location and runs the two purchases tied to it, shortening its
 * countdown and buying energy. Locations are looked up by name in the project-wide Map context,
 * and their changes go to the save processor. TryReset and BuyEnergy only start a purchase; the
 * store's answer arrives in OnResetLocation or OnRefill, which opens the coin shop or the location
 * window. The answer carries no location, so the reset works on the name last given to SetName.
 */
#include "world/map/MapLocationDataModel.h"

#include "core/time/Clock.h"
#include "economy/store/IProduct.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "platform/core/Exception.h"
#include "ui/framework/popups/filler/MapLocationWindow.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "world/map/EnergyAnalytics.h"
#include "world/map/MapLocationSaveProcessor.h"
#include "world/map/MapTime.h"

#include <algorithm>
#include <cmath>

namespace Ecs::Maps {

namespace {

// One alias can stand for several products that differ in how they are paid, so the method picks
// among them. A missing product is an error here, which lets callers use the reference without a
// check.
const Trade::IProduct& ProductOf(const TradeImplementation::IProductAliasController& aliases,
                                 const Trade::ProductAliasId& alias, Trade::EPurchaseMethod method) {
    const Trade::IProduct* product = aliases.GetProductByType(alias, method);
    if (product == nullptr)
        throw Platform::Exception("No product of [" + alias.Value() + "] is bought by " + Trade::ToString(method) +
                                  "!");
    return *product;
}

} // namespace

// The product decides only whether a trip is free or paid. The amount comes from the travel cost
// of the location, and having exactly that much is enough: 5 energy covers a cost of 5.
bool MapLocationDataModel::CanTravel(const std::string& name) {
    const Trade::IProduct& product = _aliases.GetProduct(Trade::ProductAliasIdKeys::MapMovement);
    const Trade::EPurchaseMethod method = product.Price().PurchaseMethod();
    if (method == Trade::EPurchaseMethod::Free) return true;
    if (method != Trade::EPurchaseMethod::Currency)
        throw Platform::Exception("Unknown PurchaseMethod [" + Trade::ToString(method) + "] for [" +
                                  product.Id().Value() + "]");
    // Nothing is spent here; the energy held is only compared with the cost.
    return _inventory.Count(Trade::TradeItemIdKeys::Energy) >=
           Ecs::Shared::SharedContextExtensions::GetTravelCostToLocation(_shared, GetEntity(name));
}

void MapLocationDataModel::TryReset(const std::string& name, Trade::EPurchaseMethod method) {
    const Trade::IProduct& product = ProductOf(_aliases, Trade::ProductAliasIdKeys::LocationBoostAliasId, method);
    std::int32_t quantity = 1;
    if (method == Trade::EPurchaseMethod::Currency) {
        const double left = GetEntity(name).timerTimestamp().Timestamp - static_cast<double>(_clock.Timestamp());
        // Coins pay per started minute: 90 seconds left give 1.5, rounded up to 2 units. A
        // countdown 30 seconds past its end gives -0.5, which ends as 0.
        quantity = std::max(WholeSeconds(std::ceil(left / 60.0)), 0);
    }
    // The callback captures this object, so it must stay alive until the store has answered.
    _store.Buy(product.Id(), quantity,
               [this](const Trade::ProductId& id, Trade::EPurchaseResult result) { OnResetLocation(id, result); });
}

void MapLocationDataModel::OnResetLocation(const Trade::ProductId& id, Trade::EPurchaseResult result) {
    const auto product = _products.Get(id);
    // An id the database does not know ends the handling here, with no save and no window.
    if (product == nullptr) return;
    // Too few coins lead to the coin shop in place of the location window, and nothing is saved.
    if (result == Trade::EPurchaseResult::NotEnoughCurrency &&
        product->Price().PurchaseMethod() == Trade::EPurchaseMethod::Currency) {
        _shop.Open(nullptr, Trade::EProductCategory::Coins);
        return;
    }
    if (result == Trade::EPurchaseResult::Success) {
        const auto& outcome = product->Outcome().List;
        // The quantity of the product's first outcome is taken as seconds; an empty outcome list
        // takes off 0.
        ReduceTime(_locationName, outcome.empty() ? 0.0f : static_cast<float>(outcome.front().Quantity));
        _analytics.ResetLocation(id);
    }
    // Reached after other failed purchases too, so the window comes back whatever the store
    // answered.
    _saves.Save(GetEntity(_locationName));
    OpenLocationWindow();
}

// Moves the end of the countdown earlier: an end at 1000 shortened by 60 becomes 940. The
// timestamp is read without a check, so the location needs a timer. The new end may lie in the
// past, which TimeToUpdate reports as 0.
void MapLocationDataModel::ReduceTime(const std::string& name, float seconds) {
    MapEntity& location = GetEntity(name);
    location.ReplaceTimerTimestamp(location.timerTimestamp().Timestamp - static_cast<double>(seconds));
    // Replaced with itself so that its listeners see a change.
    if (location.hasTimerTarget()) location.ReplaceTimerTarget(location.timerTarget().Target);
    _saves.Save(location);
}

void MapLocationDataModel::BuyEnergy(Trade::EPurchaseMethod method) {
    const Trade::IProduct& product = ProductOf(_aliases, Trade::ProductAliasIdKeys::EnergyAliasId, method);
    _store.Buy(product.Id(),
               [this](const Trade::ProductId& id, Trade::EPurchaseResult result) { OnRefill(id, result); });
}

void MapLocationDataModel::OnRefill(const Trade::ProductId& id, Trade::EPurchaseResult result) {
    const auto product = _products.Get(id);
    if (product == nullptr) return;
    switch (product->Price().PurchaseMethod()) {
    case Trade::EPurchaseMethod::Currency:
        if (result == Trade::EPurchaseResult::NotEnoughCurrency) {
            _shop.Open(nullptr, Trade::EProductCategory::Coins);
            return;
        }
        // Coin purchases are reported with their result, so failures other than a lack of coins
        // are recorded as well; adverts are reported only on success.
        _analytics.BuyCurrency(id, result);
        break;
    case Trade::EPurchaseMethod::Advertise:
        if (result == Trade::EPurchaseResult::Success) _analytics.BuyEnergy(id);
        break;
    default:
        break;
    }
    OpenLocationWindow();
}

std::int32_t MapLocationDataModel::TimeToUpdate(const std::string& name) {
    // The timestamp is the moment the countdown ends, so the time left is that moment minus the
    // clock.
    const double left = GetEntity(name).timerTimestamp().Timestamp - static_cast<double>(_clock.Timestamp());
    return std::max(WholeSeconds(left), 0);
}

bool MapLocationDataModel::IsAvailable(const std::string& name) { return GetEntity(name).isAvailable(); }

bool MapLocationDataModel::HasTimer(const std::string& name) { return GetEntity(name).hasTimerTimestamp(); }

MapEntity& MapLocationDataModel::GetEntity(const std::string& name) {
    MapEntity* location = ::GetEntityWithName(_map.Context(), name);
    if (location == nullptr) throw Platform::Exception("No map location [" + name + "] found!");
    return *location;
}

void MapLocationDataModel::DropLocation(MapEntity& location) { _saves.Delete(location); }

void MapLocationDataModel::OpenLocationWindow() {
    _windows.OpenWindow<Map::Ui::MapLocationWindow>(Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace Ecs::Maps
