#pragma once

// The player's needs, health, experience, level, coins, visibility to enemies, speed and the gear
// score label, in the cheat panel's "Player" folder.

#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <string>
#include <string_view>

class GameContext;
class UmpireContext;
class UmpireEntity;

namespace Ecs::Umpire {
class CharacterDatabase;
}
namespace Shared {
class SharedContextProvider;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Trade {
class IInventory;
}

namespace Ui {
class TestHelperPanelPresenter;
}

namespace Ui::Cheats {

// What PlayerCheats keeps.
struct PlayerCheatsNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    UmpireContext& _umpire;
    Trade::IInventory& _inventory;
    const Ecs::Umpire::CharacterDatabase& _characters;
    GameContext& _game;
    TestHelperPanelPresenter& _testHelperPresenter;
    ::Shared::SharedContextProvider& _shared;
};

class PlayerCheats final : public ICheat, private Platform::Di::Keeps<PlayerCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.PlayerCheats";
    static constexpr std::string_view PlayerCharacter = "Player";
    static constexpr float SpeedStep = 2.0f;

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    void SetImmune(bool value);
    void Heal();
    void Feed();
    void FastDie();
    void Damage();
    // The experience still missing to the sheet's maximum.
    void LevelUp();
    void AddExperience(std::int32_t amount);
    // The player's sheet becomes the one of that level (1 is the first); a level the table lacks
    // logs and changes nothing.
    void SetLevel(std::int32_t level);
    // The coin balance becomes the number: the difference is added, or removed (also when it is 0).
    void SetCoins(std::int32_t balance);
    // Every creature loses the player's team from its hostile teams, in place, and its target.
    void BecomeInvisible();
    void ChangeSpeed(float delta);
    void ShowGearScore(bool value);
    void ResetGearScore();

private:
    // The player's Umpire entity; none, logged with the action's name, when there is none.
    UmpireEntity* Player(const char* action) const;
};

} // namespace Ui::Cheats
