#include "ui/hud/organizer/OrganizerSystems.h"

#include "ecs/ContextProviders.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Items/ItemsMatcher.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "platform/ecs/Collector.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"
#include "ui/hud/panels/PowerBarPanel.h"

namespace Ui::Hud {

using Platform::Ecs::GroupEvent;

HudOrganizersNewMarkChangedSystem::HudOrganizersNewMarkChangedSystem(::Shared::SharedContextProvider& shared,
                                                                     OrganizerHudPanelPresenter& presenter)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::HudMarks())), _presenter(presenter) {}

bool HudOrganizersNewMarkChangedSystem::Filter(SharedEntity* entity) { return entity->hasHudMarks(); }

void HudOrganizersNewMarkChangedSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) _presenter.Marks.Value(entity->hudMarks().HashSet);
}

UpgradeArrowActiveChangedSystem::UpgradeArrowActiveChangedSystem(UmpireContext& umpire, ItemsContext& items,
                                                                 PowerBarPanelPresenter& presenter)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::EnoughCoinsForMutations(), GroupEvent::AddedOrRemoved)),
      _items(items), _presenter(presenter) {}

bool UpgradeArrowActiveChangedSystem::Filter(UmpireEntity* entity) { return entity->isPlayer(); }

void UpgradeArrowActiveChangedSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* player : entities)
        _presenter.UpgradeArrowActive.Value(player->isEnoughCoinsForMutations() || _items.isCanUpgradeEquipped());
}

UpgradeArrowActiveOnContainersChangedSystem::UpgradeArrowActiveOnContainersChangedSystem(
    ItemsContext& items, UmpireContext& umpire, PowerBarPanelPresenter& presenter)
    : AReactiveSystem(items.CreateCollector(ItemsMatcher::CanUpgradeEquipped(), GroupEvent::AddedOrRemoved)),
      _items(items), _umpire(umpire), _presenter(presenter) {}

void UpgradeArrowActiveOnContainersChangedSystem::React(std::vector<ItemsEntity*>&) {
    UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr) return;
    _presenter.UpgradeArrowActive.Value(player->isEnoughCoinsForMutations() || _items.isCanUpgradeEquipped());
}

} // namespace Ui::Hud
