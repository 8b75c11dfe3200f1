#pragma once

// The item cheats: infinite durability and ammunition, free crafting, worn or broken equipment, and
// the state and upgrade window of the item selected in the inventory.

#include "debug/cheats/CheatConfig.h"
#include "ecs/Items/ItemsFwd.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"

#include <cstdint>
#include <string_view>
#include <vector>

class ItemsContext;
class StorekeeperContext;
class UmpireContext;

namespace Platform::Engine {
class IPreferences;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Popup {
class IPopupBuilder;
}

namespace Ui::Cheats {

// What ItemsCheats keeps.
struct ItemsCheatsNeeds {
    ItemsContext& _items;
    StorekeeperContext& _storekeeper;
    UmpireContext& _umpire;
    Platform::Engine::IPreferences& _preferences;
};

class ItemsCheats final : public ICheat, private Platform::Di::Keeps<ItemsCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.ItemsCheats";
    // Read by nothing yet: a free craft has no rule of its own.
    static constexpr std::string_view FreeCraftKey = "FreeCraft";
    static constexpr float Damage = 9.0f;
    static constexpr float BreakDamage = 10000.0f;

    std::string_view FullName() const override { return Name; }
    // Starts every drawing with free crafting off.
    void Create(CheatPanelDrawer& drawer) override;

    void InfiniteDurability();
    void InfiniteAmmo();
    void ToggleFreeCraft();
    void DurabilityOne();
    // The equipped melee and ranged weapons and the first four cloth slots lose that much durability.
    void OnActive(float damage);

private:
    // Written at once, so the choice outlives a run that does not end cleanly.
    void StoreFreeCraft(std::int32_t value);
    // The first cellsCount cells of the player's container of that kind. A missing container throws;
    // a container with fewer cells is damaged as far as it goes and the shortfall logged.
    void DamageItem(Ecs::Storekeeper::EContainerType containerType, std::int32_t cellsCount, float damage);
};

// What SelectedItemsCheats keeps.
struct SelectedItemsCheatsNeeds {
    ItemsContext& _items;
    Popup::IPopupBuilder& _popup;
    const IIconDatabase& _icons;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

class SelectedItemsCheats final : public ICheat, private Platform::Di::Keeps<SelectedItemsCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    explicit SelectedItemsCheats(const SelectedItemsCheatsNeeds& needs);

    static constexpr std::string_view Name = "Ui.Cheats.SelectedItemsCheats";
    static constexpr std::string_view CaptionKey = "Ui.InfoMessages.Nests.Header";
    static constexpr std::string_view MessageKey = "Ui.InfoMessages.Raids.Message4";
    static constexpr std::string_view ButtonKey = "Ui.InfoMessages.Header";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    // The first selected item; null when nothing is selected.
    ItemsEntity* GetSelected();
    bool IsAnyItemSelected() { return GetSelected() != nullptr; }
    bool IsItemBroken();

    void BreakItem();
    void RepairItem();
    void ShowUpgrade();
    // The selected item's upgrade from its level to the next, as a popup shown at once.
    void ShowPopup();

private:
    // The selected item with durability; null, logged, when the selection went since the panel drew
    // or the item wears no durability.
    ItemsEntity* SelectedWithDurability(std::string_view action);

    Platform::Ecs::Group<ItemsEntity>& _selected;
    std::vector<ItemsEntity*> _buffer;
};

} // namespace Ui::Cheats
