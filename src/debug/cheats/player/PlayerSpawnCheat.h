#pragma once

// A spawn point saved by hand per player name and location: saved, forgotten, or gone back to.

#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"

#include <optional>
#include <string>
#include <string_view>

class GameContext;

namespace Platform::Engine {
class IPreferences;
}
namespace Shared {
class SharedContextProvider;
}

namespace Ui::Cheats {

// What PlayerSpawnCheat keeps; the entries live in the preference store.
struct PlayerSpawnCheatNeeds {
    GameContext& _game;
    ::Shared::SharedContextProvider& _shared;
    Platform::Engine::IPreferences& _preferences;
};

class PlayerSpawnCheat final : public ICheat, private Platform::Di::Keeps<PlayerSpawnCheatNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.PlayerSpawnCheat";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    // The marker, the angle and the position of the player now.
    void Save();
    // The five entries deleted: the location's own start point applies again.
    void Restore();
    // The player back at the stored position (0 for an entry that is missing); the facing stays.
    void GoTo();

private:
    struct Place {
        std::string Name;
        std::string Location;
    };
    // The player's name and location; none, logged, when the player or its location is missing.
    std::optional<Place> Current(const char* action);
};

} // namespace Ui::Cheats
