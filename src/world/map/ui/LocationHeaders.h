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

class LocationDrawerListener final : public ILocationPanelDrawerListener {
public:
    using Injection = Platform::Di::Interfaces<ILocationPanelDrawerListener>;

    LocationDrawerListener(const ::Ui::IIconDatabase& icons, const Zelk::Localization::ILocalization& localization,
                           ::Shared::IncidentContextProvider& incidents, ::Shared::SharedContextProvider& shared)
        : _icons(icons), _localization(localization), _incidents(incidents.Context()), _shared(shared.Context()) {}

    // A location with no incident, or an escort.
    bool Accept(MapEntity& location) override;
    void Apply(MapEntity& location, LocationPanelView& view) override;

private:
    const ::Ui::IIconDatabase& _icons;
    const Zelk::Localization::ILocalization& _localization;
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

class NestLocationDrawerListener final : public ILocationPanelDrawerListener {
public:
    using Injection = Platform::Di::Interfaces<ILocationPanelDrawerListener>;

    static constexpr const char* NameKey = "Ui.Incident.Nest.Name";
    static constexpr const char* PreviewIcon = "Incident.Nest.Preview";
    static constexpr const char* DescriptionIcon = "Incident.Nest";
    static constexpr const char* DescriptionKey = "Ui.Incident.Nest.LocationPanel.Description";

    NestLocationDrawerListener(::Shared::IncidentContextProvider& incidents, const ::Ui::IIconDatabase& icons,
                               const Zelk::Localization::ILocalization& localization, const Ecs::Npc::NpcDatabase& npcs,
                               ::Shared::SharedContextProvider& shared)
        : _incidents(incidents.Context()), _icons(icons), _localization(localization), _npcs(npcs),
          _shared(shared.Context()) {}

    // A location whose incident is a nest.
    bool Accept(MapEntity& location) override;
    void Apply(MapEntity& location, LocationPanelView& view) override;

private:
    IncidentContext& _incidents;
    const ::Ui::IIconDatabase& _icons;
    const Zelk::Localization::ILocalization& _localization;
    const Ecs::Npc::NpcDatabase& _npcs;
    SharedContext& _shared;
};

} // namespace Map::Ui
