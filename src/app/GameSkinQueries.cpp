// The scripted player's look at the player's look as the Shared context keeps it.

#include "app/GameQueries.h"

#include "app/script/ScriptGame.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/di/Container.h"

namespace Ecs::Bootstrap {

Platform::Result<std::int32_t> GameQueries::SkinHair() const {
    Platform::Di::Container* project = _game.Project();
    if (project == nullptr) return Platform::Fail("no project started to read the player's look in");
    const SharedEntity* player = project->Resolve<SharedContext>().playerEntity();
    if (player == nullptr || !player->hasSkin()) return Platform::Fail("the player has no look");
    return player->skin().Hair;
}

} // namespace Ecs::Bootstrap
