#pragma once

#include "ai/npc/keys/NpcId.h"
#include "core/ids/AId.h"
#include "progression/incidents/keys/EventEntry.h"
#include "progression/quests/keys/QuestId.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Ecs::Incidents {

// The settings rows of the three kinds of incident, rows of the incidents table beside the
// incidents; an incident's entity holds its own in IncidentSettings.

// One kind of creature of a nest: how many (1 when the row leaves it out) and the spawn group.
struct NestEntrySettings {
    Npc::NpcId Id;
    std::int32_t Count = 1;
    std::string Group;
};

class NestIncidentEntry final : public EventEntry {
public:
    std::vector<NestEntrySettings> Npcs;
};

// The name of a spawn group at the base where attackers appear.
// Equal when the names are; made from a name explicitly, read back as it implicitly.
struct MutantAttackSpawnPointId : Gaming::AId<MutantAttackSpawnPointId, std::string> {
    using AId::AId;

    bool Equals(const MutantAttackSpawnPointId& other) const { return *this == other; }
    operator const std::string&() const { return Value(); }
};

struct MutantAttackEnemySettings {
    Npc::NpcId Id;
    std::int32_t Count = 0;
    MutantAttackSpawnPointId Group;

    MutantAttackEnemySettings() = default;
    MutantAttackEnemySettings(Npc::NpcId id, std::int32_t count, MutantAttackSpawnPointId group)
        : Id(std::move(id)), Count(count), Group(std::move(group)) {}
};

class MutantAttackEntry final : public EventEntry {
public:
    // Seconds from the attack's start until the horde reaches the base.
    std::int32_t MoveToBaseDuration = 0;
    std::vector<MutantAttackEnemySettings> Enemies;
    std::int32_t Hostility = 0;
};

// One task of a convoy: its quest, the cages shown and the mutants spawned, and where.
struct SpawnData {
    Quests::QuestId Id;
    std::int32_t CagesCount = 0;
    std::int32_t MutantsCount = 0;
    std::string Group;
};

class ConvoyIncidentEntry final : public EventEntry {
public:
    std::vector<::Ecs::Incidents::SpawnData> SpawnData;
};

} // namespace Ecs::Incidents

template <>
struct std::hash<Ecs::Incidents::MutantAttackSpawnPointId> {
    std::size_t operator()(const Ecs::Incidents::MutantAttackSpawnPointId& id) const { return id.Hash(); }
};
