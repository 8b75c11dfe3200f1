#pragma once

// The travel cheats: the list of locations to go to or to load in the background, the way back to
// the world map, forgetting the saved state of every location but the base, and the time scale.

#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"
#include "startup/scenes/keys/LocationId.h"

#include <string_view>

namespace Plan {
class LocationsDatabase;
struct LocationData;
} // namespace Plan
namespace Platform::Di {
class SignalBus;
}
namespace Platform::Engine {
class ITime;
}
namespace Shared {
class MapContextProvider;
class SceneContextProvider;
} // namespace Shared
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Zelk::DataService {
class IDataService;
}
namespace Zelk::Localization {
class ILocalization;
class ILocalizationProvider;
} // namespace Zelk::Localization

namespace Ui::Cheats {

class CheatPopupPanelDrawer;

// Deletes the saved record of every location but the base; a location never saved is left alone.
void ResetLocations(Zelk::DataService::IDataService& data, const Plan::LocationsDatabase& locations);

// What ScenesCheats keeps.
struct ScenesCheatsNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    CheatPopupPanelDrawer& _popup;
    Plan::LocationsDatabase& _locations;
    Shared::MapContextProvider& _map;
    Platform::Di::SignalBus& _signals;
    Zelk::DataService::IDataService& _data;
    Zelk::Localization::ILocalization& _localization;
    Shared::SceneContextProvider& _scenes;
    Zelk::Localization::ILocalizationProvider& _localizationProvider;
};

class ScenesCheats final : public ICheat, private Platform::Di::Keeps<ScenesCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.ScenesCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    // The base's button, then a grid of every other location the map knows, sorted by id; the one
    // loaded now is Orange.
    void TravelList();
    void PreloadList();
    void GoToMap();

private:
    void LocationButton(const Plan::LocationData& location, const Plan::LocationId* current);
};

// What ResetLocationsCheats keeps.
struct ResetLocationsCheatsNeeds {
    Zelk::DataService::IDataService& _data;
    Plan::LocationsDatabase& _locations;
};

class ResetLocationsCheats final : public ICheat, private Platform::Di::Keeps<ResetLocationsCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.ResetLocationsCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
};

// What TimeCheats keeps.
struct TimeCheatsNeeds {
    Platform::Engine::ITime& _time;
};

class TimeCheats final : public ICheat, private Platform::Di::Keeps<TimeCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.TimeCheats";
    static constexpr float Normal = 1.0f;
    static constexpr float Slow = 0.1f;

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    void SetTimeScale(float value);
};

} // namespace Ui::Cheats
