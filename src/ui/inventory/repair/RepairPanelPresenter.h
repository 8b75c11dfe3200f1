#pragma once

#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"

#include <string>

namespace Ui::Repair {

// The repair window's values: what is selected, the kit in use and the panel's name, with the
// window's three events. Every set tells its listeners, also of the value already held. The
// tutorial's scenarios read Selected.
class RepairPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<> OnRepair;
    Dudero::EventProperty<> OnClose;
    Dudero::EventProperty<> OnRefresh;
    Dudero::MutableProperty<bool> IsActive;
    Dudero::MutableProperty<Zelk::Storekeeper::ItemInstanceId> Selected{Zelk::Storekeeper::ItemInstanceId::None()};
    Dudero::MutableProperty<std::string> PanelName;
    Dudero::MutableProperty<Zelk::Storekeeper::ItemId> RepairKit;

    void Dispose() override {
        OnRepair.Dispose();
        OnClose.Dispose();
        OnRefresh.Dispose();
        IsActive.Dispose();
        Selected.Dispose();
        PanelName.Dispose();
        RepairKit.Dispose();
    }
};

} // namespace Ui::Repair
