/*
 * Connects the weapon button to the player's weapons through ChangeWeaponPresenter, which stands
 * between model and panel. A click fires Change, and the model answers with a command entity
 * instead of switching the weapon itself. Refresh runs the other way: the model looks up the next
 * weapon and writes flags and an icon, which the panel's listeners copy to its child elements.
 * BindViews has to come before any listener can reach a child, because it stores the context they
 * search in. Dispose takes the panel's own listeners off the presenter again.
 */
#include "ui/hud/panels/ChangeWeaponButtonPanel.h"

#include "core/ids/InstanceIdGenerator.h"
#include "creatures/IWeaponChangeHelper.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/elements/DuderoButtonAnimator.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/hud/ChangeWeaponPresenter.h"
#include "ui/hud/HudPanels.h"

namespace Ui::Hud {

// The player's id serves as the owner key, both for finding a pending command and for the new one,
// so a player without an id gets no command.
void ChangeWeaponModel::OnChange() {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) return;
    // A pending command of the player's (the switch asked for a moment ago, say) goes first.
    if (!GetEntitiesWithOwner(_commands, player->id().Value).Empty()) return;
    // The command names an owner and an action but no weapon, so the item last shown on the button
    // is not passed along with it.
    CommandEntity& command = *_commands.CreateEntity();
    command.AddId(Gaming::InstanceIdGenerator::GetNext());
    command.AddOwner(player->id().Value);
    command.AddInteractAction(Plan::EActionType::ChangeWeapon);
}

// TapButton fires before the lookup, so a tap is answered on screen even when there turns out to
// be no weapon to change to.
void ChangeWeaponModel::OnRefresh(const bool& isTap) {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    if (isTap) _presenter.TapButton.Fire();
    const Zelk::Storekeeper::ItemId next = _weapons.GetNextWeaponItem(*player);
    // The id "None" is the helper's answer for no next weapon. It must be caught before the entity
    // search, which would throw for it if no entity carried that id.
    const bool none = next == Zelk::Storekeeper::ItemId("None");
    // Both flags come from one bool, so after the two writes they are opposites: with none true,
    // "Empty" shows while "CanChange" and "IconVisible" hide.
    _presenter.CantChange.Value(none);
    _presenter.CanChange.Value(!none);
    if (none) return;
    const auto& found = GetEntitiesWithItemId(_items, next);
    if (found.Empty()) throw Platform::Exception("No one item with ItemId [" + next.Value() + "]!");
    // Entities sharing an ItemId are taken as alike for the picture, so the first will do. One
    // star is for the iterator, the other for the entity pointer it yields.
    const ItemsEntity& item = **found.begin();
    const std::string icon = item.hasIconId() ? item.iconId().Value : std::string();
    // An icon the database lacks becomes a default sprite, and Find is not called for it.
    _presenter.Icon.Value(_icons.Has(icon) ? _icons.Find(icon) : Ui::IconSprite());
}

ChangeWeaponButtonPanel::~ChangeWeaponButtonPanel() { Dispose(); }

std::string ChangeWeaponButtonPanel::ElementName() const {
    const DuderoEntity* element = UiElement();
    return element != nullptr ? element->name().Value : std::string();
}

// Gives null until BindViews has stored the context. The callers test the result, so they simply
// skip a child that is not found.
DuderoEntity* ChangeWeaponButtonPanel::Child(const char* name) const {
    return _context != nullptr ? HudElements::Child(*_context, ElementName(), name) : nullptr;
}

DuderoEntity* ChangeWeaponButtonPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The element must exist before the two presenter calls below, since OnRestore looks for
    // "ActionButton" under its name.
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    _presenter.RestoreButton.Fire();
    _presenter.Refresh.Value(false);
    return element;
}

void ChangeWeaponButtonPanel::BindViews(DuderoContext& context) {
    _context = &context;
    _presenter.CanChange.Subscribe(
        Dudero::Delegate<void(const bool&)>::Bind<&ChangeWeaponButtonPanel::ShowCanChange>(*this), false);
    _presenter.CantChange.Subscribe(
        Dudero::Delegate<void(const bool&)>::Bind<&ChangeWeaponButtonPanel::ShowCantChange>(*this), false);
    _presenter.Icon.Subscribe(
        Dudero::Delegate<void(const Ui::IconSprite&)>::Bind<&ChangeWeaponButtonPanel::ShowIcon>(*this), false);
    _presenter.TapButton.Subscribe(Dudero::Delegate<void()>::Bind<&ChangeWeaponButtonPanel::OnTap>(*this));
    _presenter.RestoreButton.Subscribe(Dudero::Delegate<void()>::Bind<&ChangeWeaponButtonPanel::OnRestore>(*this));
    _subscribed = true;
    if (DuderoEntity* button = Child("ActionButton")) {
        // The click goes through the presenter, so the panel needs to know nothing of commands or
        // of whether a switch is possible.
        Ecs::Duderos::DuderoContextExtensions::SubscribeOnClick(*button,
                                                                [this](DuderoEntity&) { _presenter.Change.Fire(); });
    }
}

// Refresh carries its bool on to OnRefresh as isTap, which is why BuildHierarchy, writing false,
// gets a new picture without the tap effect.
void ChangeWeaponButtonPanel::BindModels() {
    _presenter.Change.Subscribe(Dudero::Delegate<void()>::Bind<&ChangeWeaponModel::OnChange>(_model));
    _presenter.Refresh.Subscribe(Dudero::Delegate<void(const bool&)>::Bind<&ChangeWeaponModel::OnRefresh>(_model),
                                 false);
}

void ChangeWeaponButtonPanel::ShowCanChange(const bool& can) {
    for (const char* name : {"CanChange", "IconVisible"}) {
        if (DuderoEntity* element = Child(name)) element->isVisible(can);
    }
}

void ChangeWeaponButtonPanel::ShowCantChange(const bool& cant) {
    if (DuderoEntity* element = Child("Empty")) element->isVisible(cant);
}

// The sprite goes on "ActionButton", whereas visibility and the tap animation belong to
// "IconVisible".
void ChangeWeaponButtonPanel::ShowIcon(const Ui::IconSprite& icon) {
    if (DuderoEntity* element = Child("ActionButton")) element->ReplaceIcon(Ecs::Duderos::SpriteRef(icon));
}

// Reached from OnRefresh with isTap true, before the new icon is written.
void ChangeWeaponButtonPanel::OnTap() {
    if (DuderoEntity* button = Child("ActionButton")) button->ReplaceBoolean(true);
    if (DuderoEntity* icon = Child("IconVisible"))
        _animator.AddAnimationById(*icon, Ui::Styles::EButtonAnimationType::InPointSpring, 0.0f, 0.3f);
}

void ChangeWeaponButtonPanel::OnRestore() {
    if (DuderoEntity* button = Child("ActionButton")) button->ReplaceFlag(false);
}

void ChangeWeaponButtonPanel::Dispose() {
    if (!_subscribed) return;
    // Cleared first, so the destructor's call after an explicit Dispose returns at once. The
    // delegates below are rebuilt from the same method and object as in BindViews; a listener
    // added there needs its counterpart here.
    _subscribed = false;
    // A presenter disposed first has let every listener go already.
    if (_presenter.CanChange.ListenerCount() > 0)
        _presenter.CanChange.Unsubscribe(
            Dudero::Delegate<void(const bool&)>::Bind<&ChangeWeaponButtonPanel::ShowCanChange>(*this));
    if (_presenter.CantChange.ListenerCount() > 0)
        _presenter.CantChange.Unsubscribe(
            Dudero::Delegate<void(const bool&)>::Bind<&ChangeWeaponButtonPanel::ShowCantChange>(*this));
    if (_presenter.Icon.ListenerCount() > 0)
        _presenter.Icon.Unsubscribe(
            Dudero::Delegate<void(const Ui::IconSprite&)>::Bind<&ChangeWeaponButtonPanel::ShowIcon>(*this));
    if (_presenter.TapButton.ListenerCount() > 0)
        _presenter.TapButton.Unsubscribe(Dudero::Delegate<void()>::Bind<&ChangeWeaponButtonPanel::OnTap>(*this));
    if (_presenter.RestoreButton.ListenerCount() > 0)
        _presenter.RestoreButton.Unsubscribe(
            Dudero::Delegate<void()>::Bind<&ChangeWeaponButtonPanel::OnRestore>(*this));
}

} // namespace Ui::Hud
