// The check, bookkeeping, sound and animation states, as the gameplay scene binds them, with the

#include "commands/states/actions/AnimationStates.h"
#include "commands/states/actions/BookkeepingStates.h"
#include "commands/states/actions/CheckStates.h"
#include "commands/states/actions/SoundStates.h"
#include "creatures/sound/ActionSounds.h"
#include "creatures/sound/AgentSounds.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Fills the registry the caller passes in, one Add per type, with the class as template argument
// and its short name as the string. Nothing is kept or returned here, so the registry holds the
// whole result.
void RegisterActionStates(Composition::Registry& registry) {
    registry.Add<Ecs::Humans::States::CheckActionCostHumanState>("CheckActionCostHumanState");
    registry.Add<Ecs::Humans::States::CompleteActionHumanState>("CompleteActionHumanState");
    registry.Add<Ecs::Humans::States::LogActionHumanState>("LogActionHumanState");
    registry.Add<Ecs::Humans::States::IncrementStatisticsHumanState>("IncrementStatisticsHumanState");
    registry.Add<Ecs::Humans::States::AnalyticsHumanState>("AnalyticsHumanState");
    registry.Add<Ecs::Humans::States::CheckStationBuiltHumanState>("CheckStationBuiltHumanState");
    registry.Add<Ecs::Humans::States::CheckResourceStructureUsedHumanState>("CheckResourceStructureUsedHumanState");
    registry.Add<Ecs::Humans::States::SoundPlayHumanState>("SoundPlayHumanState");
    registry.Add<Ecs::Humans::States::SoundPlayAgentHumanState>("SoundPlayAgentHumanState");
    registry.Add<Ecs::Humans::States::CreateNoiseSourceHumanState>("CreateNoiseSourceHumanState");
    // The seven animation names differ by a word or less, and a string swapped with a neighbour's
    // would still compile. For example, AnimationLongHumanState and AnimationLongPlainHumanState
    // are separate types, so check string and type as a pair when editing.
    registry.Add<Ecs::Humans::States::AnimationHumanState>("AnimationHumanState");
    registry.Add<Ecs::Humans::States::AnimationNoPauseHumanState>("AnimationNoPauseHumanState");
    registry.Add<Ecs::Humans::States::AnimationLongHumanState>("AnimationLongHumanState");
    registry.Add<Ecs::Humans::States::AnimationLongPlainHumanState>("AnimationLongPlainHumanState");
    registry.Add<Ecs::Humans::States::PlayLongAnimationHumanState>("PlayLongAnimationHumanState");
    registry.Add<Ecs::Humans::States::PlayLoopedAnimationHumanState>("PlayLoopedAnimationHumanState");
    registry.Add<Ecs::Humans::States::WaitAnimationHumanState>("WaitAnimationHumanState");
    // The last two are sound classes from Ecs::Sound, not states. Their strings drop the
    // namespace, so a class of the same name from another namespace would end up with the same
    // string.
    registry.Add<Ecs::Sound::ActionSounds>("ActionSounds");
    registry.Add<Ecs::Sound::AgentSounds>("AgentSounds");
}

} // namespace Registries
