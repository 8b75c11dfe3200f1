#pragma once

// The player-creation and name windows opened from the panel, and the weapon-change animation switch.

#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"

#include <string_view>

class GameContext;

namespace Shared {
class SharedContextProvider;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Controls {
class SwitchWeaponSettings;
}

namespace Ui::Cheats {

class PlayerCreationWindowCheat final : public ICheat {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;

    static constexpr std::string_view Name = "Ui.Cheats.PlayerCreationWindowCheat";

    explicit PlayerCreationWindowCheat(Tarvesk::Windows::IWindowOpener& windowOpener) : _windowOpener(windowOpener) {}

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

private:
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

class PlayerNameWindowCheat final : public ICheat {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;

    static constexpr std::string_view Name = "Ui.Cheats.PlayerNameWindowCheat";

    PlayerNameWindowCheat(Tarvesk::Windows::IWindowOpener& windowOpener, ::Shared::SharedContextProvider& shared)
        : _windowOpener(windowOpener), _shared(shared) {}

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    // The name window for the player; an accepted name becomes the player's.
    void OpenNameWindow();

private:
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    ::Shared::SharedContextProvider& _shared;
};

class AnimationCheats final : public ICheat {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;

    static constexpr std::string_view Name = "Ui.Cheats.AnimationCheats";

    // The Game context is the family's collaborator though no action reads it.
    AnimationCheats(GameContext& game, Ui::Controls::SwitchWeaponSettings& settings)
        : _game(game), _settings(settings) {}

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

private:
    GameContext& _game;
    Ui::Controls::SwitchWeaponSettings& _settings;
};

} // namespace Ui::Cheats
