#pragma once

// The systems that keep the organizer's marks and the power bar's upgrade arrow in step with the
// contexts.

#include "ecs/Items/ItemsContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Systems.h"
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
class HudOrganizersNewMarkChangedSystem final : public Ecs::AReactiveSystem<SharedEntity> {
public:
    HudOrganizersNewMarkChangedSystem(::Shared::SharedContextProvider& shared, OrganizerHudPanelPresenter& presenter);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;

private:
    OrganizerHudPanelPresenter& _presenter;
};

// The arrow lights while the player can afford a mutation or upgrade what they wear.
class UpgradeArrowActiveChangedSystem final : public Ecs::AReactiveSystem<UmpireEntity> {
public:
    UpgradeArrowActiveChangedSystem(UmpireContext& umpire, ItemsContext& items, PowerBarPanelPresenter& presenter);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    ItemsContext& _items;
    PowerBarPanelPresenter& _presenter;
};

// The same arrow when the equipped gear becomes upgradable or stops being so; once per batch, and
// only while there is a player.
class UpgradeArrowActiveOnContainersChangedSystem final : public Ecs::AReactiveSystem<ItemsEntity> {
public:
    UpgradeArrowActiveOnContainersChangedSystem(ItemsContext& items, UmpireContext& umpire,
                                                PowerBarPanelPresenter& presenter);

protected:
    bool Filter(ItemsEntity*) override { return true; }
    void React(std::vector<ItemsEntity*>& entities) override;

private:
    ItemsContext& _items;
    UmpireContext& _umpire;
    PowerBarPanelPresenter& _presenter;
};

} // namespace Ui::Hud
