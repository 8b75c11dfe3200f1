/*
 * Passes the gender flag of each collected skin on to the registered updaters, in the order they
 * are listed. It keeps no state, so an unchanged gender is sent again.
 */
#include "ui/hud/levelup/RefreshGenderIconSystem.h"

#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"

namespace Ui::Hud {

RefreshGenderIconSystem::RefreshGenderIconSystem(const RefreshGenderIconSystemNeeds& needs,
                                                 ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::Skin())), Keeps(needs) {}

// React reads skin() unchecked, so an entity that no longer has one must drop out here.
bool RefreshGenderIconSystem::Filter(SharedEntity* entity) { return entity->hasSkin(); }

void RefreshGenderIconSystem::React(std::vector<SharedEntity*>& entities) {
    for (SharedEntity* entity : entities) {
        const bool isFemale = entity->skin().IsFemale;
        for (IPlayerIconUpdater* updater : _updaters) updater->RefreshIcon(isFemale);
    }
}

} // namespace Ui::Hud
