/*
 * Offers and applies the skipping of time on a blueprint in a station's queue. OpenBoost either
 * spends a free boost on the spot or fills a popup whose buttons start a purchase; the purchase
 * ends in OnComplete, which removes the product's outcome from the inventory and passes its
 * quantity to Boost as seconds. Boost shortens the wait by moving the element's start back. That
 * start is also part of what FindElement matches on, so code that needs the old value copies the
 * element first.
 */
#include "world/stations/boosts/BoostStationBlueprintProcessor.h"

#include "economy/store/IProduct.h"
#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "services/analytics/IAnalytics.h"
#include "services/logging/D.h"
#include "ui/framework/popups/PopupFillDataExtension.h"
#include "ui/framework/popups/filler/PopupFiller.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "world/stations/databases/FreeBoostDatabase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Stations {

namespace {

using ::Trade::EPurchaseMethod;
using ::Trade::EPurchaseResult;
namespace Fill = ::Ui::Windows::PopupFillDataExtension;

constexpr const char* Owner = "[BoostStationBlueprintProcessor]";

// The queue element with the same blueprint and start; null when the queue no longer holds it.
BlueprintQueueElement* FindElement(StructureEntity& station, const BlueprintQueueElement& element) {
    if (!station.hasBlueprintQueue() || !station.blueprintQueue().Queue) return nullptr;
    // Both fields must match exactly and the first hit wins. The result points into the station's
    // own queue, so a write through it changes the running element.
    for (BlueprintQueueElement& each : *station.blueprintQueue().Queue)
        if (each.Blueprint == element.Blueprint && each.Timestamp == element.Timestamp) return &each;
    return nullptr;
}

std::int32_t ClampToInt32(double value) {
    // Converting a double outside the int32 range is undefined in C++, so both ends are cut off
    // first. The negated comparison also catches NaN, which becomes the minimum. The final cast
    // drops the fraction, so 7.9 gives 7.
    if (!(value > static_cast<double>(std::numeric_limits<std::int32_t>::min())))
        return std::numeric_limits<std::int32_t>::min();
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

std::string Describe(const BlueprintQueueElement& element) {
    return "\"" + element.Blueprint.Value() + "\" started at " + std::to_string(element.Timestamp);
}

} // namespace

std::int32_t BoostStationBlueprintProcessor::CoinCount(double remaining, std::int32_t secondsPerUnit, double price) {
    if (secondsPerUnit <= 0) return 0;
    // Rounding up comes after the multiplication, so the total is rounded and not the units: 90
    // seconds left at 60 per unit and price 5 is 1.5 * 5 = 7.5, thus 8 coins. The price loses its
    // fraction beforehand, so 5.9 counts as 5.
    const double count = std::ceil(remaining / secondsPerUnit * static_cast<double>(ClampToInt32(price)));
    // Time left can be negative: -30 seconds with the same figures gives -2.5, rounded up to -2
    // and raised to 0.
    return std::max(ClampToInt32(count), 0);
}

const ::Blueprints::BlueprintEntry&
BoostStationBlueprintProcessor::RecipeOf(const StructureEntity& station, const BlueprintQueueElement& element) const {
    if (!station.hasBlueprints())
        throw Platform::Exception(std::string(Owner) + " The station has no blueprints to boost " + Describe(element));
    return station.blueprints().GetById(element.Blueprint)->GetEntryForStation();
}

double BoostStationBlueprintProcessor::Remaining(const StructureEntity& station,
                                                 const BlueprintQueueElement& element) const {
    const double now = static_cast<double>(_clock.Timestamp());
    // Both the boosted time and the time since the start come off: 600 long, 100 boosted and
    // started 200 seconds ago leaves 300. The result is negative once the end has passed.
    return RecipeOf(station, element).Duration - element.BoostedDuration - (now - element.Timestamp);
}

bool BoostStationBlueprintProcessor::IsAvailable(const StructureEntity& station, const BlueprintQueueElement& element) {
    // Checked before the recipe is looked up, so a free boost is available even where RecipeOf
    // would throw or an advert is not ready.
    if (_freeBoosts.Has(element.Blueprint)) return true;
    const ::Blueprints::BlueprintProduct* offer =
        RecipeOf(station, element).GetProduct(::Blueprints::EBlueprintProductType::Boost);
    if (offer == nullptr)
        throw Platform::Exception(std::string(Owner) + " The recipe of " + Describe(element) + " has no boost product");
    for (const ::Trade::IProduct* product : _aliases.GetProducts(offer->Id)) {
        // An advert that is not ready makes the whole boost unavailable; coins never do.
        if (product != nullptr && product->Price().PurchaseMethod() == EPurchaseMethod::Advertise &&
            !_store.IsAffordable(product->Id()))
            return false;
    }
    return true;
}

void BoostStationBlueprintProcessor::OpenBoost(StructureEntity& station, const BlueprintQueueElement& element,
                                               BoostStationBlueprintCallback callback) {
    if (_freeBoosts.Has(element.Blueprint)) {
        BlueprintQueueElement* queued = FindElement(station, element);
        if (queued == nullptr) {
            D::Error(Owner, "The free boost's element is not in the station's queue: " + Describe(element));
            return;
        }
        // Boost moves the start of the queued element, so the callback gets this copy with the
        // start its caller knows.
        const BlueprintQueueElement kept = *queued;
        Boost(station, *queued, 0);
        // Used up only after Boost has returned; if Boost throws because the station has no
        // blueprints, the free boost remains.
        _freeBoosts.Consume(kept.Blueprint);
        if (callback) callback(EPurchaseResult::Success, &station, kept);
        return;
    }

    const ::Blueprints::BlueprintEntry& recipe = RecipeOf(station, element);
    const ::Blueprints::BlueprintProduct* offer = recipe.GetProduct(::Blueprints::EBlueprintProductType::Boost);
    if (offer == nullptr)
        throw Platform::Exception(std::string(Owner) + " The recipe of " + Describe(element) + " has no boost product");
    auto data =
        _popupFiller.CreateBoostPanel(recipe.ResultItem().Value(), ClampToInt32(Remaining(station, element)), -1);

    const InstanceId stationId = station.id().Value;
    const BlueprintQueueElement kept = element;
    // Purchases can end after OpenBoost has returned, so the element and the callback are captured
    // as copies. The processor itself is captured by pointer and must outlive the popup and its
    // purchases.
    auto complete = [this, stationId, kept, callback](const ::Trade::ProductId& id, EPurchaseResult result) {
        OnComplete(id, result, stationId, kept, callback);
    };
    for (const ::Trade::IProduct* product : _aliases.GetProducts(offer->Id)) {
        if (product == nullptr) continue;
        const ::Trade::ProductId id = product->Id();
        switch (product->Price().PurchaseMethod()) {
        case EPurchaseMethod::Advertise:
            Fill::AddButton(
                *data, ::Ui::Windows::PopupDrawers::EPopupFillButtonType::Advertise, "Ui.Buttons.Free",
                [this, id, complete] { _store.Buy(id, complete); }, "UiIcons.AdsColorized", "", true,
                ::Ui::Styles::EUiButtonType::BlackOrange);
            break;
        case EPurchaseMethod::Currency: {
            // Only the first outcome sets the rate. A product without outcomes gets 0, for which
            // CoinCount answers 0 and the button ends in Failure without reaching the store.
            const std::int32_t secondsPerUnit =
                product->Outcome().List.empty() ? 0 : product->Outcome().List.front().Quantity;
            // Worked out once while the popup is filled and captured by value, so the label and
            // the purchase use the same number however long the popup stays open.
            const std::int32_t count =
                CoinCount(Remaining(station, element), secondsPerUnit, product->Price().Amount());
            Fill::AddButton(
                *data, ::Ui::Windows::PopupDrawers::EPopupFillButtonType::Price, "Ui.Buttons.Buy",
                [this, id, count, complete] {
                    // Nothing left to skip: nothing is bought and nothing is paid.
                    if (count <= 0) {
                        complete(id, EPurchaseResult::Failure);
                        return;
                    }
                    _store.Buy(id, count, complete);
                },
                "Pack.Currency.Coin", std::to_string(count), false, ::Ui::Styles::EUiButtonType::Orange);
            break;
        }
        case EPurchaseMethod::Paid:
        case EPurchaseMethod::Free:
            break;
        }
    }
    _popupFiller.Send(data);
}

void BoostStationBlueprintProcessor::OnComplete(const ::Trade::ProductId& id, EPurchaseResult result,
                                                InstanceId stationId, const BlueprintQueueElement& element,
                                                const BoostStationBlueprintCallback& callback) {
    StructureEntity* station = GetEntityWithId(_structures, stationId);
    switch (result) {
    case EPurchaseResult::NotEnoughCurrency:
        _shopOpener.Open(nullptr, ::Trade::EProductCategory::Coins);
        break;
    case EPurchaseResult::Success: {
        BlueprintQueueElement* queued = station == nullptr ? nullptr : FindElement(*station, element);
        if (queued == nullptr) {
            D::Error(Owner,
                     (station == nullptr ? "The station " + stationId.ToString() + " is gone"
                                         : std::string("The station's queue no longer holds ") + Describe(element)) +
                         "; the boost \"" + id.Value() + "\" changes nothing");
            break;
        }
        const ::TradeImplementation::ProductPtr product = _products.Get(id);
        // The table has logged the missing row.
        if (product == nullptr) break;
        // The quantity serves twice, as the amount taken from the inventory and as the seconds to
        // skip. One below 1 counts as a full skip in Boost.
        for (const ::Trade::ItemRecord& record : product->Outcome().List) {
            _inventory.Remove(record.Id, record.Quantity);
            Boost(*station, *queued, record.Quantity);
        }
        SendAnalytics(*product, *station, element);
        break;
    }
    case EPurchaseResult::Failure:
        break;
    }
    // Runs for every result, with a null station when it is gone and with Success even where
    // nothing was boosted, so the callback has to test the pointer before using it.
    if (callback) callback(result, station, element);
}

void BoostStationBlueprintProcessor::SendAnalytics(const ::Trade::IProduct& product, const StructureEntity& station,
                                                   const BlueprintQueueElement& element) {
    if (product.Price().PurchaseMethod() != EPurchaseMethod::Advertise) return;
    _analytics.Create("Ads")
        .SubEvent("StationSkipTime")
        .SetParameter(station.station().Id.Value(), element.Blueprint.Value())
        .Flush();
}

void BoostStationBlueprintProcessor::Boost(StructureEntity& station, BlueprintQueueElement& element, double seconds) {
    const double now = static_cast<double>(_clock.Timestamp());
    // The boosted share is not part of it: a full boost puts the end that share in the past.
    const double r = static_cast<float>(RecipeOf(station, element).Duration - (now - element.Timestamp));
    // Below 1 means skip everything, which is how the free boost asks for it with 0; otherwise the
    // shift stops at r. With a duration of 600, a start at 1000 and now at 1200, r is 400: 0
    // seconds moves the start to 600, 60 to 940, and 1000 again to 600.
    const double shift = seconds < 1 ? r : std::min(r, seconds);
    element.Timestamp -= shift;
    // Timed again by whichever flow owns the queue.
    if (station.hasBlueprintQueue()) {
        const auto queue = station.blueprintQueue().Queue;
        station.ReplaceBlueprintQueue(queue);
    }
}

} // namespace Stations
