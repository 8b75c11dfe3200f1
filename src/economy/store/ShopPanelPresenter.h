#pragma once

// Least stand-in of the shop panel's presenter: what the other panels read and set of it. The shop
// panel completes it.

#include "economy/store/keys/EProductCategory.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/properties/MutableProperty.h"

namespace Ui::Store {

class ShopPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // True from the shop panel's show to its hide.
    Dudero::MutableProperty<bool> IsActive{false};
    // Setting it, even to the same value, moves the shop to that tab.
    Dudero::MutableProperty<Trade::EProductCategory> CurrentFilter{Trade::EProductCategory::Hot};
    // The parent of new deal buttons: the shop view's offer parent.
    Dudero::MutableProperty<Platform::Engine::SceneObject*> Container{nullptr};

    void Dispose() override {
        IsActive.Dispose();
        CurrentFilter.Dispose();
        Container.Dispose();
    }
};

} // namespace Ui::Store
