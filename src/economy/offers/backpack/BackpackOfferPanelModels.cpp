/*
 * Drives the one-backpack and two-backpack windows: offer ids go through the info filler into the
 * presenter's values, and button presses go through BackpackOfferBuyer to the store. The
 * one-backpack model also borrows bonus cells from a shared pool and keeps references to them in
 * the presenter until they are returned. Both models report opening and closing to analytics under
 * a fixed kind and close by going back one window.
 */
#include "economy/offers/backpack/BackpackOfferPanelModels.h"

#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <string>
#include <utility>

namespace Ui::Offers {

using Ui::Offers::Database::EBackpackOfferType;

// --- Buying ---

void BackpackOfferBuyer::Buy(const OfferId& id) {
    OffersEntity* offer = GetEntityWithOfferId(_offers.Context(), id);
    if (offer == nullptr || !offer->hasProductId()) {
        D::Error(
            std::string("[") + _owner + "] The offer \"" + id.Value() +
            (offer == nullptr ? "\" does not exist; nothing is bought" : "\" sells no product; nothing is bought"));
        return;
    }
    // The callback holds a weak reference to the buyer's token and a plain pointer to the
    // processor, not the buyer itself. Once the buyer is destroyed the token expires and a late
    // answer is dropped; the processor must outlive the buyer.
    std::weak_ptr<int> alive = _alive;
    BackpackOfferBuyProcessor* processor = &_processor;
    _purchaser.Buy(offer->productId().Value,
                   [alive, processor](const Trade::IProduct& product, Trade::EPurchaseResult result) {
                       if (alive.expired()) return;
                       processor->OnPurchase(product, result);
                   });
}

// --- One backpack ---

void BackpackOfferPanelModel::OnProduct(const OfferId& id) {
    if (!_presenter.IsActive->Value()) return;
    BackpackOfferInfo offer = _filler.BuildOffer(id);
    // Flag and duration are read before the offer is moved into the presenter, since the
    // moved-from value is not to be relied on. As a float the duration is exact up to 16777216
    // seconds; longer ones may be rounded.
    const bool isDiscount = offer.IsDiscount;
    const auto duration = static_cast<float>(offer.DiscountDuration);
    _presenter.Offer.Value(std::move(offer));
    _presenter.IsDiscount.Value(isDiscount);
    _presenter.DiscountTimer.Value(duration);
}

void BackpackOfferPanelModel::OnButton() { _buyer.Buy(_presenter.OfferId.Value()); }

void BackpackOfferPanelModel::ReturnCells() {
    for (const auto& cell : _presenter.Cells) {
        // A cell destroyed with its scene is not the pool's any more.
        DuderoEntity* element = cell->Get();
        // Only a cell that is still enabled and named goes back to the pool; the others are just
        // dropped from the list below.
        if (element != nullptr && element->isEnabled() && element->hasName()) _pool.Return(*element);
    }
    _presenter.Cells.clear();
}

void BackpackOfferPanelModel::CreateCells(const BackpackOfferInfo& offer) {
    // The old cells go back before the empty check, so an offer without bonus items also clears
    // those of the offer before it.
    ReturnCells();
    if (offer.Bonus.empty()) return;
    Platform::Ui::RectTransform* container = _presenter.CellsContainer.Value().Get();
    if (container == nullptr) {
        D::Error("[BackpackOfferPanelModel] The panel has no bonus container; " + std::to_string(offer.Bonus.size()) +
                 " bonus items of \"" + offer.BackpackId + "\" are not shown");
        return;
    }
    for (std::size_t i = 0; i < offer.Bonus.size(); ++i) {
        const ::Blueprints::Ingredient& bonus = offer.Bonus[i];
        // Cells are named by position, Cell0, Cell1 and so on, together with the presenter's name,
        // and are placed under the container's object.
        DuderoEntity& cell = _pool.Get("Cell" + std::to_string(i), _presenter.Name.Value(), container->Owner());
        cell.ReplaceIconId(bonus.Item.Value());
        cell.ReplaceLevel(bonus.Quantity);
        // The count shows only for more than one.
        cell.ReplaceBoolean(bonus.Quantity > 1);
        // The reference kept here is what ReturnCells later uses to find the cell; a cell left out
        // of the list would stay taken.
        _presenter.Cells.push_back(
            std::make_unique<Platform::Ecs::EntityRef<DuderoEntity>>("BackpackOfferCell", &cell));
    }
}

void BackpackOfferPanelModel::OnClose() {
    // The cells go back to the pool before the window is left.
    ReturnCells();
    _analytics.OnClose(EBackpackOfferType::VipBackpack);
    _windows.BackWindow();
}

void BackpackOfferPanelModel::OnOpen() { _analytics.OnOpen(EBackpackOfferType::VipBackpack); }

// --- Two backpacks ---

void TwoBackpacksOfferPanelModel::OnProduct(const OfferIdList& ids) {
    if (!_presenter.IsActive->Value()) return;
    // The first two ids are shown, and a longer list passes this test.
    if (ids == nullptr || ids->size() < 2) {
        D::Error("[TwoBackpacksOfferPanelModel] Opened with " + std::to_string(ids == nullptr ? 0 : ids->size()) +
                 " offers instead of two; nothing is shown");
        return;
    }
    _presenter.Offer0.Value(_filler.BuildOffer((*ids)[0]));
    BackpackOfferInfo second = _filler.BuildOffer((*ids)[1]);
    // Discount flag and timer come from the second offer alone; the first offer's discount is not
    // passed to them.
    const bool isDiscount = second.IsDiscount;
    const auto duration = static_cast<float>(second.DiscountDuration);
    _presenter.Offer1.Value(std::move(second));
    _presenter.IsDiscount.Value(isDiscount);
    _presenter.DiscountTimer.Value(duration);
}

void TwoBackpacksOfferPanelModel::OnButton(std::int32_t index) {
    const OfferIdList& ids = _presenter.OfferIds.Value();
    // The sign is tested before the cast, because -1 as an unsigned size would be a huge index.
    if (ids == nullptr || index < 0 || static_cast<std::size_t>(index) >= ids->size()) {
        D::Error("[TwoBackpacksOfferPanelModel] No offer " + std::to_string(index) + " to buy");
        return;
    }
    _buyer.Buy((*ids)[static_cast<std::size_t>(index)]);
}

void TwoBackpacksOfferPanelModel::OnClose() {
    _analytics.OnClose(EBackpackOfferType::MultiBackpack);
    _windows.BackWindow();
}

void TwoBackpacksOfferPanelModel::OnOpen() { _analytics.OnOpen(EBackpackOfferType::MultiBackpack); }

} // namespace Ui::Offers
