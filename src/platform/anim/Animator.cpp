/*
 * Holds an object's named parameters, the layer states it is told, a pivot weight and the IK
 * goals, without running a state machine. Parameter calls turn a name into an id, and Checked
 * matches id and type before a value is touched; a miss is logged, reads as zero or false, and
 * makes a write do nothing. The animator joins its AnimationClock when built and leaves it when
 * destroyed. Pivot events from clips move the pivot weight, and RunIkPass calls the receivers on
 * the same object, which can set goals through the animator they are handed.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationClock.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace Platform::Anim {

namespace {

std::string_view TypeName(EAnimatorParameterType type) {
    switch (type) {
    case EAnimatorParameterType::Float:
        return "float";
    case EAnimatorParameterType::Int:
        return "int";
    case EAnimatorParameterType::Bool:
        return "bool";
    case EAnimatorParameterType::Trigger:
        return "trigger";
    }
    return "unknown";
}

// The finite check has to come first because std::clamp hands NaN back unchanged. Infinity is
// refused too, while 1.5 becomes 1.
float Clamp01(float value) {
    if (!std::isfinite(value)) throw Exception("[Animator] A weight must be finite");
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace

// Joins the clock last: when a duplicate throws, the destructor does not run, so an earlier Add
// would leave the clock holding a dead animator.
Animator::Animator(AnimationClock& clock, std::vector<AnimatorParameter> parameters) : _clock(&clock) {
    _parameters.reserve(parameters.size());
    for (AnimatorParameter& declared : parameters) {
        const std::int32_t id = StringToHash(declared.name);
        // Compares ids, not text, so two different names with the same hash are refused as well.
        // Later lookups can therefore stop at the first match.
        if (Find(id)) throw Exception("[Animator] The parameter \"" + declared.name + "\" is declared twice");
        // The id is taken before the name is moved out. A trigger starts from defaultBool, so it
        // can be declared already set.
        _parameters.push_back({std::move(declared.name), id, declared.type, declared.defaultFloat, declared.defaultInt,
                               declared.defaultBool});
    }
    _clock->Add(*this);
}

Animator::~Animator() {
    if (_clock) _clock->Remove(*this);
}

// Clearing the pointer keeps the destructor from leaving the clock a second time.
void Animator::OnDestroy() {
    if (_clock) _clock->Remove(*this);
    _clock = nullptr;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (layerIndex < 0 || static_cast<std::size_t>(layerIndex) >= _layers.size()) return {};
    return _layers[static_cast<std::size_t>(layerIndex)].state;
}

bool Animator::IsInTransition(int layerIndex) const {
    if (layerIndex < 0 || static_cast<std::size_t>(layerIndex) >= _layers.size()) return false;
    return _layers[static_cast<std::size_t>(layerIndex)].inTransition;
}

void Animator::SetCurrentState(int layerIndex, std::string fullPath, float normalizedTime, bool inTransition) {
    // A negative index must not get further: -1 cast to std::size_t plus 1 wraps to 0, and the
    // resize would empty the layers.
    if (layerIndex < 0) throw Exception("[Animator] No layer " + std::to_string(layerIndex));
    // Setting layer 2 first also makes layers 0 and 1, each with an empty path, time 0 and no
    // transition.
    if (static_cast<std::size_t>(layerIndex) >= _layers.size())
        _layers.resize(static_cast<std::size_t>(layerIndex) + 1);
    _layers[static_cast<std::size_t>(layerIndex)] = {{std::move(fullPath), normalizedTime}, inTransition};
}

std::int32_t Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Going through unsigned char keeps bytes above 127 from being sign-extended into the
        // upper bits. The product wraps modulo 2^32, and "a" ends as -468965076.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

const Animator::Parameter* Animator::Find(std::int32_t id) const {
    for (const Parameter& parameter : _parameters) {
        if (parameter.id == id) return &parameter;
    }
    return nullptr;
}

// The key only views the caller's text, so it must not be used after that string is gone.
AnimatorParameterKey::AnimatorParameterKey(std::string_view parameterName)
    : id(Animator::StringToHash(parameterName)), name(parameterName) {}

// A wrong type counts as a miss just like an unknown id. Each miss writes a warning, so a bad key
// polled every frame logs every frame.
const Animator::Parameter* Animator::Checked(const AnimatorParameterKey& key, EAnimatorParameterType type) const {
    const Parameter* parameter = Find(key.id);
    if (parameter && parameter->type == type) return parameter;
    std::string line = "[Animator] ";
    if (parameter) {
        line += "Parameter \"" + parameter->name + "\" is not a " + std::string(TypeName(type));
    } else if (!key.name.empty()) {
        line += "Parameter \"" + std::string(key.name) + "\" does not exist";
    } else {
        line += "Parameter " + std::to_string(key.id) + " does not exist";
    }
    line += " on \"" + Owner().Name() + "\"";
    LogSink::Instance().Write(ELogLevel::Warning, line);
    return nullptr;
}

float Animator::GetFloat(AnimatorParameterKey key) const {
    const Parameter* parameter = Checked(key, EAnimatorParameterType::Float);
    return parameter ? parameter->floatValue : 0.0f;
}

void Animator::SetFloat(AnimatorParameterKey key, float value) {
    if (Parameter* parameter = Checked(key, EAnimatorParameterType::Float)) parameter->floatValue = value;
}

std::int32_t Animator::GetInteger(AnimatorParameterKey key) const {
    const Parameter* parameter = Checked(key, EAnimatorParameterType::Int);
    return parameter ? parameter->intValue : 0;
}

void Animator::SetInteger(AnimatorParameterKey key, std::int32_t value) {
    if (Parameter* parameter = Checked(key, EAnimatorParameterType::Int)) parameter->intValue = value;
}

bool Animator::GetBool(AnimatorParameterKey key) const {
    const Parameter* parameter = Checked(key, EAnimatorParameterType::Bool);
    return parameter && parameter->boolValue;
}

void Animator::SetBool(AnimatorParameterKey key, bool value) {
    if (Parameter* parameter = Checked(key, EAnimatorParameterType::Bool)) parameter->boolValue = value;
}

// Triggers share boolValue with bools, and only the type check keeps them apart: GetBool on a
// trigger logs and returns false even when it is set.
bool Animator::GetTrigger(AnimatorParameterKey key) const {
    const Parameter* parameter = Checked(key, EAnimatorParameterType::Trigger);
    return parameter && parameter->boolValue;
}

void Animator::SetTrigger(AnimatorParameterKey key) {
    if (Parameter* parameter = Checked(key, EAnimatorParameterType::Trigger)) parameter->boolValue = true;
}

void Animator::ResetTrigger(AnimatorParameterKey key) {
    if (Parameter* parameter = Checked(key, EAnimatorParameterType::Trigger)) parameter->boolValue = false;
}

void Animator::PivotWeight(float value) { _pivotWeight = Clamp01(value); }

std::optional<float> Animator::PivotOf(std::string_view parameter) {
    float value = 0.0f;
    const char* end = parameter.data() + parameter.size();
    const auto [stop, error] = std::from_chars(parameter.data(), end, value);
    // The whole text must be one number, so "0.5x" is refused for stopping early. NaN can parse
    // but fails both comparisons, hence the negated range test.
    if (error != std::errc{} || stop != end || !(value >= 0.0f && value <= 1.0f)) return std::nullopt;
    return value;
}

bool Animator::OnAnimationEvent(std::string_view functionName, std::string_view parameter) {
    if (functionName != PivotEvent) return false;
    // The clip's checks refused any other parameter when it was made. A clip that hardly shows in
    // the blend (a walk at a standstill) hardly moves the weight off the middle, as a pose would not.
    const std::optional<float> pivot = PivotOf(parameter);
    // The event still counts as handled, and the weight stays as it was.
    if (!pivot) return true;
    const AnimationPlayer* player = Owner().GetBehaviour<AnimationPlayer>();
    const float share = player != nullptr ? std::clamp(player->DispatchedEventWeight(), 0.0f, 1.0f) : 1.0f;
    // Scales the distance from the middle: pivot 1 at share 0.2 gives 0.5 + 0.5 * 0.2 = 0.6.
    // Without a player the share is 1 and the pivot is taken as it is.
    _pivotWeight = 0.5f + (*pivot - 0.5f) * share;
    return true;
}

void Animator::SetIkPositionWeight(EAvatarIkGoal goal, float weight) { GoalOf(goal).positionWeight = Clamp01(weight); }

void Animator::SetIkRotationWeight(EAvatarIkGoal goal, float weight) { GoalOf(goal).rotationWeight = Clamp01(weight); }

void Animator::RunIkPass() {
    // Goals are not reset here or after the pass, so a weight set once holds until a setter
    // changes it.
    if (!_enabled || !Owner().ActiveInHierarchy()) return;
    // A receiver attached during the pass is told from the next one.
    const std::vector<IAnimatorIkReceiver*>& receivers = _ikReceivers.Of(Owner());
    const std::size_t count = receivers.size();
    for (std::size_t i = 0; i < count; ++i) receivers[i]->OnAnimatorIk(*this, 0);
}

void RigWeight::Weight(float value) { _weight = Clamp01(value); }

} // namespace Platform::Anim
