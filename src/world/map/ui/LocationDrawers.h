#pragma once

// The four states the location window draws a location in, each by its drawer: a location the
// player can travel to, an incident point the player can travel to, a location out of the energy's
// reach, and a location waiting for its countdown. The window asks them in binding order.

#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "world/map/ui/LocationPanel.h"

#include <cstdint>
#include <string>

class IncidentContext;
class IncidentEntity;
class MapEntity;
class SharedContext;

namespace Ecs {
class IClock;
}
namespace Ecs::Maps {
class MapLocationDataModel;
class RunController;
} // namespace Ecs::Maps
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace TradeImplementation {
class IProductAliasController;
}
namespace Ui {
class IIconDatabase;
}
namespace Zelk::Localization {
class ILocalization;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Map::Ui {

// The incident entity a location names; none when it names none or the incident table does not
// make it (yet): such a location counts as one without an incident.
IncidentEntity* FindIncident(IncidentContext& incidents, MapEntity& location);

// The loot still at the location as a percentage: 100 less the collected share rounded up; a share
// that is no number reads 0.
std::int32_t TrophiesLeftPercent(float collected);
// The enemies alive as a percentage rounded up; 0 with no enemies counted (or no number), at most
// the 32-bit range.
std::int32_t EnemiesAlivePercent(std::int32_t alive, std::int32_t total);
// The whole minutes left of a countdown, rounded up, never below 0; no number reads 0.
std::int32_t MinutesLeft(double seconds);

// What the battle and incident drawers share: they draw the same, each with its own state.
class ABattleDrawer : public IMapLocationDrawer {
public:
    static constexpr const char* QuestCompleteKey = "Quest.Complete.";

    ABattleDrawer(const ::Ui::IIconDatabase& icons, ::Shared::SharedContextProvider& shared,
                  Ecs::Maps::MapLocationDataModel& model, const Zelk::Statistics::IStatistics& statistics,
                  const TradeImplementation::IProductAliasController& aliases)
        : _icons(icons), _shared(shared.Context()), _model(model), _statistics(statistics), _aliases(aliases) {}

    void Tick(MapEntity&, LocationPanelView&) override {}

protected:
    void Draw(MapEntity& location, LocationPanelView& view, ELocationElementType type);
    // Available and the trip affordable.
    bool IsReachable(MapEntity& location);

    const ::Ui::IIconDatabase& _icons;
    SharedContext& _shared;
    Ecs::Maps::MapLocationDataModel& _model;
    const Zelk::Statistics::IStatistics& _statistics;
    const TradeImplementation::IProductAliasController& _aliases;
};

class MapBattleDrawer final : public ABattleDrawer {
public:
    using Injection = Platform::Di::Interfaces<IMapLocationDrawer>;
    using ABattleDrawer::ABattleDrawer;

    bool IsAccept(MapEntity& location) override;
    void Redraw(MapEntity& location, LocationPanelView& view) override {
        Draw(location, view, ELocationElementType::BattleZone);
    }
};

class MapIncidentDrawer final : public ABattleDrawer {
public:
    using Injection = Platform::Di::Interfaces<IMapLocationDrawer>;

    MapIncidentDrawer(const ::Ui::IIconDatabase& icons, ::Shared::SharedContextProvider& shared,
                      Ecs::Maps::MapLocationDataModel& model, const Zelk::Statistics::IStatistics& statistics,
                      const TradeImplementation::IProductAliasController& aliases,
                      ::Shared::IncidentContextProvider& incidents)
        : ABattleDrawer(icons, shared, model, statistics, aliases), _incidents(incidents.Context()) {}

    bool IsAccept(MapEntity& location) override;
    void Redraw(MapEntity& location, LocationPanelView& view) override {
        Draw(location, view, ELocationElementType::IncidentZone);
    }

private:
    IncidentContext& _incidents;
};

// What MapNoEnergyDrawer keeps.
struct MapNoEnergyDrawerNeeds {
    Ecs::Maps::MapLocationDataModel& _model;
    Tarvesk::Windows::IWindowOpener& _windows;
    Ecs::Maps::RunController& _run;
    const Zelk::Localization::ILocalization& _localization;
    const ::Ui::IIconDatabase& _icons;
    const TradeImplementation::IProductAliasController& _aliases;
};

// Both reopening drawers open the window once per showing when the location's state changes, so
// the frames before the window shows again do not queue more openings.
class MapNoEnergyDrawer final : public IMapLocationDrawer, private Platform::Di::Keeps<MapNoEnergyDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IMapLocationDrawer>;

    static constexpr const char* PayerKey = "Map.Energy.Refill.Description.Payer";
    static constexpr const char* DefaultKey = "Map.Energy.Refill.Description.Default";

    using Keeps::Keeps;

    bool IsAccept(MapEntity& location) override;
    void Redraw(MapEntity& location, LocationPanelView& view) override;
    // Reopens the window once the trip has become affordable.
    void Tick(MapEntity& location, LocationPanelView& view) override;

private:
    bool _reopened = false;
};

// What MapUpdateDrawer keeps.
struct MapUpdateDrawerNeeds {
    Ecs::Maps::MapLocationDataModel& _model;
    Tarvesk::Windows::IWindowOpener& _windows;
    Ecs::IClock& _clock;
    const TradeImplementation::IProductAliasController& _aliases;
};

class MapUpdateDrawer final : public IMapLocationDrawer, private Platform::Di::Keeps<MapUpdateDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IMapLocationDrawer>;

    MapUpdateDrawer(const MapUpdateDrawerNeeds& needs, ::Shared::SharedContextProvider& shared)
        : Keeps(needs), _shared(shared.Context()) {}

    bool IsAccept(MapEntity& location) override;
    void Redraw(MapEntity& location, LocationPanelView& view) override;
    // Reopens the window once the location is available again; until then shows the countdown.
    void Tick(MapEntity& location, LocationPanelView& view) override;

private:
    SharedContext& _shared;
    bool _reopened = false;
};

// Every button of the row takes the double width when it is the only one shown, the single otherwise.
void FitButtons(LocationPanelView& view);

} // namespace Map::Ui
