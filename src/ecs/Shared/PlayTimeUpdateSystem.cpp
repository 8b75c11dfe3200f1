#include "ecs/Shared/PlayTimeUpdateSystem.h"

#include "ecs/Shared/SharedContext.h"

namespace Ecs::Shared {

PlayTimeUpdateSystem::PlayTimeUpdateSystem(const PlayTimeUpdateSystemNeeds& needs)
    : Keeps(needs), _context(needs._provider.Context()) {}

// The play time exists once the save's load step has set it; before that there is nothing to count.
void PlayTimeUpdateSystem::Execute() {
    if (!_context.hasPlayTime()) return;
    _context.ReplacePlayTime(_context.playTime().Value + _time.DeltaTime());
}

} // namespace Ecs::Shared
