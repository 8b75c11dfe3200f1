/*
 * Fills a reader table that turns blueprint nodes into settings objects, keyed by EFsmState. For
 * each kind a small function makes the settings class with the defaults from NpcStateSettings.h
 * and then reads the node's fields over them. Kinds without fields go through Plain, and ranges
 * given as a nested object go through ReadRange. Values that would break a later random draw or
 * cooldown are refused here, while the field's name is still known. The states get the results
 * back through SettingsOf, which throws when the class does not fit, so the class made for a kind
 * must be the one its state asks for.
 */
#include "ai/npc/states/NpcStateReaders.h"

#include "ai/npc/states/NpcStateSettings.h"
#include "services/databases/ContentFields.h"

#include <memory>
#include <string>

namespace Ecs::Fsm {

namespace {

using Databases::Content::Fields;

// A node kind whose settings have no fields of their own.
template <typename TSettings>
void Plain(FsmBlueprintReaders& readers) {
    // Type is a virtual member, so a temporary settings object is built just to ask which kind to
    // register under. The reader takes the node but looks at none of its fields.
    readers.Node(TSettings().Type(), [](FsmFieldsReading&) { return std::make_shared<TSettings>(); });
}

// {"Min": a, "Max": b}; a range that ends below its start would draw from nowhere.
void ReadRange(Fields& fields, const char* name, ::Extensions::FloatRange& range) {
    // A node without this object leaves the caller's range untouched, so Scared keeps its flight
    // of 2 to 6 metres.
    const nlohmann::json* object = fields.Object(name);
    if (object == nullptr) return;
    // The nested reader carries the outer place and the path of this name, so a problem with Min
    // or Max can be traced to its range.
    Fields inner(*object, fields.Where(), fields.Path(name));
    inner.Read("Min", range.Min);
    inner.Read("Max", range.Max);
    inner.Done();
    // Checked only after both ends are read. Equal ends pass, so 3 to 3 is a fixed value, while
    // Min 7 with Max 6 is refused.
    if (range.Min > range.Max)
        fields.Refuse(name, "Min " + std::to_string(range.Min) + " is above Max " + std::to_string(range.Max));
}

} // namespace

// The readers capture nothing from this call, so they may be kept after it returns. Each run makes
// a new settings object, so two nodes of one kind never share their values.
void RegisterNpcStateReaders(FsmBlueprintReaders& readers) {
    readers.Node(EFsmState::Scared, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<ScaredStateSettings>();
        reading.Fields().Read("Pause", settings->Pause);
        ReadRange(reading.Fields(), "Distance", settings->Distance);
        reading.Fields().Read("CanReactToNoiseSources", settings->CanReactToNoiseSources);
        return settings;
    });
    Plain<TurningToEnemyStateSettings>(readers);
    readers.Node(EFsmState::Pursue, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<PursueStateSettings>();
        reading.Fields().Read("Pause", settings->Pause);
        reading.Fields().Read("ShouldPredictPath", settings->ShouldPredictPath);
        return settings;
    });
    Plain<AttackStateSettings>(readers);
    Plain<AfterAttackStateSettings>(readers);
    readers.Node(EFsmState::UseAbility, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<UseAbilityStateSettings>();
        Fields& fields = reading.Fields();
        fields.Read("Tree", settings->Tree);
        fields.Read("IsRestorePushForce", settings->IsRestorePushForce);
        fields.Read("IsCleanUpCombatEntitiesOnInterruption", settings->IsCleanUpCombatEntitiesOnInterruption);
        fields.Read("IsStopMovement", settings->IsStopMovement);
        fields.Read("IsEnableNavigationAgent", settings->IsEnableNavigationAgent);
        return settings;
    });
    readers.Node(EFsmState::SpawnMinions, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<SpawnMinionsStateSettings>();
        // The callback holds the local settings pointer by reference, so it is valid only while
        // this reader is running.
        reading.Fields().Objects("Spawned", [&settings](Fields& item) {
            // The entry joins the list before its fields are read. The reference lasts until the
            // next emplace_back, which may move the vector's storage, so it must not be kept
            // beyond this item.
            SpawnNpcEntry& entry = settings->Spawned.emplace_back();
            item.Required("Id", entry.Id);
            // Required asks for the field itself; this second test catches an id that is given but
            // has no text.
            if (entry.Id.Value().empty()) item.Refuse("Id", "empty id");
            item.Read("Count", entry.Count);
        });
        return settings;
    });
    Plain<IdleStateSettings>(readers);
    Plain<SleepingStateSettings>(readers);
    Plain<WakingUpStateSettings>(readers);
    Plain<ImmobilizedStateSettings>(readers);
    Plain<DeadStateSettings>(readers);
    Plain<PatrolStateSettings>(readers);
    readers.Node(EFsmState::Search, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<SearchStateSettings>();
        Fields& fields = reading.Fields();
        fields.Read("WaypointStructures", settings->WaypointStructures);
        fields.Read("PlayerChance", settings->PlayerChance);
        fields.Read("PlayerRange", settings->PlayerRange);
        fields.Read("Pause", settings->Pause);
        // A negative range would draw around the player from an empty interval.
        if (settings->PlayerRange < 0.0f)
            fields.Refuse("PlayerRange", "negative range " + std::to_string(settings->PlayerRange));
        return settings;
    });
    readers.Node(EFsmState::InspectNoiseSource, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<InspectNoiseSourceStateSettings>();
        // This is the number of a named pause, not a length of time.
        reading.Fields().Read("PauseId", settings->PauseId);
        reading.Fields().Read("RandomDestinationOffset", settings->RandomDestinationOffset);
        return settings;
    });
    readers.Node(EFsmState::Vigilant, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<VigilantStateSettings>();
        reading.Fields().Read("VigilantPauseId", settings->VigilantPauseId);
        return settings;
    });
    readers.Node(EFsmState::SubordinateIdle, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<SubordinateIdleStateSettings>();
        Fields& fields = reading.Fields();
        fields.Read("IdlePauseId", settings->IdlePauseId);
        fields.Read("ForceRandomPauseId", settings->ForceRandomPauseId);
        // The senior's position takes two neighbouring ids: the default 150 also uses 151. A node
        // that moves it must leave the following id free as well.
        fields.Read("SeniorPositionId", settings->SeniorPositionId);
        fields.Read("ChangePositionCooldown", settings->ChangePositionCooldown);
        // This range is a Vector2 with the keys x and y, so ReadRange, which reads Min and Max
        // into a FloatRange, cannot serve it. Without the object both ends stay at zero.
        if (const nlohmann::json* range = fields.Object("RandomOffsetRange")) {
            Fields inner(*range, fields.Where(), fields.Path("RandomOffsetRange"));
            inner.Read("x", settings->RandomOffsetRange.x);
            inner.Read("y", settings->RandomOffsetRange.y);
            inner.Done();
            // The offset is drawn from x to y; a range ending below its start draws from nowhere.
            if (settings->RandomOffsetRange.x > settings->RandomOffsetRange.y)
                fields.Refuse("RandomOffsetRange", "x " + std::to_string(settings->RandomOffsetRange.x) +
                                                       " is above y " + std::to_string(settings->RandomOffsetRange.y));
        }
        return settings;
    });
    readers.Node(EFsmState::SubordinatePursue, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<SubordinatePursueStateSettings>();
        reading.Fields().Read("Pause", settings->Pause);
        return settings;
    });
    Plain<SubordinateAggressiveStateSettings>(readers);
    readers.Node(EFsmState::SubordinateRetreat, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<SubordinateRetreatStateSettings>();
        Fields& fields = reading.Fields();
        fields.Read("ShouldUpdateRetreatPath", settings->ShouldUpdateRetreatPath);
        fields.Read("PauseForWalkId", settings->PauseForWalkId);
        fields.Read("UpdateRetreatPathCooldown", settings->UpdateRetreatPathCooldown);
        // Names are matched against EGameOperateMembers and kept as a list of separate values;
        // they become flags only when the state joins them on entry.
        fields.Enums("Operates", settings->Operates, ::Ecs::Games::EGameOperateMembers, "operate");
        return settings;
    });
    readers.Node(EFsmState::SubordinateInactive, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<SubordinateInactiveStateSettings>();
        reading.Fields().Read("ShouldSendAnalytics", settings->ShouldSendAnalytics);
        reading.Fields().Enums("Operates", settings->Operates, ::Ecs::Games::EGameOperateMembers, "operate");
        return settings;
    });
    Plain<SubordinateInactiveInMutantAttackStateSettings>(readers);
    readers.Node(EFsmState::PetInKennel, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<PetInKennelStateSettings>();
        reading.Fields().Read("PauseForWalkId", settings->PauseForWalkId);
        reading.Fields().Read("PauseForSitId", settings->PauseForSitId);
        return settings;
    });
    Plain<PetInjuredStateSettings>(readers);
    // One reader is enough for both pet errands, because their shared base gives them the same
    // Type. The class made here passes the cast to PetErrandStateSettings that the errands'
    // cooldown relies on.
    readers.Node(EFsmState::PetSearchForItem, [](FsmFieldsReading& reading) {
        auto settings = std::make_shared<PetSearchForItemStateSettings>();
        reading.Fields().Read("StateCooldown", settings->StateCooldown);
        // Zero is accepted, so an errand may be set to have no wait; only values below it are
        // refused.
        if (settings->StateCooldown < 0.0f)
            reading.Fields().Refuse("StateCooldown", "negative cooldown " + std::to_string(settings->StateCooldown));
        return settings;
    });
}

} // namespace Ecs::Fsm
