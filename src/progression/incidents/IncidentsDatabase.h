#pragma once

#include "ai/npc/keys/NpcId.h"
#include "progression/incidents/keys/EIncidentType.h"
#include "progression/incidents/keys/ENextIncidentType.h"
#include "progression/incidents/keys/EventEntry.h"
#include "progression/incidents/keys/IncidentCondition.h"
#include "progression/incidents/keys/IncidentId.h"
#include "progression/incidents/keys/IncidentLocation.h"
#include "progression/incidents/keys/IncidentSettingsEntries.h"
#include "progression/incidents/keys/NextIncidentCondition.h"
#include "progression/incidents/keys/QuestData.h"
#include "progression/quests/keys/QuestId.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Incidents {

// One row of the incidents table: what the incident's entity is made from at start.
struct Incident {
    IncidentId Id;
    EIncidentType IncidentType = EIncidentType::Nest;
    std::string IconId;
    std::vector<QuestData> Quests;
    std::string IncidentPreset;
    std::string DefaultPreset;
    bool IsStartIncident = false;
    bool IsDropped = false;
    std::vector<IncidentLocation> Locations;
    // Seconds.
    std::int32_t Time = 0;
    std::vector<IncidentCondition> Conditions;
    std::vector<NextIncidentCondition> NextIncidents;
    Npc::NpcId Npc;
    std::string DialogueNpc;
    std::string StartNode;
    std::string EndNode;
    float MinLevelMultiplier = 0;
    float MaxLevelMultiplier = 0;

    // The first follow-up of that type; none gives the empty id, Success and no cooldown.
    NextIncidentCondition GetNextIncident(ENextIncidentType type) const;
};

// The incidents table and the settings rows of the three kinds. The incident systems only read it.
class IncidentsDatabase {
public:
    static constexpr std::string_view FileName = "incidents.json";

    std::vector<Incident> Incidents;
    std::vector<std::shared_ptr<const NestIncidentEntry>> NestIncidentSettings;
    std::vector<std::shared_ptr<const MutantAttackEntry>> MutantAttackIncidents;
    std::vector<std::shared_ptr<const ConvoyIncidentEntry>> ConvoyIncidents;

    // The first row with the id; null when none.
    const Incident* Find(const IncidentId& id) const;
    // The first settings row with the id: nests, then mutant attacks, then convoys; null when none.
    EventEntryRef FindIncidentSettings(const IncidentId& id) const;

    // Content is outside input: the first fault throws a data error naming the file, the row and
    // the field (a duplicate id among them).
    static std::unique_ptr<IncidentsDatabase> Load(const std::filesystem::path& file);
    static std::unique_ptr<IncidentsDatabase> Read(const nlohmann::json& document, const std::string& fileName);
};

} // namespace Ecs::Incidents
