#pragma once

// The tree nodes that connect trees to the creature world: a sound, and three conditions on the
// creature and its target.

#include "ai/arbolet/ConditionalAbort.h"
#include "ai/npc/trees/TreeTaskSupport.h"
#include "creatures/sound/keys/Audio/SoundId.h"

#include <memory>
#include <string>

namespace Ecs::Npc::Ai::BehaviourTrees {

using Arbolet::Core::BehaviourNode;
using Arbolet::Core::BlackboardId;

// Plays a sound, at the position of the entity under _target when _usePosition.
class PlaySoundTask final : public Arbolet::Core::Task, public SceneNode {
public:
    PlaySoundTask() = default;
    PlaySoundTask(const PlaySoundTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<PlaySoundTask>(*this); }
    Status Run() override;
    void Description(std::string& builder) const override;

    ::Audio::SoundId _soundId = ::Audio::SoundId::None();
    bool _usePosition = false;
    BlackboardId _target{OwnerKey};
};

// Whether an attack on the creature is being resolved this frame.
class IsAttackedCondition final : public Arbolet::Core::ConditionalAbort, public SceneNode {
public:
    IsAttackedCondition() = default;
    IsAttackedCondition(const IsAttackedCondition& other)
        : ConditionalAbort(other), SceneNode(other), Owner(other.Owner) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<IsAttackedCondition>(*this); }
    bool Condition() override;
    void Description(std::string& builder) const override {
        ConditionalAbort::Description(builder);
        builder += "Is Attacked";
    }

    BlackboardId Owner{OwnerKey};

private:
    // Kept from the last evaluation, held so it stays a valid entity.
    Arbolet::Core::RetainedGameEntity _agent;
};

class IsDestinationReachedCondition final : public Arbolet::Core::ConditionalAbort {
public:
    IsDestinationReachedCondition() = default;
    IsDestinationReachedCondition(const IsDestinationReachedCondition& other)
        : ConditionalAbort(other), Owner(other.Owner) {}
    std::unique_ptr<BehaviourNode> Copy() const override {
        return std::make_unique<IsDestinationReachedCondition>(*this);
    }
    bool Condition() override;
    void Description(std::string& builder) const override;

    BlackboardId Owner{OwnerKey};

private:
    // Kept from the last evaluation, held so it stays a valid entity.
    Arbolet::Core::RetainedGameEntity _agent;
};

// Whether the target stands within Radius of the creature, the radius itself included.
class IsTargetInRadiusCondition final : public Arbolet::Core::ConditionalAbort {
public:
    IsTargetInRadiusCondition() = default;
    IsTargetInRadiusCondition(const IsTargetInRadiusCondition& other)
        : ConditionalAbort(other), Owner(other.Owner), Target(other.Target), Radius(other.Radius) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<IsTargetInRadiusCondition>(*this); }
    bool Condition() override;
    void Description(std::string& builder) const override {
        ConditionalAbort::Description(builder);
        builder += "Is Target in Radius";
    }

    BlackboardId Owner{OwnerKey};
    BlackboardId Target;
    float Radius = 0.0f;
};

} // namespace Ecs::Npc::Ai::BehaviourTrees
