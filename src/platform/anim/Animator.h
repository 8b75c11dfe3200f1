#pragma once

#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Assert.h"
#include "platform/engine/BehaviourCache.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Anim {

class AnimationClock;
class Animator;

enum class EAnimatorParameterType : std::uint8_t { Float, Int, Bool, Trigger };

// A parameter the animator's controller declares, with the value it starts at.
struct AnimatorParameter {
    std::string name;
    EAnimatorParameterType type = EAnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    std::int32_t defaultInt = 0;
    bool defaultBool = false;
};

// A parameter by name or by the id of its name (Animator::StringToHash).
struct AnimatorParameterKey {
    AnimatorParameterKey(std::int32_t parameterId) : id(parameterId) {}
    AnimatorParameterKey(std::string_view parameterName);
    AnimatorParameterKey(const char* parameterName) : AnimatorParameterKey(std::string_view(parameterName)) {}
    AnimatorParameterKey(const std::string& parameterName) : AnimatorParameterKey(std::string_view(parameterName)) {}

    std::int32_t id = 0;
    std::string_view name; // empty when given by id
};

// What a layer of the animator plays: its state by full path ("Base Layer.Exit"), how far through
// it is (1 is one full play) and whether a transition runs.
struct AnimatorStateInfo {
    std::string fullPath;
    float normalizedTime = 0.0f;

    bool IsName(std::string_view name) const { return fullPath == name; }
};

enum class EAvatarIkGoal : std::uint8_t { LeftFoot, RightFoot, LeftHand, RightHand };

// A behaviour on the animator's object told on every IK pass.
class IAnimatorIkReceiver {
public:
    virtual void OnAnimatorIk(Animator& animator, int layerIndex) = 0;

protected:
    ~IAnimatorIkReceiver() = default;
};

// The engine animator, headless: named parameters (float, int, bool, trigger) read by content and
// overlays, and an IK pass after each animation update whose goals are recorded. Parameters are
// found by name or by the id StringToHash gives; an unknown one is logged and reads as its type's
// default. A disabled animator runs no IK pass. Clip events named PivotEvent on its object's
// animation player set its pivot weight from their parameter and their clip's share of the blend,
// in place of a measured pose.
class Animator : public Engine::ABehaviour, public IAnimationEventReceiver {
public:
    static constexpr std::string_view PivotEvent = "Pivot";

    // A pivot event's weight: a plain number from 0 to 1, or none.
    static std::optional<float> PivotOf(std::string_view parameter);

    Animator(AnimationClock& clock, std::vector<AnimatorParameter> parameters);
    ~Animator() override;
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    // The id of a parameter name (FNV-1a of its bytes).
    static std::int32_t StringToHash(std::string_view name);

    bool IsEnabled() const { return _enabled; }
    void IsEnabled(bool enabled) { _enabled = enabled; }

    bool HasParameter(std::string_view name) const { return Find(StringToHash(name)) != nullptr; }
    float GetFloat(AnimatorParameterKey key) const;
    void SetFloat(AnimatorParameterKey key, float value);
    std::int32_t GetInteger(AnimatorParameterKey key) const;
    void SetInteger(AnimatorParameterKey key, std::int32_t value);
    bool GetBool(AnimatorParameterKey key) const;
    void SetBool(AnimatorParameterKey key, bool value);
    // A trigger stays set until reset (nothing here consumes it).
    bool GetTrigger(AnimatorParameterKey key) const;
    void SetTrigger(AnimatorParameterKey key);
    void ResetTrigger(AnimatorParameterKey key);

    // Headless, no state machine runs: content and tests say what a layer plays. A layer never
    // set plays nothing (an empty path at time 0) and runs no transition.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;
    void SetCurrentState(int layerIndex, std::string fullPath, float normalizedTime, bool inTransition = false);

    // Which foot carries the body: 0 the left, 1 the right. Set by the clips' pivot events or tests.
    float PivotWeight() const { return _pivotWeight; }
    void PivotWeight(float value);

    // Takes the pivot events (a disabled animator too, as the pose still moves), each pulled towards
    // the middle by how little its clip weighs in the blend; other events are not its.
    bool OnAnimationEvent(std::string_view functionName, std::string_view parameter) override;

    // The goals of the IK pass; weights are clamped to 0..1.
    const Vector3& GetIkPosition(EAvatarIkGoal goal) const { return GoalOf(goal).position; }
    void SetIkPosition(EAvatarIkGoal goal, const Vector3& position) { GoalOf(goal).position = position; }
    const Quaternion& GetIkRotation(EAvatarIkGoal goal) const { return GoalOf(goal).rotation; }
    void SetIkRotation(EAvatarIkGoal goal, const Quaternion& rotation) { GoalOf(goal).rotation = rotation; }
    float GetIkPositionWeight(EAvatarIkGoal goal) const { return GoalOf(goal).positionWeight; }
    void SetIkPositionWeight(EAvatarIkGoal goal, float weight);
    float GetIkRotationWeight(EAvatarIkGoal goal) const { return GoalOf(goal).rotationWeight; }
    void SetIkRotationWeight(EAvatarIkGoal goal, float weight);

    // Tells every IK receiver on the object (layer 0); the clock calls it after the players' update.
    void RunIkPass();

protected:
    void OnDestroy() override;

private:
    friend class AnimationClock;

    struct Parameter {
        std::string name;
        std::int32_t id = 0;
        EAnimatorParameterType type = EAnimatorParameterType::Float;
        float floatValue = 0.0f;
        std::int32_t intValue = 0;
        bool boolValue = false;
    };
    struct Goal {
        Vector3 position;
        Quaternion rotation;
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };

    const Parameter* Find(std::int32_t id) const;
    // The parameter of that key and type, or null after logging why not.
    const Parameter* Checked(const AnimatorParameterKey& key, EAnimatorParameterType type) const;
    Parameter* Checked(const AnimatorParameterKey& key, EAnimatorParameterType type) {
        return const_cast<Parameter*>(static_cast<const Animator&>(*this).Checked(key, type));
    }
    Goal& GoalOf(EAvatarIkGoal goal) { return const_cast<Goal&>(static_cast<const Animator&>(*this).GoalOf(goal)); }
    const Goal& GoalOf(EAvatarIkGoal goal) const {
        VARNHOLT_ASSERT(static_cast<std::size_t>(goal) < _goals.size(), "an IK goal past the four limbs");
        return _goals[static_cast<std::size_t>(goal)];
    }
    void Detach() { _clock = nullptr; }

    AnimationClock* _clock; // not owned
    std::vector<Parameter> _parameters;
    struct LayerState {
        AnimatorStateInfo state;
        bool inTransition = false;
    };
    std::vector<LayerState> _layers;
    std::array<Goal, 4> _goals{};
    // The object's IK receivers in attachment order: the pass runs every frame and would otherwise
    // cast every behaviour of the object each time.
    Engine::BehaviourCache<IAnimatorIkReceiver> _ikReceivers;
    float _pivotWeight = 0.5f;
    bool _enabled = true;
};

// An animation-rigging rig or two-bone constraint: a weight from 0 to 1 that the game sets and
// tests read; headless, it bends nothing.
class RigWeight {
public:
    float Weight() const { return _weight; }
    void Weight(float value);

private:
    float _weight = 1.0f;
};

class Rig final : public Engine::ABehaviour, public RigWeight {};

// Reaches a limb's tip for its target; the target and hint are scene objects of the model.
class TwoBoneIkConstraint final : public Engine::ABehaviour, public RigWeight {
public:
    Engine::Ref<Engine::SceneObject> Target;
    Engine::Ref<Engine::SceneObject> Hint;
};

} // namespace Platform::Anim
