// The arena's world hooks: closed spawners and the way out of a fight (every gameplay scene), the
// grounds' triggers, the loot, the keeper and the quest guidance (the arena's own scene).

#include "platform/di/catalog/Registration.h"
#include "ui/events/ArenaHooks.h"

namespace Registries {

void RegisterArenaHooks(Composition::Registry& registry) {
    registry.Add<Ui::Arena::ClosedSpawnerSystem>("ClosedSpawnerSystem");
    registry.Add<Ui::Arena::ArenaExitProcessor>("ArenaExitProcessor");
    registry.Add<Ui::Arena::ArenaTriggerHandler>("ArenaTriggerHandler");
    registry.Add<Ui::Arena::ArenaCreateTriggersSystem>("ArenaCreateTriggersSystem");
    registry.Add<Ui::Arena::RemoveAllLootArenaSystem>("RemoveAllLootArenaSystem");
    registry.Add<Ui::Arena::EllieArenaNpcAction>("EllieArenaNpcAction");
    registry.Add<Ui::Arena::ArenaEllieRewardsAvailableSystem>("ArenaEllieRewardsAvailableSystem");
    registry.Add<Ui::Arena::ArenaAddedRemoveQuestArrowSystem>("ArenaAddedRemoveQuestArrowSystem");
}

} // namespace Registries
