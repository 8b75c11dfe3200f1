/*
 * Spends a drawing tube, rolls a drawing from it and handles paid rerolls, with
 * DrawingPanelPresenter as the shared state. DrawingPanelModel::Open publishes the tube and its
 * roll there, and a successful purchase in DrawingsPurchaseProcessor removes the current drawing
 * and rolls the same tube again. CurrentDrawingTube has to be set before a roll, because each roll
 * reads the tube from it. Writes to Result, RerollCount and AdRerollAvailable reach the model
 * again through the listeners DrawingPanel subscribes, which redraw the item or refresh the
 * buttons.
 */
#include "ui/stations/DrawingPanelModel.h"

#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/storekeeper/CellModel.h"
#include "items/storekeeper/CellStores.h"
#include "persistence/saves/ISaveFacade.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "world/stations/craft/DrawingsLearnProcessor.h"
#include "world/stations/drawings/DrawingsAnalytics.h"
#include "world/stations/drawings/DrawingsOpenProcessor.h"

#include <cmath>
#include <limits>

namespace Ui::Drawings {

namespace DrawingPanelModelDetail {

constexpr const char* Owner = "[DrawingPanelModel]";
constexpr const char* PurchaseOwner = "[DrawingsPurchaseProcessor]";

// The whole price times the count, held to what the button's number can show.
std::int32_t Cost(double amount, std::int32_t count) {
    // The price loses its fraction before the multiplication: 10.9 for a count of 3 costs 30, not
    // 32.
    const double cost = std::trunc(amount) * static_cast<double>(count);
    // NaN, infinity, zero and negative costs all become 0, which also keeps NaN away from the cast
    // below.
    if (!std::isfinite(cost) || cost <= 0) return 0;
    constexpr double most = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    // Compared as a double first, because casting a double beyond the int32 range is undefined;
    // anything from 2147483647 up gives that maximum.
    return cost >= most ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(cost);
}

} // namespace DrawingPanelModelDetail

// DrawingPanelPresenter

void DrawingPanelPresenter::Dispose() {
    DrawingIcon.Dispose();
    ItemName.Dispose();
    ItemDescription.Dispose();
    Result.Dispose();
    CurrentDrawingTube.Dispose();
    RerollCount.Dispose();
    AdRerollAvailable.Dispose();
    RerollType.Dispose();
    RerollCoinsCost.Dispose();
    Ok.Dispose();
    ChangeForAds.Dispose();
    ChangeForCoins.Dispose();
}

// DrawingItemParameterDrawerProvider

void DrawingItemParameterDrawerProvider::Draw(const Zelk::Storekeeper::ItemId& current,
                                              const Zelk::Storekeeper::ItemId& relative,
                                              Stations::Ui::EDrawerType type) {
    // Each draw counts its rows from zero; without this a second draw would carry on from the
    // first one's count and run into the limit.
    _handedOut = 0;
    AParameterDrawerProvider::Draw(current, relative, type);
}

DuderoEntity* DrawingItemParameterDrawerProvider::GetParameterDrawer() {
    // Calls one to six pass with _handedOut at 0 to 5; the seventh finds 6 and throws, so the row
    // number in the message is zero-based.
    if (_handedOut >= ParametersCount())
        throw Platform::Exception("[DrawingItemParameterDrawerProvider] asked for parameter row " +
                                  std::to_string(_handedOut) + " of " + std::to_string(ParametersCount()));
    ++_handedOut;
    return AParameterDrawerProvider::GetParameterDrawer();
}

// DrawingsPurchaseProcessor

RerollProducts DrawingsPurchaseProcessor::GetRerollProducts() const {
    RerollProducts found;
    for (const Trade::IProduct* product : _aliases.GetProducts(Trade::ProductAliasIdKeys::RerollDrawing)) {
        const Trade::EPurchaseMethod method = product->Price().PurchaseMethod();
        if (method == Trade::EPurchaseMethod::Advertise) found.Advert = product;
        if (method == Trade::EPurchaseMethod::Currency) found.Coins = product;
    }
    return found;
}

void DrawingsPurchaseProcessor::OnChangeForAds() { Buy(Trade::EPurchaseMethod::Advertise, 1); }

void DrawingsPurchaseProcessor::OnChangeForCoins() {
    // Buys as many units as the reroll count, so the first coin reroll after a reset takes one
    // unit, the second two and the third three.
    Buy(Trade::EPurchaseMethod::Currency, _presenter.RerollCount.Value());
}

void DrawingsPurchaseProcessor::Buy(Trade::EPurchaseMethod method, std::int32_t count) {
    const Trade::IProduct* base = _aliases.GetProductByType(Trade::ProductAliasIdKeys::RerollDrawing, method);
    if (base == nullptr) {
        D::Error(DrawingPanelModelDetail::PurchaseOwner, "The alias '",
                 Trade::ProductAliasIdKeys::RerollDrawing.Value(), "' has no product paid by ", Trade::ToString(method),
                 "; nothing is bought");
        return;
    }
    // Taken now: the product the purchaser reports is the base one times the count.
    const auto& records = base->Outcome().List;
    // An empty outcome list gives 0, which makes OnPurchase skip the removal of reroll items.
    const std::int32_t rerolls = records.empty() ? 0 : records.front().Quantity;
    auto done = [this, method, rerolls](const Trade::IProduct& product, Trade::EPurchaseResult result) {
        OnPurchase(product, result, method, rerolls);
    };
    // The count goes along only with a coin purchase; an advert purchase is made by product id
    // alone.
    if (method == Trade::EPurchaseMethod::Currency)
        _purchaser.Buy(base->Id(), count, std::move(done));
    else
        _purchaser.Buy(base->Id(), std::move(done));
}

void DrawingsPurchaseProcessor::OnPurchase(const Trade::IProduct& product, Trade::EPurchaseResult result,
                                           Trade::EPurchaseMethod method, std::int32_t baseRerolls) {
    if (result != Trade::EPurchaseResult::Success) return;
    if (method == Trade::EPurchaseMethod::Advertise) _analytics.SendAdReroll(_presenter.CurrentDrawingTube.Value());
    _analytics.SendTubeCoinsAnalytics(product);
    if (baseRerolls > 0) _tradeInventory.Remove(Trade::TradeItemIdKeys::DrawingReroll, baseRerolls);
    if (method == Trade::EPurchaseMethod::Advertise) {
        _presenter.AdRerollAvailable.Value(false);
    } else {
        const std::int32_t count = _presenter.RerollCount.Value();
        // Stays at the int32 maximum instead of overflowing. The change also raises the shown
        // price: at 50 coins, going from 1 to 2 moves it from 50 to 100.
        _presenter.RerollCount.Value(count < std::numeric_limits<std::int32_t>::max() ? count + 1 : count);
    }
    // The old drawing has to go before the next line overwrites Result, the only place here that
    // remembers which one it was.
    _open.RemoveDrawing(_presenter.Result.Value());
    _presenter.Result.Value(_open.RollDrawing(_presenter.CurrentDrawingTube.Value()));
}

// DrawingPanelModel

void DrawingPanelModel::Open(ItemsEntity& tube) {
    if (!tube.hasItemId()) throw Platform::Exception("[DrawingPanelModel] opened with an entity that is no item");
    _presenter.CurrentDrawingTube.Value(tube.itemId().Id);
    Zelk::Storekeeper::CellPtr cell;
    // Each test guards the next: the cell id is read only if the tube has one, and the cell only
    // if it was found.
    if (!tube.hasCellId() || !_cells.TryGet(tube.cellId().Id, cell) || cell == nullptr || cell->IsEmpty()) {
        // No free drawing from a tube that is not held any more.
        D::Error(DrawingPanelModelDetail::Owner, "The tube '", tube.itemId().Id.Value(),
                 "' is in no cell; nothing is rolled");
        // Replaces a roll left by an earlier opening, so a later reroll does not pass that drawing
        // to RemoveDrawing.
        _presenter.Result.Value(DrawingRollResult{});
        return;
    }
    // The cell is known to be filled here, and the tube is spent before its drawing is rolled.
    cell->Remove(1);
    _presenter.Result.Value(_open.RollDrawing(_presenter.CurrentDrawingTube.Value()));
}

void DrawingPanelModel::Reset() {
    // Starts at 1 and not 0, because the coin cost is the price times this count.
    _presenter.RerollCount.Value(1);
    _presenter.AdRerollAvailable.Value(true);
}

void DrawingPanelModel::OnItemChanged(const DrawingRollResult& roll) {
    // Leaves before the save as well, and the icon and texts keep their last values.
    if (roll.ItemId == Zelk::Storekeeper::ItemId()) return;
    const OpenedItemData data = _learn.GetOpenedItemData(roll.ItemId);
    _presenter.DrawingIcon.Value(data.DrawingIcon);
    _presenter.ItemName.Value(data.LocalizedName);
    _presenter.ItemDescription.Value(data.LocalizedDescription);
    // The rows describe the item the drawing opens, data.ItemId, and not the drawing itself,
    // roll.ItemId.
    _parameters.Draw(data.ItemId, data.ItemId, Stations::Ui::EDrawerType::Craft);
    // A save that does not reach the disk now is caught up by the next one.
    (void)_save.Save();
}

void DrawingPanelModel::RefreshButtons() {
    const RerollProducts products = _purchase.GetRerollProducts();
    // Coins are the fallback, even when the alias lists no coin product; the cost is then 0. With
    // both products listed, the advert is chosen until AdRerollAvailable turns false.
    _presenter.RerollType.Value(products.Advert != nullptr && _presenter.AdRerollAvailable.Value()
                                    ? Trade::EPurchaseMethod::Advertise
                                    : Trade::EPurchaseMethod::Currency);
    _presenter.RerollCoinsCost.Value(
        products.Coins != nullptr
            ? DrawingPanelModelDetail::Cost(products.Coins->Price().Amount(), _presenter.RerollCount.Value())
            : 0);
}

void DrawingPanelModel::OnOk() { _windowOpener.BackWindow(); }

void DrawingPanelModel::OnChangeForAds() { _purchase.OnChangeForAds(); }

void DrawingPanelModel::OnChangeForCoins() { _purchase.OnChangeForCoins(); }

// DrawingPanel::Activate calls this before OnItemChanged, which draws into these rows.
void DrawingPanelModel::Initialize(const std::string& panelName) { _parameters.FindParameterEntities(panelName); }

} // namespace Ui::Drawings
