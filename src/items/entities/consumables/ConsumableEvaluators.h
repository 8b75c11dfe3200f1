#pragma once

#include "core/ids/InstanceId.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "items/configuration/ConsumableItem.h"
#include "items/storekeeper/ConsumableParameter.h"
#include "items/storekeeper/EConsumableParameter.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <span>
#include <vector>

namespace Platform::Engine {
class ITime;
}

namespace Storekeeper {

// Spreads gains and costs of character values over real time.
class IConsumableParametersEvaluator {
public:
    virtual ~IConsumableParametersEvaluator() = default;
    // A gain of each parameter's absolute amount, over duration seconds.
    virtual void Evaluate(InstanceId character, float duration, std::span<const ConsumableParameter> parameters) = 0;
    // A cost of each parameter's absolute amount, over duration seconds.
    virtual void Consume(InstanceId character, float duration, std::span<const ConsumableParameter> parameters) = 0;
};

class IConsumableParametersChecker {
public:
    virtual ~IConsumableParametersChecker() = default;
    // The first parameter whose amount exceeds the character's current value, or None.
    virtual EConsumableParameter IsEnough(InstanceId character, std::span<const ConsumableParameter> parameters) = 0;
};

class IConsumableEffectsEvaluator {
public:
    virtual ~IConsumableEffectsEvaluator() = default;
    virtual void Evaluate(InstanceId character, std::span<const ConsumableEffect> effects) = 0;
};

// Consumable effects have no rules of their own yet.
class ConsumableEffectsEvaluator final : public IConsumableEffectsEvaluator {
public:
    using Injection = Platform::Di::Interfaces<IConsumableEffectsEvaluator>;
    void Evaluate(InstanceId, std::span<const ConsumableEffect>) override {}
};

// One running gain or cost. Compared field by field.
struct ParameterEntry {
    InstanceId Target;
    EConsumableParameter Type = EConsumableParameter::None;
    // Real seconds since start when added; pause and time scale do not move it.
    float AddedAt = 0;
    // The whole change: positive a gain, negative a cost.
    float Amount = 0;
    // Real seconds over which the change is spread.
    float Duration = 0;

    friend bool operator==(const ParameterEntry&, const ParameterEntry&) = default;
};

// The time of the current tick, shared by every evaluator of the run (each scene makes its own
// evaluator, the clock stays). It keeps the last tick's values while no entries run.
class ConsumableTickTime {
public:
    float Time = 0;  // real seconds since start at the tick
    float Delta = 0; // game-time length of the last frame; 0 while paused

    void Reset() {
        Time = 0;
        Delta = 0;
    }
};

// What ConsumableParametersEvaluator keeps.
struct ConsumableParametersEvaluatorNeeds {
    UmpireContext& _umpire;
    Platform::Engine::ITime& _clock;
    ConsumableTickTime& _tick;
};

// Ticked by the scene container, so it runs on while the game is paused (with a delta of 0).
class ConsumableParametersEvaluator final : public IConsumableParametersEvaluator,
                                            public IConsumableParametersChecker,
                                            public Platform::Di::ITickable,
                                            private Platform::Di::Keeps<ConsumableParametersEvaluatorNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<IConsumableParametersEvaluator, IConsumableParametersChecker, Platform::Di::ITickable>;

    using Keeps::Keeps;

    void Evaluate(InstanceId character, float duration, std::span<const ConsumableParameter> parameters) override;
    void Consume(InstanceId character, float duration, std::span<const ConsumableParameter> parameters) override;
    EConsumableParameter IsEnough(InstanceId character, std::span<const ConsumableParameter> parameters) override;
    void Tick() override;

    const std::vector<ParameterEntry>& Entries() const { return _list; }

private:
    void Add(InstanceId character, float duration, std::span<const ConsumableParameter> parameters, float sign);
    // Applies the entry's slice of this tick; true when the entry is done.
    bool Apply(UmpireEntity& character, const ParameterEntry& entry);
    // The entry's share of this tick with multiplier m; true when the entry is done.
    bool Slice(const ParameterEntry& entry, float m, float& amount) const;

    std::vector<ParameterEntry> _list;
    std::vector<ParameterEntry> _remove;
};

} // namespace Storekeeper
