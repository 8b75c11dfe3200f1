/*
 * Runs one sound task and three yes-or-no conditions against live game entities. Each method first
 * turns a blackboard key into an entity, or takes a context from the scene, and answers Failure or
 * false when either is null. The conditions on attack and destination also keep the resolved agent
 * between evaluations, which lets the destination description print its state without a new
 * lookup.
 */
#include "ai/npc/trees/NpcTasks.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Sound/SoundContext.h"
#include "platform/ecs/EntityIndex.h"

namespace Ecs::Npc::Ai::BehaviourTrees {

PlaySoundTask::Status PlaySoundTask::Run() {
    if (_soundId == ::Audio::SoundId::None()) return Status::Failure;
    // A task with no scene attached passes null to Need here instead of dereferencing _scene.
    SoundContext* sounds = Need(_scene != nullptr ? _scene->Sound : nullptr, *this, "PlaySoundTask", "Sound context");
    if (sounds == nullptr) return Status::Failure;
    if (_usePosition) {
        // Resolved only for positioned sounds, so an unresolvable _target cannot fail a sound that
        // has no position.
        GameEntity* target = RequireEntity(*this, "PlaySoundTask", _target);
        if (target == nullptr) return Status::Failure;
        Sound::SoundContextExtensions::Play(*sounds, _soundId, Sound::ESoundType::Sound, target->position().Vector,
                                            0.0f);
    } else {
        Sound::SoundContextExtensions::Play(*sounds, _soundId, Sound::ESoundType::Sound, 0.0f);
    }
    // Success comes in the same run that starts the sound; nothing here waits for it to end.
    return Status::Success;
}

void PlaySoundTask::Description(std::string& builder) const {
    builder += "Проигрывает звук с ID: '" + _soundId.Value() + "'\n";
    builder += "_usePosition - присваиваем ли звуку позицию\n";
    builder += "_target - GameEntity с позицией (Owner, Target)";
}

bool IsAttackedCondition::Condition() {
    GameEntity* agent = RequireEntity(*this, "IsAttackedCondition", Owner);
    if (_agent.Get() != agent) _agent = Arbolet::Core::RetainedGameEntity(agent);
    AttackContext* attacks =
        Need(_scene != nullptr ? _scene->Attack : nullptr, *this, "IsAttackedCondition", "Attack context");
    if (agent == nullptr || attacks == nullptr) return false;
    return !GetEntitiesWithTarget(*attacks, agent->id().Value).Empty();
}

bool IsDestinationReachedCondition::Condition() {
    GameEntity* agent = RequireEntity(*this, "IsDestinationReachedCondition", Owner);
    // Replaced only when the entity differs. A null agent also replaces the old one, so
    // Description stops printing a state.
    if (_agent.Get() != agent) _agent = Arbolet::Core::RetainedGameEntity(agent);
    return agent != nullptr && agent->isDestinationReached();
}

void IsDestinationReachedCondition::Description(std::string& builder) const {
    ConditionalAbort::Description(builder);
    if (const GameEntity* agent = _agent.Get())
        builder += std::string("IsDestinationReached: ") + BoolText(agent->isDestinationReached());
}

bool IsTargetInRadiusCondition::Condition() {
    GameEntity* agent = RequireEntity(*this, "IsTargetInRadiusCondition", Owner);
    GameEntity* target = RequireEntity(*this, "IsTargetInRadiusCondition", Target);
    if (agent == nullptr || target == nullptr) return false;
    // Comparing squares avoids a square root: at distance 2 with Radius 3, 4 <= 9 holds.
    return (agent->position().Vector - target->position().Vector).SqrMagnitude() <= Radius * Radius;
}

} // namespace Ecs::Npc::Ai::BehaviourTrees
