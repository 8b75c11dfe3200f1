#pragma once

// The right-hand half of the inventory window ("CharacterPanel"): the player's figures, the eight
// equipment cells, the ranged weapon's ammunition box and the bonus sets. The cell drawers are made
// once and kept across shows; the panel draws only while it is shown.

#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/inventory/character/CharacterPanelPresenter.h"

#include <string>

namespace Ecs::Storekeeper {
class BonusSetModel;
class IPlayerInventory;
} // namespace Ecs::Storekeeper
namespace Ecs::Umpire {
class CharacterDatabase;
}
namespace Shared {
class SharedContextProvider;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Hud {
class CharacterBonusSetPanelView;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Ui::UpgradeItems {
class IUpgradeItemHelper;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Organizers {

class CharacterPanelView;
class OrganizerPanelPresenter;

// What CharacterPanelCellDrawerFactory keeps.
struct CharacterPanelCellDrawerFactoryNeeds {
    ItemsContext& _items;
    ::Ui::UpgradeItems::IUpgradeItemHelper& _upgradeHelper;
};

// The panel's drawers by container type: melee, ranged, spine (the backpack), belt, then the four
// clothes (head, body, legs, boots), each an equipment drawer over its view cell.
class CharacterPanelCellDrawerFactory final : public Platform::Di::IDisposable,
                                              private Platform::Di::Keeps<CharacterPanelCellDrawerFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;

    // Built on the first call, the same map after; a view without one of its cells throws.
    const CellDrawerMap& Create(CharacterPanelView& view);
    // Every list and the map are cleared; the next Create builds anew.
    void Dispose() override;

    bool IsBuilt() const { return _built; }

private:
    CellDrawerMap _cached;
    bool _built = false;
};

// What CharacterAmmoPanel keeps.
struct CharacterAmmoPanelNeeds {
    GameContext& _game;
    ItemsContext& _items;
    Ecs::Storekeeper::IPlayerInventory& _inventory;
    const ::Ui::IIconDatabase& _icons;
};

// The ammunition box of the character panel.
class CharacterAmmoPanel final : private Platform::Di::Keeps<CharacterAmmoPanelNeeds> {
public:
    using Keeps::Keeps;

    // From the player's active weapon; a weapon without both magazines clears the box.
    void Refresh(CharacterPanelView& view);
    // That weapon's rounds, or a cleared box for none or a weapon without both magazines.
    void Refresh(CharacterPanelView& view, const ItemsEntity* weapon);
};

// What CharacterBonusSetPanel keeps.
struct CharacterBonusSetPanelNeeds {
    Ecs::Storekeeper::BonusSetModel& _model;
    const ::Ui::Styles::StyleConfig& _style;
};

// The bonus-set rows: reached tiers first, then by items worn, set id and required count.
class CharacterBonusSetPanel final : private Platform::Di::Keeps<CharacterBonusSetPanelNeeds> {
public:
    using Keeps::Keeps;

    // Sorts the player's list in place. A set without a style, or a missing label style, throws.
    void Refresh(CharacterPanelView& view, UmpireEntity& player);

    const ::Ui::Hud::CharacterBonusSetPanelView* LastView() const { return _lastView; }

private:
    const ::Ui::Hud::CharacterBonusSetPanelView* _lastView = nullptr;
};

// What CharacterPanel keeps.
struct CharacterPanelNeeds {
    GameContext& _game;
    UmpireContext& _umpire;
    StorekeeperContext& _storekeeper;
    CharacterAmmoPanel& _ammoPanel;
    Tarvesk::Windows::IWindowOpener& _opener;
    const ::Storekeeper::Weapons::IWeaponDatabase& _weapons;
    const Ecs::Umpire::CharacterDatabase& _characters;
    const ::Zelk::Localization::ILocalization& _localization;
    ::Shared::SharedContextProvider& _shared;
    CharacterBonusSetPanel& _bonusSetPanel;
    CharacterPanelPresenter& _presenter;
    CharacterPanelCellDrawerFactory& _factory;
    OrganizerPanelPresenter& _organizerPanelPresenter;
};

class CharacterPanel final : public Tarvesk::Windows::APanelBuilder, private Platform::Di::Keeps<CharacterPanelNeeds> {
public:
    static constexpr const char* ElementName = "CharacterPanel";
    // The character table's row the level attack comes from.
    static constexpr const char* PlayerRow = "Player";

    using Keeps::Keeps;
    ~CharacterPanel() override;

    std::string PanelName() const override { return ElementName; }

    // Redraws the figures; nothing while the player has no Umpire entity.
    void Refresh();
    // While shown, the ammunition box for that weapon (none clears it); the ammunition systems
    // call it when the player's ranged cell changes.
    void RefreshAmmoPanel(const ItemsEntity* weapon);
    // The weapon the ammunition box was last asked to show while shown; None for none.
    const Zelk::Storekeeper::ItemInstanceId& AmmoWeapon() const { return _ammoWeapon; }

    // "{panel}.{container type}_{index:00}".
    static std::string CellElementName(const std::string& panel, Ecs::Storekeeper::EContainerType type,
                                       std::size_t index);

protected:
    void BindViews(DuderoContext& context) override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    CharacterPanelView* TypedView() const;
    void Rotate(float delta);
    void OpenRename();
    void SetCameraActive(bool active);

    Platform::CompositeDisposable _subscriptions;
    Zelk::Storekeeper::ItemInstanceId _ammoWeapon = Zelk::Storekeeper::ItemInstanceId::None();
};

} // namespace Ui::Organizers
