#pragma once

// The loot cheats: the loot button, the burglar's window and crates, and the clearing of a
// location's loot and life.

#include "debug/cheats/CheatConfig.h"
#include "items/storekeeper/EGrade.h"
#include "platform/di/Injection.h"

#include <string_view>

class GameContext;
class ItemsContext;
class StorekeeperContext;
class StructureContext;
class UmpireContext;

namespace Ecs::Loot {
class LootCreateSystem;
}
namespace Ecs::Lootbox {
class LootboxFactory;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Cheats {

// What LootCheats keeps.
struct LootCheatsNeeds {
    GameContext& _game;
    Ecs::Loot::LootCreateSystem& _lootCreate;
};

// Its button reads the player and does nothing else: the loot system it keeps is not called.
class LootCheats final : public ICheat, private Platform::Di::Keeps<LootCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.LootCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    void Loot();
};

// What BurglarCheats keeps.
struct BurglarCheatsNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Ecs::Lootbox::LootboxFactory& _lootboxFactory;
};

class BurglarCheats final : public ICheat, private Platform::Di::Keeps<BurglarCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.BurglarCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    void OpenBurglar();
    // A crate of that grade in a free slot; with none free nothing happens.
    void GiveLootbox(Zelk::Storekeeper::EGrade grade);
};

// What ClearLocationCheats keeps.
struct ClearLocationCheatsNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    StorekeeperContext& _storekeeper;
    ItemsContext& _items;
    UmpireContext& _umpire;
    StructureContext& _structure;
};

class ClearLocationCheats final : public ICheat, private Platform::Di::Keeps<ClearLocationCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.ClearLocationCheats";
    static constexpr std::string_view Folder = "Clear location";
    static constexpr float KillAmount = -100000.0f;

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    // Every item of a container that is not the player's is destroyed; every structure is used.
    void ClearLoot();
    // Deadly health queued on every character sheet but the player's.
    void KillAll();
};

} // namespace Ui::Cheats
