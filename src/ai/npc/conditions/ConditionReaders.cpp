/*
 * Tells the blueprint readers how to build each condition from its kind name and its stored
 * fields. RegisterConditionReaders runs one function per group of conditions, and each of these
 * hands over a lambda per kind that sets defaults, lets the reading overwrite them and returns a
 * new shared condition. Plain, OfScene and OfTarget cover the recurring constructor shapes; kinds
 * with further fields have a lambda of their own. Lambdas that need the scene capture the
 * FsmDependencies by reference and the conditions keep that reference, so the object must outlive
 * both. Kind names, field names and enum numbers form the stored format and must stay in step with
 * the assets.
 */
#include "ai/npc/conditions/ConditionReaders.h"

#include "ai/npc/conditions/AgentConditions.h"
#include "ai/npc/conditions/SeniorConditions.h"
#include "ai/npc/conditions/StateConditions.h"
#include "ai/npc/conditions/TargetConditions.h"
#include "ai/npc/conditions/WorldConditions.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ecs::Fsm {

namespace {

using Databases::Content::Fields;

// The two spellings of the flag that negates a condition, as the assets store them.
constexpr const char* Invert = "_invert";
constexpr const char* Inverted = "_inverted";

// The tables pair a stored number with a member name for Fields::Enum. The same number differs
// between them, 2 being Greater here and Success in the next, so each table has to be passed with
// the enum it describes.
constexpr Keys::EnumMember ConditionMembers[] = {{0, "Equal"}, {1, "NotEqual"},       {2, "Greater"},
                                                 {3, "Less"},  {4, "GreaterOrEqual"}, {5, "LessOrEqual"}};
constexpr Keys::EnumMember StateStatusMembers[] = {{0, "Idle"}, {1, "Running"}, {2, "Success"}, {3, "Failure"}};
constexpr Keys::EnumMember ImmobilizedReasonMembers[] = {{0, "Captured"}};
constexpr Keys::EnumMember IncidentTypeMembers[] = {{0, "Nest"}, {1, "Escort"}, {2, "MutantAttack"}};
constexpr Keys::EnumMember PetStateMembers[] = {{0, "None"}, {1, "Default"}, {2, "Helps"}, {3, "Dead"}};

// The value starts as false, so a key that Read leaves untouched means the flag is off. The helper
// serves other boolean fields too, not just the negating one.
bool Flag(Fields& fields, const char* key) {
    bool value = false;
    fields.Read(key, value);
    return value;
}

// A condition whose only field is its flag.
template <typename TCondition>
void Plain(FsmBlueprintReaders& readers, const char* kind, const char* flag) {
    // The key is captured as a bare pointer, so it must point to text that lives as long as the
    // reader; the constants above do. TCondition needs a constructor that takes the flag alone.
    readers.Condition(
        kind, [flag](FsmFieldsReading& reading) { return std::make_shared<TCondition>(Flag(reading.Fields(), flag)); });
}

// The same for one that reads the scene.
template <typename TCondition>
void OfScene(FsmBlueprintReaders& readers, FsmDependencies& dependencies, const char* kind, const char* flag) {
    // The key pointer is copied but the dependencies are captured by reference, so all conditions
    // made here share one object. TCondition must take the dependencies first and the flag second.
    readers.Condition(kind, [&dependencies, flag](FsmFieldsReading& reading) {
        return std::make_shared<TCondition>(dependencies, Flag(reading.Fields(), flag));
    });
}

// A target test that may name the vigilant target instead of the heaviest perceived one.
template <typename TCondition>
void OfTarget(FsmBlueprintReaders& readers, FsmDependencies& dependencies, const char* kind) {
    readers.Condition(kind, [&dependencies](FsmFieldsReading& reading) {
        // The default is true, unlike that of Flag, which is why this field is read by hand. Both
        // booleans go to the constructor side by side, so swapping them would still compile: the
        // negating flag comes first.
        bool useVigilantTarget = true;
        reading.Fields().Read("_useVigilantTarget", useVigilantTarget);
        return std::make_shared<TCondition>(dependencies, Flag(reading.Fields(), Invert), useVigilantTarget);
    });
}

void RegisterAgentReaders(FsmBlueprintReaders& readers, FsmDependencies& dependencies) {
    Plain<AttackingCondition>(readers, "AttackingCondition", Invert);
    Plain<HostileCondition>(readers, "HostileCondition", Invert);
    Plain<VigilantCondition>(readers, "VigilantCondition", Invert);
    Plain<SleepingCondition>(readers, "SleepingCondition", Invert);
    Plain<HasStealthCondition>(readers, "HasStealthCondition", Invert);
    Plain<ReachedDestinationCondition>(readers, "ReachedDestinationCondition", Invert);
    Plain<AngryOrHostileCondition>(readers, "AngryOrHostileCondition", Invert);
    Plain<HasBehaviourCondition>(readers, "HasBehaviourCondition", Invert);
    Plain<HasCapturerCondition>(readers, "HasCapturerCondition", Invert);
    Plain<HasStartLongAnimationOnSpawnCondition>(readers, "HasStartLongAnimationOnSpawnCondition", Invert);
    Plain<HasVigilantTargetCondition>(readers, "HasVigilantTargetCondition", Invert);
    // This is the one Plain kind of the group that stores its flag as _inverted; with the other
    // key its negation would not be read.
    Plain<HasWaypointCondition>(readers, "HasWaypointCondition", Inverted);
    Plain<HasAnimationWeaponCondition>(readers, "HasAnimationWeaponCondition", Invert);
    Plain<WokeUpCondition>(readers, "WokeUpCondition", Invert);
    Plain<IsHiddenForeverCondition>(readers, "IsHiddenForeverCondition", Invert);
    // These kinds look beyond the agent's own components, at its commands, the clock, its sheet or
    // its target, and so need the dependencies.
    OfScene<HasCommandsCondition>(readers, dependencies, "HasCommandsCondition", Invert);
    OfScene<AgentPauseCompleteCondition>(readers, dependencies, "AgentPauseCompleteCondition", Invert);
    OfScene<DeadCondition>(readers, dependencies, "DeadCondition", Invert);
    OfScene<ExecutedCondition>(readers, dependencies, "ExecutedCondition", Invert);
    OfScene<AngryCondition>(readers, dependencies, "AngryCondition", Invert);

    readers.Condition("ImmobilizedCondition", [](FsmFieldsReading& reading) {
        // Captured is both the default and the only member in the table.
        auto reason = Games::EImmobilizedReasonType::Captured;
        reading.Fields().Enum("_immobilizedReason", reason, ImmobilizedReasonMembers, "immobilized reason");
        return std::make_shared<ImmobilizedCondition>(Flag(reading.Fields(), Invert), reason);
    });
    readers.Condition("AnimationStatusCondition", [](FsmFieldsReading& reading) {
        auto status = Humans::Enums::EStateStatus::Idle;
        reading.Fields().Enum("_status", status, StateStatusMembers, "state status");
        return std::make_shared<AnimationStatusCondition>(Flag(reading.Fields(), Invert), status);
    });
    readers.Condition("HasOperateCondition", [](FsmFieldsReading& reading) {
        auto operate = Games::EGameOperate::None;
        // Read with Flags and not Enum because the value may combine several members. Left at
        // None, the set is empty, so the condition holds for every agent, or for none when
        // inverted.
        reading.Fields().Flags("_operate", operate, Games::EGameOperateMembers);
        return std::make_shared<HasOperateCondition>(Flag(reading.Fields(), Inverted), operate);
    });
    readers.Condition("HealthCondition", [&dependencies](FsmFieldsReading& reading) {
        // With _condition 3 (Less) and a threshold of 0.25 the condition asks for less than a
        // quarter of the maximum: 20 of 100 gives 0.2 and holds. No negating flag is read, since
        // the opposite comparison can be stored instead.
        auto condition = ECondition::Equal;
        float threshold = 0;
        reading.Fields().Enum("_condition", condition, ConditionMembers, "comparison");
        reading.Fields().Read("_healthClamped01Threshold", threshold);
        return std::make_shared<HealthCondition>(dependencies, condition, threshold);
    });
    // Nothing is captured because wariness is read from the agent alone; otherwise the fields
    // follow HealthCondition, with a different key for the threshold.
    readers.Condition("WarinessCondition", [](FsmFieldsReading& reading) {
        auto condition = ECondition::Equal;
        float threshold = 0;
        reading.Fields().Enum("_condition", condition, ConditionMembers, "comparison");
        reading.Fields().Read("_threshold", threshold);
        return std::make_shared<WarinessCondition>(condition, threshold);
    });
}

void RegisterStateReaders(FsmBlueprintReaders& readers, FsmDependencies& dependencies) {
    // This kind reads no fields, not even a negating flag.
    readers.Condition("AlwaysCondition", [](FsmFieldsReading&) { return std::make_shared<AlwaysCondition>(); });
    Plain<WasStateEnteredCondition>(readers, "WasStateEnteredCondition", Invert);
    Plain<HasSeniorAttackedCondition>(readers, "HasSeniorAttackedCondition", Inverted);
    readers.Condition("HasStateCooldownCondition", [](FsmFieldsReading& reading) {
        bool destination = false;
        reading.Fields().Read("_destination", destination);
        // Both arguments are booleans, so exchanging them would compile unnoticed; the negating
        // flag is the first.
        return std::make_shared<HasStateCooldownCondition>(Flag(reading.Fields(), Inverted), destination);
    });
    readers.Condition("TimeoutCondition", [&dependencies](FsmFieldsReading& reading) {
        // The duration defaults to 1 and no negating flag is read, while FsmDurationCondition
        // below starts from 0 and does take one.
        float duration = 1;
        reading.Fields().Read("_duration", duration);
        return std::make_shared<TimeoutCondition>(dependencies, duration);
    });
    readers.Condition("FsmDurationCondition", [&dependencies](FsmFieldsReading& reading) {
        float timePassed = 0;
        reading.Fields().Read("_timePassed", timePassed);
        return std::make_shared<FsmDurationCondition>(dependencies, Flag(reading.Fields(), Invert), timePassed);
    });
    readers.Condition("PauseCondition", [&dependencies](FsmFieldsReading& reading) {
        // Conditions whose assets leave the id unset all get this same id, so a pause that must be
        // told apart from others needs an id of its own in the asset.
        std::int32_t pauseId = 1000;
        float pauseDuration = 1;
        reading.Fields().Read("_pauseId", pauseId);
        reading.Fields().Read("_pauseDuration", pauseDuration);
        // Flag is used here as a plain boolean read with a default of false; this key negates
        // nothing.
        return std::make_shared<PauseCondition>(dependencies, pauseId, pauseDuration,
                                                Flag(reading.Fields(), "_resetAfterComplete"));
    });
}

// The two spellings are mixed within this group: IsTargetAliveCondition reads _invert and
// IsTargetPlayerOrPetCondition reads _inverted. A registration copied from its neighbour needs its
// key checked.
void RegisterTargetReaders(FsmBlueprintReaders& readers, FsmDependencies& dependencies) {
    OfScene<FoundTargetCondition>(readers, dependencies, "FoundTargetCondition", Inverted);
    Plain<HasFoundTargetIdCondition>(readers, "HasFoundTargetIdCondition", Inverted);
    OfScene<FoundNoiseSourceCondition>(readers, dependencies, "FoundNoiseSourceCondition", Inverted);
    OfScene<InspectedNoiseSourceCondition>(readers, dependencies, "InspectedNoiseSourceCondition", Inverted);
    OfScene<HasHostileOrVigilantTargetCondition>(readers, dependencies, "HasHostileOrVigilantTargetCondition",
                                                 Inverted);
    OfTarget<PathToTargetReachableCondition>(readers, dependencies, "PathToTargetReachableCondition");
    OfTarget<ReachableByRaycastCondition>(readers, dependencies, "ReachableByRaycastCondition");
    // OfTarget cannot build this one, as the constructor takes the ray's height as a fourth
    // argument. The other fields and their defaults match that helper.
    readers.Condition("ReachableByRaycastAtProvidedHeightCondition", [&dependencies](FsmFieldsReading& reading) {
        bool useVigilantTarget = true;
        float raycastHeight = 0.25f;
        reading.Fields().Read("_useVigilantTarget", useVigilantTarget);
        reading.Fields().Read("_raycastHeight", raycastHeight);
        return std::make_shared<ReachableByRaycastAtProvidedHeightCondition>(
            dependencies, Flag(reading.Fields(), Invert), useVigilantTarget, raycastHeight);
    });
    readers.Condition("IsAttackPossibleCondition", [&dependencies](FsmFieldsReading& reading) {
        // The defaults come from the declaration of Checks and not from this lambda, so changing
        // one there changes what an asset without that field gets.
        IsAttackPossibleCondition::Checks checks;
        reading.Fields().Read("_checkTargetAlive", checks.TargetAlive);
        reading.Fields().Read("_checkWeaponAttackRange", checks.WeaponAttackRange);
        reading.Fields().Read("_checkVisibleByRaycast", checks.VisibleByRaycast);
        reading.Fields().Read("_checkCooldown", checks.Cooldown);
        return std::make_shared<IsAttackPossibleCondition>(dependencies, Flag(reading.Fields(), Invert), checks);
    });
    OfScene<IsInWeaponAttackRangeCondition>(readers, dependencies, "IsInWeaponAttackRangeCondition", Invert);
    readers.Condition("IsInFirearmAttackRangeCondition", [&dependencies](FsmFieldsReading& reading) {
        float rangeMultiplier = 0;
        reading.Fields().Read("_rangeMultiplier", rangeMultiplier);
        return std::make_shared<IsInFirearmAttackRangeCondition>(dependencies, Flag(reading.Fields(), Invert),
                                                                 rangeMultiplier);
    });
    OfScene<IsTargetAliveCondition>(readers, dependencies, "IsTargetAliveCondition", Invert);
    OfScene<IsTargetPlayerOrPetCondition>(readers, dependencies, "IsTargetPlayerOrPetCondition", Inverted);
}

void RegisterSeniorReaders(FsmBlueprintReaders& readers, FsmDependencies& dependencies) {
    Plain<HasSeniorCondition>(readers, "HasSeniorCondition", Invert);
    // This kind and the next use the same words in another order but build two different types, so
    // each name has to stay with its own class.
    OfScene<SeniorDeadCondition>(readers, dependencies, "SeniorDeadCondition", Invert);
    OfScene<DeadSeniorCondition>(readers, dependencies, "DeadSeniorCondition", Invert);
    OfScene<OutOfSubordinateFightRadiusCondition>(readers, dependencies, "OutOfSubordinateFightRadiusCondition",
                                                  Inverted);
    OfScene<SubordinateHasTargetToAttackCondition>(readers, dependencies, "SubordinateHasTargetToAttackCondition",
                                                   Inverted);
}

void RegisterWorldReaders(FsmBlueprintReaders& readers, FsmDependencies& dependencies) {
    OfScene<SpawnPointSleepingCondition>(readers, dependencies, "SpawnPointSleepingCondition", Invert);
    OfScene<NotSleepingOrWokeUpCondition>(readers, dependencies, "NotSleepingOrWokeUpCondition", Invert);
    OfScene<IsNpcOnBaseCondition>(readers, dependencies, "IsNpcOnBaseCondition", Invert);
    readers.Condition("PetStateDuringMutantAttackCondition", [&dependencies](FsmFieldsReading& reading) {
        // None is number 0 in its table, so an unset field and a stored 0 give the same state.
        auto state = Npc::EPetStateDuringMutantAttack::None;
        reading.Fields().Enum("_state", state, PetStateMembers, "pet state");
        return std::make_shared<PetStateDuringMutantAttackCondition>(dependencies, Flag(reading.Fields(), Invert),
                                                                     state);
    });
    readers.Condition("ArenaCondition", [&dependencies](FsmFieldsReading& reading) {
        // Read into a named variable because it sits next to the negating flag in the call, and
        // the compiler would accept the two in either order.
        const bool onlyHostileToPlayer = Flag(reading.Fields(), "_onlyHostileToPlayer");
        return std::make_shared<ArenaCondition>(dependencies, Flag(reading.Fields(), Invert), onlyHostileToPlayer);
    });
    readers.Condition("IncidentActiveCondition", [&dependencies](FsmFieldsReading& reading) {
        // Nest is also number 0 in the table, so it is what an asset without the field gets; there
        // is no member for "any incident".
        auto type = Incidents::EIncidentType::Nest;
        reading.Fields().Enum("_type", type, IncidentTypeMembers, "incident type");
        return std::make_shared<IncidentActiveCondition>(dependencies, Flag(reading.Fields(), Invert), type);
    });
    readers.Condition("QuestActiveCondition", [&dependencies](FsmFieldsReading& reading) {
        // The id is handed on as read, and a default-constructed one goes through when the field
        // is not filled; whether a quest has that id is not looked at here.
        Quests::QuestId questId;
        reading.Fields().Read("_questId", questId);
        return std::make_shared<QuestActiveCondition>(dependencies, Flag(reading.Fields(), Invert), questId);
    });
    readers.Condition("QuestReadyToCompleteCondition", [&dependencies](FsmFieldsReading& reading) {
        Quests::QuestId questId;
        reading.Fields().Read("_questId", questId);
        return std::make_shared<QuestReadyToCompleteCondition>(dependencies, Flag(reading.Fields(), Invert), questId);
    });
    readers.Condition("CheckCurrentLocationCondition", [&dependencies](FsmFieldsReading& reading) {
        // As with the quest ids, an unfilled field leaves the default-constructed location id, and
        // the condition is built with it all the same.
        Plan::LocationId locationId;
        reading.Fields().Read("_locationId", locationId);
        return std::make_shared<CheckCurrentLocationCondition>(dependencies, Flag(reading.Fields(), Invert),
                                                               locationId);
    });
}

} // namespace

// No kind is registered by two of these groups, so their order carries no meaning. The call has to
// come before the reading of blueprints that use these kinds, and a new group takes effect only
// once it is added here.
void RegisterConditionReaders(FsmBlueprintReaders& readers, FsmDependencies& dependencies) {
    RegisterAgentReaders(readers, dependencies);
    RegisterStateReaders(readers, dependencies);
    RegisterTargetReaders(readers, dependencies);
    RegisterSeniorReaders(readers, dependencies);
    RegisterWorldReaders(readers, dependencies);
}

} // namespace Ecs::Fsm
