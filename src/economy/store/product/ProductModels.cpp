/*
 * Drives the two halves of the product window. The panel model settles on one state and passes
 * purchases to it, while the preview model turns a product id into texts, granted items and a
 * picture on its presenter. Everything but the picture is set within OnOpen; a picture still
 * loading is awaited in a coroutine, which may outlast both the opening and the model and checks
 * for both before it writes.
 */
#include "economy/store/product/ProductModels.h"

#include "economy/offers/keys/Database/ProductSettingsEntry.h"
#include "economy/store/TradeExtensions.h"
#include "economy/store/product/IProductPanelState.h"
#include "economy/store/product/ProductPresenters.h"
#include "economy/store/product/ProductReferencesProvider.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Offers/OffersEntity.h"
#include "platform/tasks/Scheduler.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

namespace TradeImplementation::Ui {

// --- ProductPanelModel ---

void ProductPanelModel::Open(const ProductPreviewData& data) {
    for (IProductPanelState* state : _states) {
        if (state != nullptr && state->Accepts(data)) {
            _current = state;
            break;
        }
    }
    if (_current != nullptr) _current->OnOpen(data);
}

void ProductPanelModel::OnBuy() {
    // The data is read from the presenter at the moment of the click, so the purchase uses the
    // latest opening's data.
    if (_current != nullptr) _current->OnBuy(_presenter.OpenData.Value());
}

void ProductPanelModel::OnBuyLootBox() { OnBuy(); }

// --- ProductPreviewModel ---

namespace {

// Gives null for an invalid load, a failed one, or a result of another type, so the caller can
// assign the answer directly.
Platform::Ui::SpriteRef SpriteOf(const SpriteLoad& load) {
    if (!load.IsValid() || !load.Succeeded()) return nullptr;
    if (const auto* sprite = std::any_cast<Platform::Ui::SpriteRef>(&load.Result())) return *sprite;
    return nullptr;
}

// The id a product's presentation row is kept under; none without a row of the offers' kind.
const Trade::ProductId* SettingsIdOf(const IProductSettingsDatabase& settings, const Trade::ProductId& product) {
    if (!settings.Has(product)) return nullptr;
    const ProductSettingsPtr entry = settings.Get(product);
    // The returned pointer points into the table's row, so it is good only while the table keeps
    // that row.
    if (const auto* row = dynamic_cast<const ::Ui::Offers::Database::ProductSettingsEntry*>(entry.get()))
        return &row->Id;
    return nullptr;
}

} // namespace

void ProductPreviewModel::OnOpen(const ProductPreviewData& data) {
    const OffersEntity* offer = data.Offer();
    // The offer's own product takes precedence over the id in the data.
    const Trade::ProductId product =
        offer != nullptr && offer->hasProductId() ? offer->productId().Value : data.ProductId;

    // A product without a row leaves this list empty, which also clears the items of the previous
    // product.
    std::vector<Blueprints::Ingredient> items;
    if (const ProductPtr row = _products.Get(product)) {
        items.reserve(row->Outcome().List.size());
        for (const Trade::ItemRecord& record : row->Outcome().List)
            items.push_back({Trade::TradeExtensions::ToItemId(record.Id), record.Quantity});
    }
    _presenter.Items.Value(std::move(items));

    _presenter.Name.Value(product.Value());
    _presenter.Description.Value(product.Value() + ".Description");

    // Numbers the openings so that late pictures can be told apart: if A opens as 1 and B as 2,
    // A's load resumes with 1, finds 2 and writes nothing.
    const std::uint64_t opening = ++_opening;
    // Cleared before the early return below, so a product without a picture does not keep the last
    // one's.
    _presenter.Character.Value(nullptr);
    const Trade::ProductId* settingsId = SettingsIdOf(_settings, product);
    if (settingsId == nullptr || !_references.Has(*settingsId, EProductReferenceType::Character)) return;
    const SpriteLoad& load = _references.GetSprite(*settingsId, EProductReferenceType::Character);
    if (load.IsValid() && load.IsDone()) {
        _presenter.Character.Value(SpriteOf(load));
        return;
    }
    AwaitCharacter(*settingsId, _alive, opening);
}

Platform::Tasks::Task<> ProductPreviewModel::AwaitCharacter(Trade::ProductId product, std::weak_ptr<int> alive,
                                                            std::uint64_t opening) {
    // A copy in the coroutine's own frame, as are the parameters taken by value, so they last
    // through the wait.
    const SpriteLoad load = _references.GetSprite(product, EProductReferenceType::Character);
    co_await _scheduler.Wait(load);
    // The alive test must come first: _opening belongs to the model and cannot be read once the
    // model is gone.
    if (alive.expired() || opening != _opening) co_return;
    _presenter.Character.Value(SpriteOf(load));
}

void ProductPreviewModel::OnClose() { _windows.BackWindow(); }

} // namespace TradeImplementation::Ui
