/*
 * Collects umpire entities by their experience and enqueues a LevelUp message for those whose
 * value has reached their character's maximum.
 */
#include "progression/quests/deferred/handlers/IncreaseLevelEffectSystem.h"

#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"

namespace Ecs::Umpire {

IncreaseLevelEffectSystem::IncreaseLevelEffectSystem(const IncreaseLevelEffectSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Experience())), Keeps(needs) {}

void IncreaseLevelEffectSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        // Filter proves only that the character component exists, so its Reference is tested
        // before the next line reads through it.
        if (!entity->character().Reference) continue;
        // Reaching the maximum is enough: with a maximum of 100, 99 is skipped and 100 goes on.
        if (entity->experience().Value < entity->character().Reference->ExperienceMaximum) continue;
        DeferredMessageEntity* message = nullptr;
        // Refused while a cue of the type still exists, which is the single rule, not a failure.
        (void)DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
            _messages, DeferredMessage::EDeferredMessageType::LevelUp, message, true);
    }
}

} // namespace Ecs::Umpire
