// The chapter initializers, each bound last by its chapter (and by the world map). The composition
// binds them.

#include "ai/npc/NpcDatabase.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "character/entities/buffs/BuffFactory.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "platform/di/catalog/Registration.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "progression/tutorial/initializers/ChapterTutorialInitializers.h"
#include "progression/tutorial/initializers/CityTutorialInitializer.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/elements/scene/RainPool.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"

namespace Registries {

// Adds one entry per initializer class, each under a text key that repeats the class name without
// its namespace. Keep the two in step when a class is renamed, since the compiler does not compare
// them. CityTutorialInitializer states the interface it is offered as, ITutorialInitializer, in
// its own Injection alias, so that does not appear here.
void RegisterTutorialInitializers(Composition::Registry& registry) {
    using namespace Ecs::Duderos::Tutorial;
    registry.Add<CityTutorialInitializer>("CityTutorialInitializer");
    registry.Add<HouseTutorialInitializer>("HouseTutorialInitializer");
    registry.Add<CafeTutorialInitializer>("CafeTutorialInitializer");
    registry.Add<ForestTutorialInitializer>("ForestTutorialInitializer");
    registry.Add<MapTutorialInitializer>("MapTutorialInitializer");
    // Written with its full namespace because the using directive above does not reach
    // Ecs::Tutorial::Obsolete::NewBase.
    registry.Add<Ecs::Tutorial::Obsolete::NewBase::BaseTutorialInitializer>("BaseTutorialInitializer");
}

} // namespace Registries
