#pragma once

// The product window's models: the buy area's, which chooses the panel state for the data and hands
// it the opening and the purchases, and the preview's, which fills the name, description, granted
// items and character picture.

#include "economy/store/ProductPreviewData.h"
#include "platform/di/Injection.h"
#include "platform/tasks/Task.h"

#include <memory>
#include <vector>

namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace TradeImplementation {
class IProductDatabase;
class IProductSettingsDatabase;
} // namespace TradeImplementation

namespace TradeImplementation::Ui {

class IProductPanelState;
class IProductReferencesProvider;
class ProductPanelPresenter;
class ProductPreviewPresenter;

// What ProductPanelModel keeps.
struct ProductPanelModelNeeds {
    ProductPanelPresenter& _presenter;
};

class ProductPanelModel final : private Platform::Di::Keeps<ProductPanelModelNeeds> {
public:
    // The states in binding order: the offer's first.
    ProductPanelModel(const ProductPanelModelNeeds& needs, std::vector<IProductPanelState*> states)
        : Keeps(needs), _states(std::move(states)) {}

    // The first state that accepts the data becomes current (the current one stays when none does);
    // it then opens with the data.
    void Open(const ProductPreviewData& data);
    // Both buy through the current state with the presenter's data: the loot-box button buys like
    // the price buttons.
    void OnBuy();
    void OnBuyLootBox();

    IProductPanelState* Current() const { return _current; }

private:
    std::vector<IProductPanelState*> _states;
    IProductPanelState* _current = nullptr;
};

// What ProductPreviewModel keeps.
struct ProductPreviewModelNeeds {
    ProductPreviewPresenter& _presenter;
    const IProductDatabase& _products;
    const IProductSettingsDatabase& _settings;
    const IProductReferencesProvider& _references;
    Tarvesk::Windows::IWindowOpener& _windows;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

class ProductPreviewModel final : private Platform::Di::Keeps<ProductPreviewModelNeeds> {
public:
    using Keeps::Keeps;

    void OnOpen(const ProductPreviewData& data);
    // Back one window.
    void OnClose();

private:
    // Sets the character once its load is done, unless a later opening came meanwhile.
    Platform::Tasks::Task<> AwaitCharacter(Trade::ProductId product, std::weak_ptr<int> alive, std::uint64_t opening);

    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    std::uint64_t _opening = 0;
};

} // namespace TradeImplementation::Ui
