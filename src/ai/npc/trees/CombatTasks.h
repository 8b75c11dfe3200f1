/*
 * Declares the leaf tasks and conditions that a creature's tree is assembled from. Their settings
 * are public members, many of them blackboard keys, and Copy clones a node through its copy
 * constructor. Where that constructor is written out, it names what a copy takes over, and the
 * rest starts from its default; where it is defaulted, the copy gets every member. Tasks that are
 * also ITreeDependent receive their services through Inject, which their copy constructors leave
 * out, so each copy needs an Inject of its own.
 */
#pragma once

// The tree nodes with which a creature strikes, shoots, marks danger, makes noise, plays and waits
// for animations, waits, measures, puts its state on cooldown and tests values.

#include "ai/arbolet/ConditionalAbort.h"
#include "ai/fsm/keys/EFsmState.h"
#include "ai/npc/trees/ITreeDependent.h"
#include "ai/npc/trees/TreeTaskSupport.h"
#include "combat/keys/ProjectileId.h"
#include "creatures/keys/ViewReferences.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Ecs::Npc::Ai::BehaviourTrees {

using Arbolet::Core::BehaviourNode;
using Arbolet::Core::BlackboardId;

// Orders an attack on the target as one command of a new batch and waits for it to end; a companion
// the attacker is fighting near the player, or one already down, is left for the player.
class AttackTask final : public Arbolet::Core::Task, public SceneNode, public ITreeDependent {
public:
    static constexpr float NoHealth = 0.01f;

    AttackTask() = default;
    // The copy takes the two keys only. The running flag and the command id stay at their
    // defaults, so a node copied during an attack starts idle and does not follow the command its
    // source ordered.
    AttackTask(const AttackTask& other) : Task(other), SceneNode(other), Owner(other.Owner), Target(other.Target) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<AttackTask>(*this); }
    void Inject(const BehaviourTreeDependencies& dependencies) override { _values.Inject(dependencies); }
    Status Run() override;
    void Description(std::string& builder) const override { builder += "Attack someone"; }

    // Whether the player is attacked in place of the target.
    bool IsPlayerTargetedInsteadOfPet(const GameEntity& agent, const GameEntity& target) const;

    BlackboardId Owner{OwnerKey};
    BlackboardId Target;

    ::InstanceId CommandId() const { return _commandId; }

private:
    // Clears the flag and the id together, so the two cannot disagree: once an attack is
    // forgotten, CommandId() gives None again and not the id of an attack that is over.
    void Forget() {
        _isRunning = false;
        _commandId = ::InstanceId::None();
    }

    TreeDependencies _values;
    // Lives in the node and not in a local of Run, because an attack outlasts a single call: a
    // later call has to tell an attack already ordered from one still to be ordered.
    bool _isRunning = false;
    ::InstanceId _commandId = ::InstanceId::None();
};

// Every member declared here is a setting, which is why the defaulted copy is enough. A member
// added later to hold progress between runs would be copied as well, and would then call for a
// constructor written out as in AttackTask.
class SpawnProjectileTask final : public Arbolet::Core::Task, public SceneNode {
public:
    SpawnProjectileTask() = default;
    SpawnProjectileTask(const SpawnProjectileTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<SpawnProjectileTask>(*this); }
    Status Run() override;
    void Description(std::string& builder) const override;

    Combat::ProjectileId Projectile;
    Platform::Vector3 Offset;
    bool HasTarget = false;
    // Unlike Owner in the tasks that have one, this key has no initial value here, so the tree has
    // to supply it when the projectile is to have a target.
    BlackboardId Target;
    bool IgnoreSelf = false;
    bool IsMovementPrecalculated = false;
    BlackboardId PrecalculatedVelocity;
    BlackboardId TargetPosition;
};

// Works out a thrown or launched projectile's velocity, landing point and flight time and stores them.
class PrecalculateProjectileMovementTask final : public Arbolet::Core::Task, public SceneNode, public ITreeDependent {
public:
    PrecalculateProjectileMovementTask() = default;
    PrecalculateProjectileMovementTask(const PrecalculateProjectileMovementTask& other)
        : Task(other), SceneNode(other), Projectile(other.Projectile), Offset(other.Offset), Target(other.Target),
          PositionId(other.PositionId), VelocityId(other.VelocityId), DurationId(other.DurationId) {}
    std::unique_ptr<BehaviourNode> Copy() const override {
        return std::make_unique<PrecalculateProjectileMovementTask>(*this);
    }
    void Inject(const BehaviourTreeDependencies& dependencies) override { _values.Inject(dependencies); }
    Status Run() override;
    void Description(std::string& builder) const override;

    Combat::ProjectileId Projectile;
    Platform::Vector3 Offset;
    BlackboardId Target;
    // These three keys are where results go, while Target above is an input. Nodes that use the
    // results have to run after this one and be given the same keys.
    BlackboardId PositionId;
    BlackboardId VelocityId;
    BlackboardId DurationId;
    // The frame rate a throw is stepped at when the scene has no application to ask.
    int FallbackFrameRate = 30;

private:
    // Filled by Inject before the node runs. It is a private member and no setting, so a tree
    // cannot configure it.
    TreeDependencies _values;
};

class SpawnCountdownTask final : public Arbolet::Core::Task, public SceneNode, public ITreeDependent {
public:
    SpawnCountdownTask() = default;
    // Lists the ten settings one by one and leaves out the injected services. A setting added to
    // the class has to be added here as well, or copies would fall back to its default value.
    SpawnCountdownTask(const SpawnCountdownTask& other)
        : Task(other), SceneNode(other), PrefabName(other.PrefabName),
          UseDurationFromBlackboard(other.UseDurationFromBlackboard), Duration(other.Duration),
          DurationId(other.DurationId), Offset(other.Offset), Radius(other.Radius), IsCone(other.IsCone),
          ConeAngle(other.ConeAngle), IsInTargetPosition(other.IsInTargetPosition),
          TargetPosition(other.TargetPosition) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<SpawnCountdownTask>(*this); }
    void Inject(const BehaviourTreeDependencies& dependencies) override { _values.Inject(dependencies); }
    Status Run() override;
    void Description(std::string& builder) const override;

    std::string PrefabName;
    bool UseDurationFromBlackboard = false;
    // Duration and Radius both start at 1, so a node whose tree sets neither still has a length
    // and a size above zero.
    float Duration = 1.0f;
    BlackboardId DurationId;
    Platform::Vector3 Offset;
    float Radius = 1.0f;
    bool IsCone = false;
    float ConeAngle = 0.0f;
    bool IsInTargetPosition = false;
    BlackboardId TargetPosition;

private:
    TreeDependencies _values;
};

class CreateNoiseSourceTask final : public Arbolet::Core::Task, public SceneNode {
public:
    CreateNoiseSourceTask() = default;
    CreateNoiseSourceTask(const CreateNoiseSourceTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<CreateNoiseSourceTask>(*this); }
    Status Run() override;
    void Description(std::string& builder) const override;

    // Starts at OwnerKey, so a tree sets this only when the entity is stored under another key.
    BlackboardId Owner{OwnerKey};
    float Radius = 1.0f;
    float Loudness = 1.0f;
    float Lifetime = 1.0f;
};

// A bullet from two metres above the owner at the target.
class CreatePrefabTask final : public Arbolet::Core::Task, public SceneNode {
public:
    static constexpr float Height = 2.0f;

    CreatePrefabTask() = default;
    CreatePrefabTask(const CreatePrefabTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<CreatePrefabTask>(*this); }
    Status Run() override;

    BlackboardId Target;
};

// Plays a clip on the owner as its "Roar"; with AwaitComplete it waits for the clip's end under a
// pause of the clip's length.
class PlayAnimationTask final : public Arbolet::Core::Task, public SceneNode {
public:
    static constexpr const char* ClipName = "Roar";

    PlayAnimationTask() = default;
    // Leaves _pause empty in the copy. A copy that carried its source's pause could, on its own
    // exit, end a pause it never set.
    PlayAnimationTask(const PlayAnimationTask& other)
        : Task(other), SceneNode(other), Target(other.Target), AwaitComplete(other.AwaitComplete) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<PlayAnimationTask>(*this); }
    void OnEnter() override;
    Status Run() override;
    void OnExit() override;
    void Description(std::string& builder) const override {
        // In English: "Playing the animation; 'AwaitComplete' - whether we wait for the animation
        // to end completely".
        builder += "Проигрываем анимацию\n'AwaitComplete' - ждем ли полного окончания анимации";
    }

    Games::AnimationClipRef Target;
    // On unless a tree turns it off, so by default the node holds up what follows it until the
    // clip is over.
    bool AwaitComplete = true;

private:
    // The pause this node set, so its exit leaves a later one alone.
    std::optional<std::pair<float, float>> _pause;
};

// The class has no field of its own for whether the trigger has fired; Name is all it declares.
// That is why the defaulted copy carries over nothing about a wait in progress.
class WaitForAnimationEventTask final : public Arbolet::Core::Task, public SceneNode {
public:
    WaitForAnimationEventTask() = default;
    WaitForAnimationEventTask(const WaitForAnimationEventTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<WaitForAnimationEventTask>(*this); }
    void OnEnter() override;
    Status Run() override;
    void OnExit() override;
    void Description(std::string& builder) const override {
        // In English: "Waiting for the animation trigger '...' to fire", with Name between the
        // quotes.
        builder += "Ожидание срабатывания\nтриггера анимации '" + Name + "'";
    }

    std::string Name;
};

// Has no SceneNode base, unlike most tasks here, since counting frames needs neither an owner nor
// a scene.
class WaitFramesTask final : public Arbolet::Core::Task {
public:
    WaitFramesTask() = default;
    // Takes the number of frames to wait but not _totalFrameCount, which belongs to one wait of
    // one node. The copy's count starts at 0 and its own OnEnter begins its wait.
    WaitFramesTask(const WaitFramesTask& other) : Task(other), FramesCount(other.FramesCount) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<WaitFramesTask>(*this); }
    void OnEnter() override;
    Status Run() override;
    void Description(std::string& builder) const override {
        // With FramesCount at 5 this adds "Ожидаем '5' кадров", which is "Waiting '5' frames".
        builder += "Ожидаем '" + std::to_string(FramesCount) + "' кадров";
    }

    std::int32_t FramesCount = 0;

private:
    // At 64 bits it can hold totals above 2,147,483,647, the point at which a count as wide as
    // FramesCount would overflow.
    std::int64_t _totalFrameCount = 0;
};

class ChronometerTask final : public Arbolet::Core::Task {
public:
    ChronometerTask() = default;
    ChronometerTask(const ChronometerTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<ChronometerTask>(*this); }
    Status Run() override;
    void Description(std::string& builder) const override;

    std::string _id;
    // The four switches are separate and all start off. Nothing in the class keeps a tree from
    // turning on several at once, so they must not be read as one choice out of four.
    bool _start = false;
    bool _stop = false;
    bool _report = false;
    bool _clear = false;
};

class AddStateCooldownTask final : public Arbolet::Core::Task, public SceneNode {
public:
    AddStateCooldownTask() = default;
    AddStateCooldownTask(const AddStateCooldownTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<AddStateCooldownTask>(*this); }
    Status Run() override;
    void Description(std::string& builder) const override;

    float Cooldown = 0.0f;
};

class GetWarinessTask final : public Arbolet::Core::Task, public SceneNode {
public:
    GetWarinessTask() = default;
    // Being defaulted, this also copies _wariness, so Wariness() on a new copy returns what its
    // source last held; on a node built from scratch it returns 0.
    GetWarinessTask(const GetWarinessTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<GetWarinessTask>(*this); }
    Status Run() override;
    void Description(std::string& builder) const override;

    BlackboardId Owner{OwnerKey};
    BlackboardId Variable;

    float Wariness() const { return _wariness; }

private:
    float _wariness = 0.0f;
};

class CompareFloatsCondition final : public Arbolet::Core::ConditionalAbort {
public:
    CompareFloatsCondition() = default;
    // Takes both keys, the kind of comparison and the inversion, so a copy tests the same thing as
    // its source once the base class has copied its own part.
    CompareFloatsCondition(const CompareFloatsCondition& other)
        : ConditionalAbort(other), A(other.A), B(other.B), ConditionType(other.ConditionType), Inverse(other.Inverse) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<CompareFloatsCondition>(*this); }
    bool Condition() override;
    void Description(std::string& builder) const override;

    BlackboardId A;
    BlackboardId B;
    // A tree that wants an ordering, such as less or greater, has to set this itself: left alone,
    // the node tests for equality, and Inverse left at false does not turn the answer round.
    Fsm::ECondition ConditionType = Fsm::ECondition::Equal;
    bool Inverse = false;
};

class HasComponentCondition final : public Arbolet::Core::ConditionalAbort {
public:
    HasComponentCondition() = default;
    // ComponentIndex is copied along with the name it was found from. A copy made after loading is
    // ready to use without a second lookup, but changing ComponentName on it later would leave the
    // index pointing at the earlier component.
    HasComponentCondition(const HasComponentCondition& other)
        : ConditionalAbort(other), Owner(other.Owner), ComponentName(other.ComponentName), Invert(other.Invert),
          ComponentIndex(other.ComponentIndex) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<HasComponentCondition>(*this); }
    bool Condition() override;
    void Description(std::string& builder) const override;

    BlackboardId Owner{OwnerKey};
    std::string ComponentName;
    bool Invert = false;
    // The name's index among the Game context's components, found when the tree loads.
    int ComponentIndex = -1;
};

// The index of a Game context component's name; none for a name that is no Game component.
std::optional<int> GameComponentIndex(std::string_view name);

} // namespace Ecs::Npc::Ai::BehaviourTrees
