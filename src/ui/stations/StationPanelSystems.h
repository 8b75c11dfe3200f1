#pragma once

// Keep a station panel's element tree and a station's active state in step with the stations.

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Stations {
class IStationsDatabase;
}

namespace Ecs::Duderos {

// What ClearStationPanelSystem keeps.
struct ClearStationPanelSystemNeeds {
    DuderoContext& _context;
};

// When a panel is given another station, flags the blueprint buttons it holds for destruction and
// empties its list in place.
class ClearStationPanelSystem final : public Ecs::AReactiveSystem<DuderoEntity>,
                                      private Platform::Di::Keeps<ClearStationPanelSystemNeeds> {
public:
    explicit ClearStationPanelSystem(const ClearStationPanelSystemNeeds& needs);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

// What UpdateStationPanelSystem keeps.
struct UpdateStationPanelSystemNeeds {
    DuderoContext& _context;
    ::Stations::IStationsDatabase& _stations;
};

// Attaches the blueprint buttons of a panel's station to the panel: they become its children, take
// its station and its active state. Buttons flagged destroyed earlier in the frame are skipped, so
// the list never keeps an id of an element about to go. A station the database does not know is
// skipped (the database logs it) and the rest of the batch goes on.
class UpdateStationPanelSystem final : public Ecs::AReactiveSystem<DuderoEntity>,
                                       private Platform::Di::Keeps<UpdateStationPanelSystemNeeds> {
public:
    explicit UpdateStationPanelSystem(const UpdateStationPanelSystemNeeds& needs);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

} // namespace Ecs::Duderos

namespace Ecs::Duderos::Npc {

// What StationForceUpdateSystem keeps.
struct StationForceUpdateSystemNeeds {
    StructureContext& _structures;
    ActionsContext& _actions;
};

// A station just set up takes the active state of the structure that holds it, and so do the
// actions offered on it. Without its holder the station keeps its state, and that is logged.
class StationForceUpdateSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                       private Platform::Di::Keeps<StationForceUpdateSystemNeeds> {
public:
    explicit StationForceUpdateSystem(const StationForceUpdateSystemNeeds& needs);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Duderos::Npc
