#pragma once

// A mutant attack's march on the world map: its timed path to the base, its arrival there, and a
// tap on the horde's marker.

#include "core/strategies/GenericStrategies.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Map/MapFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Systems.h"
#include "ecs/WorldCanvas/WorldCanvasFwd.h"
#include "platform/di/Injection.h"
#include "world/map/RunPathController.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs {
class IClock;
}

namespace Ecs::Maps {
class SimpleMapPathCalculator;
}

namespace Saves {
class ISaveBridge;
}

namespace Ecs::Incidents {

// What MutantAttackPathCreator keeps.
struct MutantAttackPathCreatorNeeds {
    Maps::SimpleMapPathCalculator& _calculator;
    ::Shared::MapContextProvider& _map;
    MapContext& _scene;
    IClock& _clock;
    ::Shared::IncidentContextProvider& _incidents;
};

// Lays the horde's path into the map's list of paths. A saved march is laid again only while an
// attack has started and no march is on the map, so it is laid once.
class MutantAttackPathCreator final : public Maps::IRunPathControllerListener,
                                      private Platform::Di::Keeps<MutantAttackPathCreatorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Maps::IRunPathControllerListener>;
    static constexpr const char* NamePrefix = "MutantAttack";

    explicit MutantAttackPathCreator(const MutantAttackPathCreatorNeeds& needs) : Keeps(needs) {}

    bool Accepts(Maps::EMapPointPathType type) const override;
    // A departure or destination without a scene marker lays no path, with one error naming both.
    void SetPath(const Plan::LocationId& departure, const Plan::LocationId& destination, std::int32_t duration,
                 bool boost, const Maps::PathRef& path, double departureTimestamp, const std::string& postfix) override;
    bool HasStartedIncidentWithNoPoint() const;
};

// What SetMutantAttackReadyToStartSystem keeps.
struct SetMutantAttackReadyToStartSystemNeeds {
    ::Shared::MapContextProvider& _map;
    ::Shared::IncidentContextProvider& _incidents;
    WorldCanvasContext& _worldCanvas;
    ::Saves::ISaveBridge& _saves;
    IncidentDrawerStrategy& _drawers;
};

// The march has reached the base: the attack, its timer and its markers move there, the start point
// goes, and the base's popup opens. A march of an attack no longer Started changes nothing.
class SetMutantAttackReadyToStartSystem final : public AReactiveSystem<MapEntity>,
                                                private Platform::Di::Keeps<SetMutantAttackReadyToStartSystemNeeds> {
public:
    SetMutantAttackReadyToStartSystem(const SetMutantAttackReadyToStartSystemNeeds& needs, MapContext& scene);

    // The markers of the attack's start point go to the destination, hidden; the point is destroyed.
    void DestroyPoint(const IncidentEntity& incident, const MapEntity& destination);

protected:
    bool Filter(MapEntity* entity) override;
    void React(std::vector<MapEntity*>& entities) override;

private:
    MapContext& _scene;
    std::vector<WorldCanvasEntity*> _buffer;
};

// What MutantAttackPointClickedSystem keeps.
struct MutantAttackPointClickedSystemNeeds {
    IncidentDrawerStrategy& _drawers;
    ::Shared::MapContextProvider& _map;
    MapContext& _scene;
    ::Shared::IncidentContextProvider& _incidents;
};

// A tap on the horde's marker shows the popup of the attack still at its place; none when the place
// has lost it.
class MutantAttackPointClickedSystem final : public AReactiveSystem<WorldCanvasEntity>,
                                             private Platform::Di::Keeps<MutantAttackPointClickedSystemNeeds> {
public:
    MutantAttackPointClickedSystem(const MutantAttackPointClickedSystemNeeds& needs, WorldCanvasContext& worldCanvas);

protected:
    bool Filter(WorldCanvasEntity* entity) override;
    void React(std::vector<WorldCanvasEntity*>& entities) override;
};

} // namespace Ecs::Incidents
