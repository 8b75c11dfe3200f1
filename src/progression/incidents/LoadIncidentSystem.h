#pragma once

#include "ecs/Incident/IncidentFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

namespace Ecs::Incidents {

class IncidentLoadProcessor;
class IncidentsDatabase;
struct Incident;

// What LoadIncidentSystem keeps.
struct LoadIncidentSystemNeeds {
    IncidentsDatabase& _database;
    IncidentLoadProcessor& _loader;
};

// Makes one entity of the project's Incident context per row of the incidents table when the
// project container starts, in table order, then applies each incident's stored state.
class LoadIncidentSystem final : public Platform::Di::IInitializable,
                                 private Platform::Di::Keeps<LoadIncidentSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    LoadIncidentSystem(const LoadIncidentSystemNeeds& needs, ::Shared::IncidentContextProvider& incidents);

    void Initialize() override;

    // The entity of one row as the table makes it, before any stored state.
    static IncidentEntity& Create(IncidentContext& context, const IncidentsDatabase& database, const Incident& row);

private:
    IncidentContext& _incidents;
};

} // namespace Ecs::Incidents
