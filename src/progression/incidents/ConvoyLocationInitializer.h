#pragma once

#include "ecs/Game/GameFwd.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"

namespace Ecs::Npc {
class NpcDatabase;
}
namespace Platform::Nav {
class ActiveNavigation;
}

namespace Ecs::Incidents {

class ConvoyProvider;

// What ConvoyLocationInitializer keeps.
struct ConvoyLocationInitializerNeeds {
    GameContext& _game;
    StructureContext& _structures;
    const Npc::NpcDatabase& _npcs;
    ConvoyProvider& _provider;
    Platform::Nav::ActiveNavigation& _navigation;
};

// Sets the convoy location up for the task just taken: the wanted creatures already there become
// quest targets, the task's cages show (creatures walk around them), its mutants spawn and the
// incident counts them.
class ConvoyLocationInitializer : private Platform::Di::Keeps<ConvoyLocationInitializerNeeds> {
public:
    static constexpr const char* LogTag = "[ConvoyLocationInitializer]";

    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;
    virtual ~ConvoyLocationInitializer() = default;

    // A task without its spawn row or a task quest without conditions is a configuration fault: it
    // throws before anything changes.
    void InitializeLocation();

private:
    void ShowCage(StructureEntity& cage);
};

} // namespace Ecs::Incidents
