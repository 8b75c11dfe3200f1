#pragma once

// Opens the character creation screen when the player's creature is placed in the tutorial's city,
// until a character has been created in this game.

#include "creatures/IOnCreatePlayerListener.h"
#include "platform/di/Injection.h"

#include <string>

namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::PlayerCreation::Providers {

// What ShowPlayerCreationUiOnLocationLoadedListener keeps.
struct ShowPlayerCreationUiOnLocationLoadedListenerNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    const Zelk::Statistics::IStatistics& _statistics;
};

class ShowPlayerCreationUiOnLocationLoadedListener final
    : public Ecs::Games::IOnCreatePlayerListener,
      private Platform::Di::Keeps<ShowPlayerCreationUiOnLocationLoadedListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Games::IOnCreatePlayerListener>;
    using Keeps::Keeps;

    static constexpr const char* CreatedEntry = "CharacterCreated";

    // Reads only the global count: a creation confirmed in this session has not joined it yet.
    void OnCreatePlayer() override;
    // The global entry of that name has a count of 0.
    bool IsNot(const std::string& entry) const;
};

} // namespace Ui::PlayerCreation::Providers
