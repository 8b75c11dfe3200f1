#pragma once

#include "progression/incidents/keys/EIncidentResult.h"
#include "progression/incidents/keys/EIncidentResultType.h"
#include "progression/incidents/keys/EIncidentState.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Incidents {

// The mutants killed so far, pairwise: the i-th count is the i-th creature's.
struct EnemiesKilledSave {
    std::vector<std::string> NpcIds;
    std::vector<std::int32_t> Counts;
};

// The mutant attack's part of an incident's record; the empty Id is no part.
struct MutantAttackData {
    std::string Id;
    std::vector<std::string> Groups;
    EnemiesKilledSave EnemiesKilled;

    bool IsPresent() const { return !Id.empty(); }
};

// The convoy's part of an incident's record; the empty Id is no part.
struct ConvoyData {
    std::string Id;
    std::int32_t AliveEnemies = 0;
    bool IsConvoyLocationVisited = false;

    bool IsPresent() const { return !Id.empty(); }
};

// One incident as it is stored. The table gives the rest at every start.
struct IncidentSave {
    std::string Id;
    EIncidentState PreviousState = EIncidentState::None;
    EIncidentState State = EIncidentState::None;
    EIncidentResult Result = EIncidentResult::None;
    EIncidentResultType ResultType = EIncidentResultType::None;
    // The deadline, Unix seconds with a fraction.
    double Timestamp = 0;
    bool IsActive = false;
    bool IsStartIncidentActivated = false;
    bool IsCooldown = false;
    std::int64_t Cooldown = 0;
    std::string NextIncident;
    bool IsPoint = false;
    std::string PointId;
    std::string LocationId;
    std::string QuestId;
    std::int64_t StartTime = 0;
    ::Ecs::Incidents::MutantAttackData MutantAttackData;
    ::Ecs::Incidents::ConvoyData ConvoyData;
    // -1 when no task was chosen.
    std::int32_t QuestSelectedIndex = -1;
};

// Every incident, stored as one JSON text under "Incidents.SaveData". It has no version: fields
// are read by name, a missing one keeps its default, an unknown one is ignored.
struct IncidentsSave {
    static constexpr const char* Key = "Incidents.SaveData";

    std::vector<IncidentSave> Saves;

    // The first entry of the id; null when none.
    const IncidentSave* Get(const std::string& id) const;
};

// Field names as keys in field order ("isCooldown" with its small letter), ids as {"_value": text},
// the quest a plain string, enums as their numbers. Reading refuses a value of the wrong kind with
// Platform::DataException. A deadline that is not finite is written as 0.
void to_json(nlohmann::ordered_json& json, const EnemiesKilledSave& save);
void from_json(const nlohmann::ordered_json& json, EnemiesKilledSave& save);
void to_json(nlohmann::ordered_json& json, const MutantAttackData& save);
void from_json(const nlohmann::ordered_json& json, MutantAttackData& save);
void to_json(nlohmann::ordered_json& json, const ConvoyData& save);
void from_json(const nlohmann::ordered_json& json, ConvoyData& save);
void to_json(nlohmann::ordered_json& json, const IncidentSave& save);
void from_json(const nlohmann::ordered_json& json, IncidentSave& save);
void to_json(nlohmann::ordered_json& json, const IncidentsSave& save);
void from_json(const nlohmann::ordered_json& json, IncidentsSave& save);

} // namespace Ecs::Incidents
