#pragma once

// What the results read of the incidents and the raids, and the set of creatures that spotted the
// player, which outlives the scene's bindings.

#include "core/ids/InstanceId.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "progression/incidents/keys/EIncidentType.h"
#include "progression/quests/keys/QuestId.h"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_set>

namespace Saves {

// The incident under way at a location, as the results need it.
struct ActiveIncident {
    Ecs::Incidents::EIncidentType Type = Ecs::Incidents::EIncidentType::Nest;
    // The incident's quest; none for an incident without one.
    std::optional<Ecs::Quests::QuestId> Quest;
};

class ILocationIncidents {
public:
    virtual ~ILocationIncidents() = default;
    // The first active incident of the location that is not cooling down; none when there is none.
    virtual std::optional<ActiveIncident> FindActiveIncident(const std::string& location) const = 0;
};

// Reads the project's Incident context: the first incident at the location that is active and has
// no cooldown, with its kind and the quest chosen for its run.
class LocationIncidents final : public ILocationIncidents {
public:
    using Injection = Platform::Di::Interfaces<ILocationIncidents>;
    explicit LocationIncidents(::Shared::IncidentContextProvider& incidents) : _incidents(incidents.Context()) {}

    std::optional<ActiveIncident> FindActiveIncident(const std::string& location) const override;

private:
    IncidentContext& _incidents;
};

// The name of the creature that holds the current raid.
class IRaidHost {
public:
    virtual ~IRaidHost() = default;
    // Empty when the raid names no host.
    virtual std::string HostName() const = 0;
};

// Reads the project's Raid context: the host of the entry flagged as the current raid.
class RaidHost final : public IRaidHost {
public:
    using Injection = Platform::Di::Interfaces<IRaidHost>;
    explicit RaidHost(::Shared::RaidContextProvider& raids) : _raids(raids.Context()) {}

    std::string HostName() const override;

private:
    RaidContext& _raids;
};

// The creatures that have found the player during the visit, each once. One set for the whole
// run, held by the project container; the stealth result empties it when its scene ends.
class StealthEnemies {
public:
    void Add(InstanceId id) { _ids.insert(id); }
    std::size_t Count() const { return _ids.size(); }
    bool Contains(InstanceId id) const { return _ids.contains(id); }
    void Clear() { _ids.clear(); }

private:
    struct Hash {
        std::size_t operator()(InstanceId id) const { return id.Hash(); }
    };
    std::unordered_set<InstanceId, Hash> _ids;
};

} // namespace Saves
