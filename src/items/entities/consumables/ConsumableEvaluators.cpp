#include "items/entities/consumables/ConsumableEvaluators.h"

#include "character/Character.h"
#include "character/entities/UmpireContextExtension.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Storekeeper {

namespace Characters = Ecs::Umpire::UmpireContextExtension;

void ConsumableParametersEvaluator::Evaluate(InstanceId character, float duration,
                                             std::span<const ConsumableParameter> parameters) {
    Add(character, duration, parameters, 1);
}

void ConsumableParametersEvaluator::Consume(InstanceId character, float duration,
                                            std::span<const ConsumableParameter> parameters) {
    Add(character, duration, parameters, -1);
}

// The call decides gain or cost; the sign written in the data does not.
void ConsumableParametersEvaluator::Add(InstanceId character, float duration,
                                        std::span<const ConsumableParameter> parameters, float sign) {
    const auto now = static_cast<float>(_clock.RealtimeSinceStartup());
    for (const ConsumableParameter& parameter : parameters)
        _list.push_back({character, parameter.Type, now, sign * std::fabs(parameter.Amount), duration});
}

EConsumableParameter ConsumableParametersEvaluator::IsEnough(InstanceId character,
                                                             std::span<const ConsumableParameter> parameters) {
    // A character that is gone has nothing to pay with: every value counts as 0.
    const UmpireEntity* entity = GetEntityWithId(_umpire, character);
    for (const ConsumableParameter& parameter : parameters) {
        const float current = entity ? Characters::GetParameter(*entity, parameter.Type) : 0;
        if (parameter.Amount > current) return parameter.Type;
    }
    return EConsumableParameter::None;
}

void ConsumableParametersEvaluator::Tick() {
    if (_list.empty()) return;
    _tick.Time = static_cast<float>(_clock.RealtimeSinceStartup());
    _tick.Delta = _clock.DeltaTime();
    for (const ParameterEntry& entry : _list) {
        UmpireEntity* character = GetEntityWithId(_umpire, entry.Target);
        // A removed creature's gains and costs end with it.
        if (character == nullptr || Apply(*character, entry)) _remove.push_back(entry);
    }
    if (_remove.empty()) return;
    // Equal entries always share their fate, so dropping the walk's matches in order is the same as
    // taking out the first equal entry for each, in one pass.
    auto next = _remove.begin();
    std::erase_if(_list, [&](const ParameterEntry& entry) {
        if (next == _remove.end() || !(entry == *next)) return false;
        ++next;
        return true;
    });
    _remove.clear();
}

bool ConsumableParametersEvaluator::Apply(UmpireEntity& character, const ParameterEntry& entry) {
    float amount = 0;
    bool done = false;
    switch (entry.Type) {
    case EConsumableParameter::None:
        return false;
    case EConsumableParameter::Health:
        done = Slice(entry, 1, amount);
        if (amount > 0) amount = amount + character.buffedCharacter().Reference->HealEffect;
        Characters::ApplyHealth(character, amount);
        return done;
    case EConsumableParameter::Thirst:
        done = Slice(entry, 1, amount);
        Characters::ApplyThirst(character, amount);
        return done;
    case EConsumableParameter::Hunger:
        done = Slice(entry, 1, amount);
        Characters::ApplyHunger(character, amount);
        return done;
    case EConsumableParameter::Psyche:
        done = Slice(entry, 1, amount);
        Characters::ApplyPsyche(character, amount);
        return done;
    case EConsumableParameter::Immunity:
        done = Slice(entry, 1, amount);
        Characters::ApplyImmunity(character, amount);
        return done;
    case EConsumableParameter::Experience:
        done = Slice(entry, 1, amount);
        Characters::ApplyExperience(character, amount);
        return done;
    case EConsumableParameter::Stamina:
        done = Slice(entry, character.character().Reference->StaminaCostMultiplier, amount);
        Characters::ApplyStamina(character, amount);
        return done;
    default:
        // Shield and the sheet's numbers are no values that change over time.
        return true;
    }
}

bool ConsumableParametersEvaluator::Slice(const ParameterEntry& entry, float m, float& amount) const {
    amount = 0;
    // Added after this tick began: its time starts with the next one.
    if (_tick.Time < entry.AddedAt) return false;
    if (m <= 0.01F) return true;
    if (entry.Duration < 0.1F) {
        amount = entry.Amount * m;
        return true;
    }
    if (_tick.Time - entry.AddedAt > entry.Duration) return true;
    amount = entry.Amount * m / entry.Duration * _tick.Delta;
    return false;
}

} // namespace Storekeeper
