#pragma once

#include "composition/ISubInstaller.h"

namespace Ecs::Incidents {

// The project container's incidents. Stand-in until the incidents come: it binds only the provider
// of the project-wide Incident context, which stays empty, so that the map's markers and points
// read no incident instead of failing to bind; the incidents' loaders, savers and listeners join
// it with their feature.
class IncidentInstaller final : public Zelk::InstallerGenerator::ISubInstaller {
public:
    static void Install(Platform::Di::Container& container);
    void InstallBindings(Platform::Di::Container& container) override { Install(container); }
};

} // namespace Ecs::Incidents
