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

// What HudOrganizersNewMarkChangedSystem keeps.
struct HudOrganizersNewMarkChangedSystemNeeds {
    OrganizerHudPanelPresenter& _presenter;
};

// The Shared marks into the organizer, on every change: SetHudMark replaces them after each one.
class HudOrganizersNewMarkChangedSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                                private Platform::Di::Keeps<HudOrganizersNewMarkChangedSystemNeeds> {
public:
    HudOrganizersNewMarkChangedSystem(const HudOrganizersNewMarkChangedSystemNeeds& needs,
                                      ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

// What UpgradeArrowActiveChangedSystem keeps.
struct UpgradeArrowActiveChangedSystemNeeds {
    ItemsContext& _items;
    PowerBarPanelPresenter& _presenter;
};

// The arrow lights while the player can afford a mutation or upgrade what they wear.
class UpgradeArrowActiveChangedSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                              private Platform::Di::Keeps<UpgradeArrowActiveChangedSystemNeeds> {
public:
    UpgradeArrowActiveChangedSystem(const UpgradeArrowActiveChangedSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What UpgradeArrowActiveOnContainersChangedSystem keeps.
struct UpgradeArrowActiveOnContainersChangedSystemNeeds {
    ItemsContext& _items;
    UmpireContext& _umpire;
    PowerBarPanelPresenter& _presenter;
};

// The same arrow when the equipped gear becomes upgradable or stops being so; once per batch, and
// only while there is a player.
class UpgradeArrowActiveOnContainersChangedSystem final
    : public Ecs::AReactiveSystem<ItemsEntity>,
      private Platform::Di::Keeps<UpgradeArrowActiveOnContainersChangedSystemNeeds> {
public:
    explicit UpgradeArrowActiveOnContainersChangedSystem(const UpgradeArrowActiveOnContainersChangedSystemNeeds& needs);

protected:
    bool Filter(ItemsEntity*) override { return true; }
    void React(std::vector<ItemsEntity*>& entities) override;
};

} // namespace Ui::Hud
