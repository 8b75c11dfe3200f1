#pragma once

// The raid station panel's view model. The raid systems fire its open and fuel events; the panel,
// its model and the station window read and write the rest.

#include "combat/keys/Raids/ERaidDifficult.h"
#include "core/ids/InstanceId.h"
#include "ecs/Raid/RaidEntity.h"
#include "items/storekeeper/ItemId.h"
#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "progression/raids/RaidPanelSystems.h"
#include "ui/elements/widgets/RewardWidgets.h"
#include "ui/framework/properties/MutableProperty.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Raids {

class RaidPanelPresenter final : public IRaidPanelEvents, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<IRaidPanelEvents, Platform::Di::IDisposable>;

    Platform::Event<> OnOpen;
    Platform::Event<> OnUpdate;
    Platform::Event<> OnClose;
    Platform::Event<> OnEnter;
    Platform::Event<> OnRefill;
    Platform::Event<> OnFuel;

    // The raid station's Structure entity.
    Dudero::MutableProperty<InstanceId> StationId;
    Dudero::MutableProperty<bool> IsActive{false};
    // The selected camp is done.
    Dudero::MutableProperty<bool> IsCompleted{false};
    // The selected camp, or none.
    Dudero::MutableProperty<RaidEntity*> Selected{nullptr};
    Dudero::MutableProperty<std::int32_t> SelectedIndex{-1};
    Dudero::MutableProperty<std::int32_t> Fuel{0};
    Dudero::MutableProperty<std::int32_t> MaxFuel{0};
    // The raid queue's next change.
    Dudero::MutableProperty<double> TimeRemain{0.0};
    Dudero::MutableProperty<std::string> HostName;
    Dudero::MutableProperty<std::int32_t> EnemyPower{0};
    Dudero::MutableProperty<std::int32_t> Monsters{0};
    Dudero::MutableProperty<ERaidDifficult> Difficult{ERaidDifficult{}};
    Dudero::MutableProperty<std::int32_t> Danger{0};
    Dudero::MutableProperty<std::vector<Zelk::Storekeeper::ItemId>> Tools;
    Dudero::MutableProperty<std::vector<Dudero::RewardItem>> Rewards;
    Dudero::MutableProperty<std::int32_t> AttackPrice{0};
    Dudero::MutableProperty<std::int32_t> RefillPrice{0};
    Dudero::MutableProperty<std::int32_t> SearchPrice{0};
    Dudero::MutableProperty<bool> CanAttack{false};
    Dudero::MutableProperty<bool> RaidsOffAnalyticsSended{false};
    // The camps of the raid of the day.
    Dudero::MutableProperty<std::vector<RaidEntity*>> Elements;

    bool IsPanelActive() const override { return IsActive.Value(); }
    void FireOpen() override { OnOpen.Fire(); }
    void FireFuel() override { OnFuel.Fire(); }
    void Dispose() override;
};

} // namespace Ecs::Raids
