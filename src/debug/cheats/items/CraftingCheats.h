#pragma once

// The crafting and building cheats: erasing a drawing, free building, the motorcycle built at once
// and a slot machine of basic resources.

#include "debug/cheats/CheatConfig.h"
#include "economy/store/assets/RewardTables.h"
#include "platform/di/Injection.h"

#include <string_view>
#include <vector>

class BuildingContext;
class CommandContext;
class GameContext;
class ItemsContext;
class StorekeeperContext;

namespace Blueprints {
class IDrawingsLearnProcessor;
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
namespace Ui::Popup {
class IPopupBuilder;
}

namespace Ui::Cheats {

// What DrawingCheats keeps.
struct DrawingCheatsNeeds {
    ItemsContext& _items;
    GameContext& _game;
    Blueprints::IDrawingsLearnProcessor& _drawings;
};

class DrawingCheats final : public ICheat, private Platform::Di::Keeps<DrawingCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.DrawingCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    // The erase popup for the first item the player owns; nothing, logged, when the player owns none.
    void EraseDraft();
};

// What BuildingCheats keeps.
struct BuildingCheatsNeeds {
    Popup::IPopupBuilder& _popup;
    BuildingContext& _building;
    GameContext& _game;
    CommandContext& _command;
};

class BuildingCheats final : public ICheat, private Platform::Di::Keeps<BuildingCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.BuildingCheats";
    static constexpr std::string_view NotAvailable = "Стройка не доступна на этой сцене!";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    // Flips free building on the building settings; a scene without them is logged and kept.
    void ToggleFreeBuilding();
    // The player's building command where the scene allows building, else a popup saying it does not.
    void EnableBuildings();
};

// What BuildMotorcycleCheats keeps.
struct BuildMotorcycleCheatsNeeds {
    Shared::SharedContextProvider& _shared;
    Trade::IInventory& _inventory;
};

class BuildMotorcycleCheats final : public ICheat, private Platform::Di::Keeps<BuildMotorcycleCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.BuildMotorcycleCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    // Once: a motorcycle already built gets nothing more.
    void BuildMotorcycle();
};

// What SlotCheats keeps.
struct SlotCheatsNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    StorekeeperContext& _storekeeper;
    GameContext& _game;
};

class SlotCheats final : public ICheat, private Platform::Di::Keeps<SlotCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    explicit SlotCheats(const SlotCheatsNeeds& needs);

    static constexpr std::string_view Name = "Ui.Cheats.SlotCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;
    // The slot machine over the player's pockets, each of its three reels of the same entries.
    void OpenSlots();
    const std::vector<Trade::LootBoxItem>& LootBoxItems() const { return _lootBoxItems; }

private:
    std::vector<Trade::LootBoxItem> _lootBoxItems;
};

} // namespace Ui::Cheats
