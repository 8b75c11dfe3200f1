#pragma once

// The systems that keep the organizer's marks and the power bar's upgrade arrow in step with the
// contexts.

#include "ecs/Items/ItemsContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Shared {
class SharedContextProvider;
}

namespace Ui::Hud {

class OrganizerHudPanelPresenter;
class PowerBarPanelPresenter;

// The Shared marks into the organizer, on every change: SetHudMark replaces them after each one.
class HudOrganizersNewMarkChangedSystem final : public Platform::Ecs::ReactiveSystem<SharedEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

    HudOrganizersNewMarkChangedSystem(::Shared::SharedContextProvider& shared, OrganizerHudPanelPresenter& presenter);

    using ReactiveSystem::Execute;

protected:
    bool Filter(SharedEntity* entity) override;
    void Execute(std::vector<SharedEntity*>& entities) override;

private:
    OrganizerHudPanelPresenter& _presenter;
};

// The arrow lights while the player can afford a mutation or upgrade what they wear.
class UpgradeArrowActiveChangedSystem final : public Platform::Ecs::ReactiveSystem<UmpireEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

    UpgradeArrowActiveChangedSystem(UmpireContext& umpire, ItemsContext& items, PowerBarPanelPresenter& presenter);

    using ReactiveSystem::Execute;

protected:
    bool Filter(UmpireEntity* entity) override;
    void Execute(std::vector<UmpireEntity*>& entities) override;

private:
    ItemsContext& _items;
    PowerBarPanelPresenter& _presenter;
};

// The same arrow when the equipped gear becomes upgradable or stops being so; once per batch, and
// only while there is a player.
class UpgradeArrowActiveOnContainersChangedSystem final : public Platform::Ecs::ReactiveSystem<ItemsEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

    UpgradeArrowActiveOnContainersChangedSystem(ItemsContext& items, UmpireContext& umpire,
                                                PowerBarPanelPresenter& presenter);

    using ReactiveSystem::Execute;

protected:
    bool Filter(ItemsEntity*) override { return true; }
    void Execute(std::vector<ItemsEntity*>& entities) override;

private:
    ItemsContext& _items;
    UmpireContext& _umpire;
    PowerBarPanelPresenter& _presenter;
};

} // namespace Ui::Hud
