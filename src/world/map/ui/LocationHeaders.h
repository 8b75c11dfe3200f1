#pragma once

// The location window's header: the title, the preview picture and the description of a plain
// location, and those of a nest with the count of its nests. Each applies when it accepts the
// location, in binding order.

#include "ai/npc/keys/NpcId.h"
#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "world/map/ui/LocationPanel.h"

#include <cstdint>
#include <span>

class IncidentContext;
class MapEntity;
class SharedContext;

namespace Ecs::Npc {
class NpcDatabase;
}
namespace Ui {
class IIconDatabase;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Map::Ui {

// What LocationDrawerListener keeps.
struct LocationDrawerListenerNeeds {
    const ::Ui::IIconDatabase& _icons;
    const Zelk::Localization::ILocalization& _localization;
};

class LocationDrawerListener final : public ILocationPanelDrawerListener,
                                     private Platform::Di::Keeps<LocationDrawerListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationPanelDrawerListener>;

    LocationDrawerListener(const LocationDrawerListenerNeeds& needs, ::Shared::IncidentContextProvider& incidents,
                           ::Shared::SharedContextProvider& shared)
        : Keeps(needs), _incidents(incidents.Context()), _shared(shared.Context()) {}

    // A location with no incident, or an escort.
    bool Accept(MapEntity& location) override;
    void Apply(MapEntity& location, LocationPanelView& view) override;

private:
    IncidentContext& _incidents;
    SharedContext& _shared;
};

// One creature kind of a nest incident and how many of it stand there.
struct NestNpc {
    Ecs::Npc::NpcId Id;
    std::int32_t Count = 0;
};

// How many nests stand among the creatures: the counts of those whose character is a nest. Throws
// "Character for id \"{0}\" was not found!" for a creature the table lacks; saturates.
std::int32_t CountNests(std::span<const NestNpc> npcs, const Ecs::Npc::NpcDatabase& database);

// What NestLocationDrawerListener keeps.
struct NestLocationDrawerListenerNeeds {
    const ::Ui::IIconDatabase& _icons;
    const Zelk::Localization::ILocalization& _localization;
    const Ecs::Npc::NpcDatabase& _npcs;
};

class NestLocationDrawerListener final : public ILocationPanelDrawerListener,
                                         private Platform::Di::Keeps<NestLocationDrawerListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationPanelDrawerListener>;

    static constexpr const char* NameKey = "Ui.Incident.Nest.Name";
    static constexpr const char* PreviewIcon = "Incident.Nest.Preview";
    static constexpr const char* DescriptionIcon = "Incident.Nest";
    static constexpr const char* DescriptionKey = "Ui.Incident.Nest.LocationPanel.Description";

    NestLocationDrawerListener(const NestLocationDrawerListenerNeeds& needs,
                               ::Shared::IncidentContextProvider& incidents, ::Shared::SharedContextProvider& shared)
        : Keeps(needs), _incidents(incidents.Context()), _shared(shared.Context()) {}

    // A location whose incident is a nest.
    bool Accept(MapEntity& location) override;
    void Apply(MapEntity& location, LocationPanelView& view) override;

private:
    IncidentContext& _incidents;
    SharedContext& _shared;
};

} // namespace Map::Ui
