#include "ecs/Shared/PlayTimeUpdateSystem.h"

#include "ecs/Shared/SharedContext.h"

namespace Ecs::Shared {

PlayTimeUpdateSystem::PlayTimeUpdateSystem(const PlayTimeUpdateSystemNeeds& needs)
    : Keeps(needs), _context(needs._provider.Context()) {}

// The play time exists once the save's load step has set it; before that there is nothing to count.
void PlayTimeUpdateSystem::Execute() {
    if (!_context.hasPlayTime()) return;
    const float stored = _context.playTime().Value;
    if (!_counting || stored != _written) _total = stored;
    _counting = true;
    _total += _time.DeltaTime();
    _written = static_cast<float>(_total);
    _context.ReplacePlayTime(_written);
}

} // namespace Ecs::Shared
