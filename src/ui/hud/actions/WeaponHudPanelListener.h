#pragma once

#include "combat/weapons/WeaponSwitchSystems.h"
#include "commands/selection/HighlightIconUi.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsFwd.h"
#include "items/entities/containers/ContainerListeners.h"
#include "platform/di/Injection.h"
#include "ui/hud/ActionHudPanelPresenter.h"

#include <span>

namespace Ui::Hud {

// What WeaponHudPanelListener keeps.
struct WeaponHudPanelListenerNeeds {
    ActionHudPanelPresenter& _presenter;
    GameContext& _game;
};

// Carries the player's weapon in hand, its wear and the highlight changes of actions to the
// actions panel.
class WeaponHudPanelListener final : public Ecs::Games::Weapons::IWeaponChangeListener,
                                     public Ecs::Storekeeper::IEquipChangeListener,
                                     public Ecs::Structures::IHighlightedActionListener,
                                     private Platform::Di::Keeps<WeaponHudPanelListenerNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<Ecs::Games::Weapons::IWeaponChangeListener, Ecs::Storekeeper::IEquipChangeListener,
                                 Ecs::Structures::IHighlightedActionListener>;

    using Keeps::Keeps;

    // The new weapon's icon and kind.
    void OnWeaponChange(ItemsEntity& item) override;
    // The wear of a weapon the player owns: 0 for one that never wears, else the share left. A
    // maximum of 0 or less gives 0, never a NaN or an infinity; a weapon without wear writes nothing.
    void OnChange(ItemsEntity& item) override;
    void OnHighlight(std::span<ActionsEntity* const> actions) override;
};

} // namespace Ui::Hud
