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
    // Left over only by a walk that failed half way.
    _remove.clear();
    // Entries come in runs of one character (a consumable's parameters, an action's costs), and
    // applying them removes no entity, so a run looks its character up once.
    InstanceId target = InstanceId::None();
    UmpireEntity* character = nullptr;
    for (const ParameterEntry& entry : _list) {
        if (character == nullptr || entry.Target != target) {
            target = entry.Target;
            character = GetEntityWithId(_umpire, target);
        }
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

namespace {

using Applier = void (*)(UmpireEntity&, float);

// The character rule that takes a slice of the value; none for Shield and the sheet's numbers,
// which do not change over time.
Applier ApplierOf(EConsumableParameter type) {
    switch (type) {
    case EConsumableParameter::Health:
        return &Characters::ApplyHealth;
    case EConsumableParameter::Thirst:
        return &Characters::ApplyThirst;
    case EConsumableParameter::Hunger:
        return &Characters::ApplyHunger;
    case EConsumableParameter::Psyche:
        return &Characters::ApplyPsyche;
    case EConsumableParameter::Immunity:
        return &Characters::ApplyImmunity;
    case EConsumableParameter::Experience:
        return &Characters::ApplyExperience;
    case EConsumableParameter::Stamina:
        return &Characters::ApplyStamina;
    default:
        return nullptr;
    }
}

} // namespace

bool ConsumableParametersEvaluator::Apply(UmpireEntity& character, const ParameterEntry& entry) {
    if (entry.Type == EConsumableParameter::None) return false;
    const Applier apply = ApplierOf(entry.Type);
    if (apply == nullptr) return true;
    const float m =
        entry.Type == EConsumableParameter::Stamina ? character.character().Reference->StaminaCostMultiplier : 1.0F;
    float amount = 0;
    const bool done = Slice(entry, m, amount);
    // Healing goes through the character's heal effect; a cost does not.
    if (entry.Type == EConsumableParameter::Health && amount > 0)
        amount = amount + character.buffedCharacter().Reference->HealEffect;
    apply(character, amount);
    return done;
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
