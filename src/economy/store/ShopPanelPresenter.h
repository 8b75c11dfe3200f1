#pragma once

// The shop panel's presenter: its tab, its section and product positions, and what the other panels
// read and set of it (the currency panel moves it to Coins while it shows).

#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/ProductId.h"
#include "platform/core/Hash.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform::Engine {
class SceneObject;
}

namespace Ui::Store {

class ShopPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    // A tab's key and whether it is a text key (true) or an icon id (false).
    using Filter = std::pair<std::string, bool>;

    // A timed deal button reported a change.
    Dudero::EventProperty<> Redraw;
    // True from the shop panel's show to its hide.
    Dudero::MutableProperty<bool> IsActive{false};
    // False until the first show finished positioning.
    Dudero::MutableProperty<bool> IsInitialized{false};
    // The index of the current tab.
    Dudero::MutableProperty<std::int32_t> Id{0};
    // The product to scroll to on the next show; None otherwise.
    Dudero::MutableProperty<Trade::ProductId> OpenedItem{Trade::ProductId::None()};
    // The tab pairs given to the filter panel, and their categories in the same order.
    Dudero::MutableProperty<std::vector<Filter>> Filters;
    Dudero::MutableProperty<std::vector<Trade::EProductCategory>> FilterIds;
    // Setting it, even to the same value, moves the shop to that tab.
    Dudero::MutableProperty<Trade::EProductCategory> CurrentFilter{Trade::EProductCategory::Hot};
    // The parent of new deal buttons.
    Dudero::MutableProperty<Platform::Engine::SceneObject*> Container{nullptr};
    // The section that scrolling by hand last reached.
    Dudero::MutableProperty<Trade::EProductCategory> CurrentScrollPosition{Trade::EProductCategory::None};
    // True while a tab scroll animates.
    Dudero::MutableProperty<bool> IsAutoScrolling{false};
    // Normalized vertical positions (1 the top) of each section's start and of each drawn product.
    // Cleared and refilled at each show, keeping their room.
    std::unordered_map<Trade::EProductCategory, float> ScrollPositions;
    std::unordered_map<Trade::ProductId, float, Platform::Hash<Trade::ProductId>> ItemsPosition;

    void Dispose() override {
        Redraw.Dispose();
        IsActive.Dispose();
        IsInitialized.Dispose();
        Id.Dispose();
        OpenedItem.Dispose();
        Filters.Dispose();
        FilterIds.Dispose();
        CurrentFilter.Dispose();
        Container.Dispose();
        CurrentScrollPosition.Dispose();
        IsAutoScrolling.Dispose();
        ScrollPositions.clear();
        ItemsPosition.clear();
    }
};

} // namespace Ui::Store
