#pragma once

#include "core/ids/InstanceId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/MutableProperty.h"
#include "world/stations/craft/ECanProduce.h"

namespace Stations::Ui {

// The upgrade screen's state that the situational tutorials read: whether it shows, the station it
// shows and the craft check of the station's upgrade.
class UpgradeStationPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<bool> IsActive{false};
    Dudero::MutableProperty<InstanceId> StationId{InstanceId::None()};
    Dudero::MutableProperty<::Blueprints::ECanProduce> CanCraft{::Blueprints::ECanProduce::Success};

    void Dispose() override {
        IsActive.Dispose();
        StationId.Dispose();
        CanCraft.Dispose();
    }
};

} // namespace Stations::Ui
