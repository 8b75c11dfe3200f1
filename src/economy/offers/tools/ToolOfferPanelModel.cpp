/*
 * Fills the tool offer panel from a product's settings and store row, and turns its clicks into a
 * purchase or a refusal. OnSetProduct writes the presenter's properties, while OnChangeElements
 * writes the selling points straight to the row entities under the presenter's ElementsName. In
 * the other direction, a finished purchase or a close first records the result on the offer's
 * entity and then moves the window stack. Both look the offer up by the presenter's Product, so
 * that must hold the product on show.
 */
#include "economy/offers/tools/ToolOfferPanel.h"

#include "economy/offers/OffersContextExtensions.h"
#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <vector>

namespace Ui::Offers {

ToolOfferPanelPresenter::~ToolOfferPanelPresenter() { Dispose(); }

void ToolOfferPanelPresenter::OnDispose() {
    Header.Dispose();
    Description.Dispose();
    Elements.Dispose();
    OnBuy.Dispose();
    OnClose.Dispose();
    Product.Dispose();
    Icon.Dispose();
    ElementsName.Dispose();
    ToolType.Dispose();
    Price.Dispose();
    Stars.Dispose();
}

void ToolOfferPanelModel::OnSetProduct(const ::Trade::ProductId& id) {
    const Database::ToolProductSettingsEntry& settings = _settings.GetToolSettings(id);
    const TradeImplementation::ProductPtr product = _products.Get(id);
    _presenter.Header.Value(settings.Header);
    _presenter.Description.Value(settings.Description);
    _presenter.Icon.Value(settings.Icon);
    _presenter.Elements.Value(settings.Elements);
    _presenter.ToolType.Value(settings.Type);
    if (product == nullptr) {
        // The product table has logged the missing row: nothing to price or rate.
        _presenter.Price.Value(std::string());
        _presenter.Stars.Value(0);
        return;
    }
    _presenter.Price.Value(product->Price().Text());
    _presenter.Stars.Value(StarsOf(*product));
}

// Only the first item of the outcome is rated: its Level is the star count. An empty outcome or an
// unknown item is logged and gives 0, so the panel still opens.
std::int32_t ToolOfferPanelModel::StarsOf(const ::Trade::IProduct& product) const {
    const std::vector<::Trade::ItemRecord>& outcome = product.Outcome().List;
    if (outcome.empty()) {
        D::Error("[ToolOfferPanelModel] The product \"" + product.Id().Value() + "\" gives nothing; it shows no stars");
        return 0;
    }
    const Zelk::Storekeeper::ItemId item(outcome.front().Id.Value());
    if (!_items.Has(item)) {
        D::Error("[ToolOfferPanelModel] The product \"" + product.Id().Value() + "\" gives the unknown item \"" +
                 item.Value() + "\"; it shows no stars");
        return 0;
    }
    return _items.Get(item).Level;
}

void ToolOfferPanelModel::OnChangeElements(const std::vector<Database::ToolOfferElementEntry>& elements) {
    DuderoEntity* holder = Ecs::Duderos::DuderoContextExtensions::Find(_dudero, _presenter.ElementsName.Value());
    if (holder == nullptr) return;
    // In the parent index's order; copied, as the rows' writes may reach its listeners.
    const auto& children = GetEntitiesWithParent(_dudero, holder->id().Value);
    std::vector<DuderoEntity*> rows;
    for (DuderoEntity* child : children) rows.push_back(child);
    // Rows are paired with elements by position. With two elements and three rows, rows 0 and 1
    // are filled, then counter stays at 2 and the third is hidden. Elements beyond the last row
    // are dropped.
    std::size_t counter = 0;
    for (DuderoEntity* row : rows) {
        const bool visible = counter < elements.size();
        row->isVisible(visible);
        if (!visible) continue;
        row->ReplaceIconId(elements[counter].Icon);
        row->ReplaceLocalizationKey(elements[counter].Description);
        ++counter;
    }
}

void ToolOfferPanelModel::OnBuy() {
    // A further click while the flag is set starts no second purchase.
    if (_purchasing) return;
    _purchasing = true;
    // The result may arrive after this model is gone, so the callback tests the weak pointer
    // before it touches this.
    std::weak_ptr<int> alive = _alive;
    _purchaser.Buy(_presenter.Product.Value(),
                   [this, alive](const ::Trade::IProduct& product, ::Trade::EPurchaseResult result) {
                       if (alive.expired()) return;
                       OnPurchase(product, result);
                   });
}

void ToolOfferPanelModel::OnPurchase(const ::Trade::IProduct&, ::Trade::EPurchaseResult result) {
    // Any result but Success counts as a refusal: the offer becomes Refused and the window goes
    // back one step, where a success goes to the root window.
    if (result != ::Trade::EPurchaseResult::Success) {
        OnClose();
        return;
    }
    SetState(::Ecs::Offers::EOfferState::Bought);
    _windowOpener.RootWindow();
}

void ToolOfferPanelModel::OnClose() {
    SetState(::Ecs::Offers::EOfferState::Refused);
    _windowOpener.BackWindow();
}

// Without a matching offer entity no state is written, and the callers still move the window.
void ToolOfferPanelModel::SetState(::Ecs::Offers::EOfferState state) {
    if (OffersEntity* offer =
            ::Ecs::Offers::OffersContextExtensions::FindOfferByProduct(_offers.Context(), _presenter.Product.Value()))
        offer->ReplaceOfferState(state);
}

} // namespace Ui::Offers
