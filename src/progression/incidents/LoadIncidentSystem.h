#pragma once

#include "ecs/Incident/IncidentFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

namespace Ecs::Incidents {

class IncidentLoadProcessor;
class IncidentsDatabase;
struct Incident;

// Makes one entity of the project's Incident context per row of the incidents table when the
// project container starts, in table order, then applies each incident's stored state.
class LoadIncidentSystem final : public Platform::Di::IInitializable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    LoadIncidentSystem(IncidentsDatabase& database, ::Shared::IncidentContextProvider& incidents,
                       IncidentLoadProcessor& loader);

    void Initialize() override;

    // The entity of one row as the table makes it, before any stored state.
    static IncidentEntity& Create(IncidentContext& context, const IncidentsDatabase& database, const Incident& row);

private:
    IncidentsDatabase& _database;
    IncidentContext& _incidents;
    IncidentLoadProcessor& _loader;
};

} // namespace Ecs::Incidents
