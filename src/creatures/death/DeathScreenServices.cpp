/*
 * Keeps the free revive as an active flag on a named shared entity, next to a shared cooldown
 * timer. Restart works the flag out from the timer, Spend clears the flag and starts the timer,
 * and IsAvailable reads the flag without looking at the timer.
 */
#include "creatures/death/DeathScreenServices.h"

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/entities/timers/Timers.h"

namespace Ui::Revive {

SharedEntity& FreeReviveManager::Entity() {
    SharedContext& shared = _shared.Context();
    SharedEntity* entity = GetEntityWithName(shared, Name);
    if (entity == nullptr) {
        entity = shared.CreateEntity();
        // The name is the lookup key: without it the next call would not find this entity and
        // would create another.
        entity->AddName(Name);
    }
    return *entity;
}

// Looks the entity up without creating it, so asking changes nothing; a missing entity means not
// available.
bool FreeReviveManager::IsAvailable() {
    const SharedEntity* entity = GetEntityWithName(_shared.Context(), Name);
    return entity != nullptr && entity->isActive();
}

void FreeReviveManager::Spend() {
    Entity().isActive(false);
    _timers.SetSharedTimer(Cooldown, CooldownSeconds);
}

// This writes the flag both ways: with the cooldown running it is set to false, even if it was
// true.
void FreeReviveManager::Restart() { Entity().isActive(!_timers.SharedTimerIsActive(Cooldown)); }

} // namespace Ui::Revive
