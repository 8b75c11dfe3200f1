#include "ecs/Shared/PlayTimeUpdateSystem.h"

#include "ecs/Shared/SharedContext.h"

namespace Ecs::Shared {

PlayTimeUpdateSystem::PlayTimeUpdateSystem(::Shared::SharedContextProvider& provider, Platform::Engine::ITime& time)
    : _context(provider.Context()), _time(time) {}

void PlayTimeUpdateSystem::Execute() { _context.ReplacePlayTime(_context.playTime().Value + _time.DeltaTime()); }

} // namespace Ecs::Shared
