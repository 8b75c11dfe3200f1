/*
 * Copies changes in the Shared, Umpire and Items contexts into the presenters of the organizer and
 * the power bar. Each constructor hands its base a collector that names the component to watch,
 * and React writes the result to a presenter property. The two arrow systems write the same
 * property from the same condition, so it does not matter which of them runs last.
 */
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

HudOrganizersNewMarkChangedSystem::HudOrganizersNewMarkChangedSystem(
    const HudOrganizersNewMarkChangedSystemNeeds& needs, ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::HudMarks())), Keeps(needs) {}

// The component may be gone again by the time the batch is handled, and React reads it without
// checking.
bool HudOrganizersNewMarkChangedSystem::Filter(SharedEntity* entity) { return entity->hasHudMarks(); }

void HudOrganizersNewMarkChangedSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) _presenter.Marks.Value(entity->hudMarks().HashSet);
}

// Watches removal as well as addition, so the arrow can also go out when the coins no longer
// suffice.
UpgradeArrowActiveChangedSystem::UpgradeArrowActiveChangedSystem(const UpgradeArrowActiveChangedSystemNeeds& needs,
                                                                 UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::EnoughCoinsForMutations(), GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

bool UpgradeArrowActiveChangedSystem::Filter(UmpireEntity* entity) { return entity->isPlayer(); }

void UpgradeArrowActiveChangedSystem::React(std::vector<UmpireEntity*>& entities) {
    // Either reason is enough: with too few coins but upgradable gear the result is true, and it
    // turns false only when both are false.
    for (UmpireEntity* player : entities)
        _presenter.UpgradeArrowActive.Value(player->isEnoughCoinsForMutations() || _items.isCanUpgradeEquipped());
}

// The collector is made from the needs parameter, because the AReactiveSystem base is built before
// Keeps and the kept _items does not exist yet.
UpgradeArrowActiveOnContainersChangedSystem::UpgradeArrowActiveOnContainersChangedSystem(
    const UpgradeArrowActiveOnContainersChangedSystemNeeds& needs)
    : AReactiveSystem(needs._items.CreateCollector(ItemsMatcher::CanUpgradeEquipped(), GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// The collected entities are ignored, as both conditions are read from the contexts: a batch of
// three gives one write. Without a player the arrow keeps its last value.
void UpgradeArrowActiveOnContainersChangedSystem::React(std::vector<ItemsEntity*>&) {
    UmpireEntity* player = _umpire.playerEntity();
    if (player == nullptr) return;
    _presenter.UpgradeArrowActive.Value(player->isEnoughCoinsForMutations() || _items.isCanUpgradeEquipped());
}

} // namespace Ui::Hud
