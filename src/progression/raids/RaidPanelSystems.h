#pragma once

// The home base's raid panel kept current: a new raid of the day and fuel put into the raid station
// redraw it.

#include "ecs/ProjectContextProviders.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"

namespace Ecs::Raids {

// The raid panel's events the raid systems fire; the panel's presenter answers them.
class IRaidPanelEvents {
public:
    virtual ~IRaidPanelEvents() = default;
    // While the panel is showing.
    virtual bool IsPanelActive() const = 0;
    // The panel shows the raid of the day again.
    virtual void FireOpen() = 0;
    // The panel redraws the raid station's fuel.
    virtual void FireFuel() = 0;
};

// What RaidPanelRedrawSystem keeps.
struct RaidPanelRedrawSystemNeeds {
    IRaidPanelEvents& _panel;
};

// A new raid of the day redraws the open panel, once however many changes came together.
class RaidPanelRedrawSystem final : public ::Ecs::AReactiveSystem<RaidEntity>,
                                    private Platform::Di::Keeps<RaidPanelRedrawSystemNeeds> {
public:
    RaidPanelRedrawSystem(const RaidPanelRedrawSystemNeeds& needs, ::Shared::RaidContextProvider& raids);

protected:
    bool Filter(RaidEntity* entity) override { return entity->hasCurrentRaid(); }
    void React(std::vector<RaidEntity*>& entities) override;
};

// What RaidFuelUpdateSystem keeps.
struct RaidFuelUpdateSystemNeeds {
    IRaidPanelEvents& _panel;
    StructureContext& _structures;
    ::Shared::RaidContextProvider& _raids;
};

// Fuel put into the raid station's container (the last raid-station structure met) redraws the
// panel's fuel once; a change of any other station's container does not.
class RaidFuelUpdateSystem final : public ::Ecs::AReactiveSystem<StorekeeperEntity>,
                                   private Platform::Di::Keeps<RaidFuelUpdateSystemNeeds> {
public:
    RaidFuelUpdateSystem(const RaidFuelUpdateSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

} // namespace Ecs::Raids
