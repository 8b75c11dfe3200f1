/*
 * Carries out the raid station's actions by moving goods between the player's inventory, the store
 * and the station's tank, reporting each step to analytics. A purchase runs in two halves: Buy is
 * asked first, and the callback acts only on a Success result, taking what the purchase left in
 * the trade inventory. The refill side has two ways to the tank, carried canisters through Refill
 * or bought ones through OfferPurchase and Bought, and both end in PutInTank. ProductPrice serves
 * both processors, but its figure is used for reports and the popup label, not handed to Buy.
 */
#include "world/map/ui/raid/RaidProcessors.h"

#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/ProductId.h"
#include "economy/store/keys/TradeItemId.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Raid/RaidEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/storekeeper/IStackManipulators.h"
#include "platform/di/SignalBus.h"
#include "services/logging/D.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Ui::Raid {

using Zelk::Storekeeper::ItemId;

// Has is asked before Get, and a null product is still checked, so an unknown id costs 0.
std::int32_t ProductPrice(const TradeImplementation::IProductDatabase& products, const std::string& id) {
    if (!products.Has(Trade::ProductId(id))) return 0;
    const TradeImplementation::ProductPtr product = products.Get(Trade::ProductId(id));
    if (product == nullptr) return 0;
    // With the default rounding mode a half goes to the even neighbour: 99.5 gives 100, and 2.5
    // gives 2.
    const double amount = std::nearbyint(product->Price().Amount());
    // A price past 32 bits reads as the largest count rather than wrapping.
    if (!std::isfinite(amount) || amount <= 0.0) return 0;
    // This test must come before the cast, because converting a double that does not fit in 32
    // bits is undefined.
    if (amount >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(amount);
}

// Enter fires this signal, so it is declared here. The check leaves a declaration already made on
// the bus as it is.
RaidProcessor::RaidProcessor(const RaidProcessorNeeds& needs) : Keeps(needs) {
    if (!_signals.IsDeclared<::Ui::Hud::OnGotoLocation>())
        _signals.DeclareSignal<::Ui::Hud::OnGotoLocation>().OptionalSubscriber();
}

void RaidProcessor::Enter(RaidEntity& camp) {
    // A camp without a cost is reported as 0. The cost is only reported in this method; no
    // canisters are taken.
    const std::int32_t cost = camp.hasCost() ? camp.cost().Value : 0;
    _analytics.RaidStarted();
    _analytics.GasSpent(cost);
    // A camp without a difficulty has none to report.
    if (camp.hasDifficult()) _analytics.Difficulty(camp.difficult().Value);
    // The signal carries the location's name, so without one there is nothing to fire.
    if (!camp.hasLocation()) {
        D::Error("[RaidProcessor] The camp has no location to load");
        return;
    }
    _signals.Fire(::Ui::Hud::OnGotoLocation{camp.location().Name});
}

void RaidProcessor::Update(std::function<void()> onComplete) {
    // The price is read before the purchase and captured, so the report carries the price as it
    // stood when the search was asked for.
    const std::int32_t price = ProductPrice(_products, UpdateProduct);
    _purchaser.Buy(Trade::ProductId(UpdateProduct), [this, price, onComplete = std::move(onComplete)](
                                                        const Trade::IProduct&, Trade::EPurchaseResult result) {
        if (result != Trade::EPurchaseResult::Success) return;
        _analytics.SkipTimer(price);
        // The purchase pays out a token that only marks the search as bought. All held tokens are
        // removed, so with 2 held both go, and this happens before the completion runs.
        const Trade::TradeItemId token(UpdateToken);
        const std::int32_t held = _trade.Count(token);
        if (held > 0) _trade.Remove(token, held);
        if (onComplete) onComplete();
    });
}

// The station is looked up by id on each call instead of being kept as a pointer, because a
// purchase may finish after the station is gone.
bool RaidRefillProcessor::PutInTank(InstanceId station, std::int32_t count) {
    StructureEntity* structure = GetEntityWithId(_structures, station);
    if (structure == nullptr || !structure->hasContainer()) {
        D::Error("[RaidRefillProcessor] The raid station has no tank to fill");
        return false;
    }
    const auto container = structure->container().Id;
    const auto [put, left] = _stacks.PutAny(container, ItemId(FuelItem), count);
    if (!put || left > 0) D::Warning("[RaidRefillProcessor] The tank took fewer canisters than given");
    // The flag is set on the storekeeper entity that owns the container, not on the structure. A
    // container without such an entity is passed over.
    if (StorekeeperEntity* tank = GetEntityWithContainer(_storekeeper, container)) tank->isChanged(true);
    return true;
}

void RaidRefillProcessor::Refill(InstanceId station, std::int32_t wanted) {
    if (wanted <= 0) return;
    const ItemId fuel(FuelItem);
    // The purchase is offered only when the player carries nothing. With some canisters at hand,
    // those are used and no popup opens.
    const std::int32_t carried = _inventory.Count(fuel);
    if (carried <= 0) {
        OfferPurchase(station, wanted);
        return;
    }
    // With 5 wanted and 3 carried, 3 move; with 5 wanted and 9 carried, 5 move.
    const std::int32_t moved = std::min(wanted, carried);
    // The tank comes first and the inventory second, so a missing station or tank costs the player
    // no canisters.
    if (!PutInTank(station, moved)) return;
    _inventory.Remove(fuel, moved);
}

void RaidRefillProcessor::OfferPurchase(InstanceId station, std::int32_t wanted) {
    _analytics.NoGasWnd();
    // The product is taken in 64 bits because two 32-bit counts can overflow: 1000000 times 3000
    // is 3000000000, which is then capped at 2147483647 for the label.
    const std::int64_t total = static_cast<std::int64_t>(ProductPrice(_products, RefillProduct)) * wanted;
    const auto price =
        static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));

    using namespace ::Ui::Popup;
    // The blocks below are added to the one shared builder, between this Create and the closing
    // Flush.
    _popup.Create();
    IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter)
        .SetIcon(FuelItem)
        .SetStyle(Ui::Styles::ETextType::Lightblue)
        .SetSize(EIconPopupLabelSize::Big)
        .SetLabel("+")
        .SetCount(wanted);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption)
        .SetLabel("Ui.Raid.NoFuel.Caption");
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter)
        .SetLabel("Ui.Raid.NoFuel.Description");
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight);
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::PriceButton, EButtonBlockPosition::Bottom)
        .SetLabel("Ui.Buttons.Buy", false)
        .SetCount(price)
        .SetSoundId(Audio::SoundId("Coins"))
        .SetAction([this, station, wanted] {
            // The button passes the wanted count, not the price shown. Station and count are
            // captured by value because the action runs after this method has returned, while the
            // processor itself must still be alive.
            _purchaser.Buy(Trade::ProductId(RefillProduct), wanted,
                           [this, station](const Trade::IProduct& bought, Trade::EPurchaseResult result) {
                               if (result == Trade::EPurchaseResult::Success) Bought(station, bought);
                           });
        });
    _popup.Flush(true, false);
}

void RaidRefillProcessor::Bought(InstanceId station, const Trade::IProduct& bought) {
    const TradeImplementation::ProductPtr product = _products.Get(Trade::ProductId(RefillProduct));
    // The empty check guards front() below, which is undefined on an empty list.
    if (product == nullptr || product->Outcome().List.empty()) {
        D::Error("[RaidRefillProcessor] The refill product gives nothing");
        return;
    }
    const Trade::TradeItemId item = product->Outcome().List.front().Id;
    // Only the first outcome entry is used, and the count is the whole holding of that item in the
    // trade inventory, not a figure from the purchase result.
    const std::int32_t count = _trade.Count(item);
    _analytics.GasBuy(count);
    _analytics.OnPurchaseGas(bought);
    // The reports above are made even for a count of 0; only the move to the tank is skipped.
    if (count <= 0) return;
    _trade.Remove(item, count);
    PutInTank(station, count);
}

} // namespace Ui::Raid
