#pragma once

// The weapon change button beside the actions panel ("Root.Hud.ChangeWeaponPanel"): the next
// weapon the player could take up (melee, ranged, fists, skipping the one in hand), or an empty
// state; a tap asks for the switch.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/icons/IIconDatabase.h"

#include <string>

class CommandContext;
class DuderoContext;
class DuderoEntity;
class GameContext;
class ItemsContext;

namespace Ecs::Duderos {
class DuderoButtonAnimator;
}
namespace Ecs::Games::Weapons {
class IWeaponChangeHelper;
}

namespace Ui::Hud {

class ChangeWeaponPresenter;

// What ChangeWeaponModel keeps.
struct ChangeWeaponModelNeeds {
    GameContext& _game;
    CommandContext& _commands;
    ItemsContext& _items;
    const Ui::IIconDatabase& _icons;
    Ecs::Games::Weapons::IWeaponChangeHelper& _weapons;
    ChangeWeaponPresenter& _presenter;
};

class ChangeWeaponModel final : private Platform::Di::Keeps<ChangeWeaponModelNeeds> {
public:
    using Keeps::Keeps;

    // A switch command for the player, unless one of the player's commands is pending.
    void OnChange();
    // The next weapon's picture, or the empty state; isTap plays the tap effect first. A chosen
    // kind without an Items entity throws.
    void OnRefresh(const bool& isTap);
};

// Its template's children: "ActionButton", "CanChange", "IconVisible" and "Empty".
class ChangeWeaponButtonPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What ChangeWeaponButtonPanel keeps.
struct ChangeWeaponButtonPanelNeeds {
    ChangeWeaponPresenter& _presenter;
    ChangeWeaponModel& _model;
    Ecs::Duderos::DuderoButtonAnimator& _animator;
};

class ChangeWeaponButtonPanel final : public Tarvesk::Windows::APanelBuilder,
                                      public Platform::Di::IDisposable,
                                      private Platform::Di::Keeps<ChangeWeaponButtonPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~ChangeWeaponButtonPanel() override;

    std::string PanelName() const override { return "ChangeWeaponPanel"; }
    // Builds once; every call, the first too, restores the button and refreshes it without the
    // tap effect.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override;

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;

private:
    std::string ElementName() const;
    DuderoEntity* Child(const char* name) const;
    void ShowCanChange(const bool& can);
    void ShowCantChange(const bool& cant);
    void ShowIcon(const Ui::IconSprite& icon);
    void OnTap();
    void OnRestore();

    DuderoContext* _context = nullptr;
    bool _subscribed = false;
};

} // namespace Ui::Hud
