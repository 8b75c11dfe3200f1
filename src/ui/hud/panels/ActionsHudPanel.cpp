/*
 * Runs the HUD's combat and interaction buttons in both directions through a shared presenter. A
 * touch on a child element fires a presenter event, BindModels carries it to the model, and the
 * model changes the player, an action or a new command. Values written to the presenter come back
 * through the bindings of BindViews onto the named child elements. The presenter's PrimaryAction
 * id is the one record of which action holds the primary button. The subscriptions to the
 * presenter may outlive the panel, so they test a shared live flag before they act.
 */
#include "ui/hud/panels/ActionsHudPanel.h"

#include "commands/keys/Plan/EActionType.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/elements/DuderoButtonAnimator.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/keys/EButtonAnimationType.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/hud/HudPanels.h"
#include "world/structures/keys/EActionPriority.h"

#include <memory>
#include <string>

namespace Ui::Hud {

namespace {

using Ecs::Shared::EWeaponType;
using Ui::Styles::ETextType;

// An empty magazine or reserve reads red.
ETextType AmmoColor(int count) { return count != 0 ? ETextType::GrayDBDBDB : ETextType::Red; }

// The visibility component is optional: an action without it counts as visible, and only an
// explicit false stops OnPrimary.
bool IsFullyVisible(const ActionsEntity& action) {
    return !action.hasActionVisibility() || action.actionVisibility().IsVisible();
}

} // namespace

ActionHudPanelModel::ActionHudPanelModel(const ActionHudPanelModelNeeds& needs)
    : Keeps(needs), _group(needs._actions.GetGroup(ActionsMatcher::Highlighted())) {}

// The presenter keeps an id and not a pointer, so the entity is looked up on each call and one
// destroyed since then comes back as null instead of dangling.
ActionsEntity* ActionHudPanelModel::Primary() const {
    const InstanceId id = _presenter.PrimaryAction.Value();
    if (id == InstanceId::None()) return nullptr;
    return GetEntityWithId(_actions, id);
}

void HoldAttack(GameEntity& attacker, const TouchEvent& touch) {
    switch (touch.State) {
    case ETouchState::Pressed:
        attacker.isAutoAttack(true);
        return;
    case ETouchState::Released:
    case ETouchState::Exit:
        attacker.isAutoAttack(false);
        return;
    // Listed without a default, so the throw below is reached only by a number outside the enum.
    case ETouchState::Click:
    case ETouchState::BeginDrag:
    case ETouchState::Drag:
    case ETouchState::EndDrag:
        return;
    }
    throw Platform::ArgumentOutOfRangeException("touch", "Not a touch state: " +
                                                             std::to_string(static_cast<std::int32_t>(touch.State)));
}

void ActionHudPanelModel::OnAttack(const TouchEvent& touch) {
    if (GameEntity* player = _game.playerEntity()) HoldAttack(*player, touch);
}

void ActionHudPanelModel::OnSwitchTarget() {
    GameEntity* player = _game.playerEntity();
    // The id is required because it becomes the owner of the command below, which is how OnPrimary
    // finds commands still pending for this player.
    if (player == nullptr || !player->hasId() || player->isAttacks() || !player->hasAttackTarget()) return;
    CommandEntity& command = *_commands.CreateEntity();
    // Only the request is made here; the player's target is not changed by this method.
    command.AddId(Gaming::InstanceIdGenerator::GetNext());
    command.AddOwner(player->id().Value);
    command.AddInteractAction(Plan::EActionType::SwitchTarget);
}

void ActionHudPanelModel::OnCrouch() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || player->isAutoCrouch() || player->isBlockCrouch()) return;
    player->isCrouch(!player->isCrouch());
}

void ActionHudPanelModel::OnPrimary() {
    if (_presenter.PrimaryAction.Value() == InstanceId::None()) return;
    ActionsEntity* action = Primary();
    GameEntity* player = _game.playerEntity();
    if (action == nullptr || player == nullptr || !player->hasId()) return;
    const InstanceId playerId = player->id().Value;
    // Any command the player still owns blocks the press, a waiting target switch included, so
    // quick repeated taps do not pile up interactions.
    if (!GetEntitiesWithOwner(_commands, playerId).Empty() || !IsFullyVisible(*action)) return;
    // The command part turns the mark into the interaction request.
    action->ReplaceInteractedBy(playerId);
}

void ActionHudPanelModel::OnHighlight(std::span<ActionsEntity* const> actions) {
    for (ActionsEntity* action : actions) {
        // A destroyed action keeps neither its id nor its flag; one without an id can't be offered.
        if (action == nullptr || !action->hasId()) continue;
        // Read again on each pass, since FreeActions and SetAction change it during the loop. Say
        // A is primary and loses its highlight while B gains one. In the order A, B, A is freed
        // and then B is set. In the order B, A, SetAction takes A off the screen itself, and A
        // then matches neither branch. When several actions are highlighted, the last one in the
        // span ends up on the button.
        const InstanceId primary = _presenter.PrimaryAction.Value();
        const bool isPrimary = primary != InstanceId::None() && action->id().Value == primary;
        if (isPrimary && !action->isHighlighted()) {
            FreeActions();
        } else if (!isPrimary && action->isHighlighted()) {
            SetAction(*action);
        }
    }
}

void ActionHudPanelModel::SetAction(ActionsEntity& action) {
    // Taken before PrimaryAction is overwritten below, because Primary() looks up whatever id the
    // presenter holds at that moment. Skipping this would leave the old action marked as on
    // screen.
    ActionsEntity* previous = Primary();
    if (previous != nullptr && previous != &action && previous->hasOnScreen()) previous->RemoveOnScreen();
    // The icon first, so it animates before the default icon hides.
    _presenter.PrimaryIcon.Value(action.hasIconId() ? action.iconId().Value : std::string());
    action.ReplaceOnScreen(Ecs::Structures::EActionPriority::Primary);
    _presenter.PrimaryAction.Value(action.id().Value);
}

// Works on an empty button too. If the primary entity is already gone there is no mark to remove,
// but the id and the progress are still reset. PrimaryIcon keeps its last picture; the
// PrimaryAction binding hides that element instead.
void ActionHudPanelModel::FreeActions() {
    ActionsEntity* primary = Primary();
    if (primary != nullptr && primary->hasOnScreen()) primary->RemoveOnScreen();
    _presenter.PrimaryAction.Value(InstanceId::None());
    _presenter.PrimaryProgress.Value(0.0F);
}

void ActionHudPanelModel::OnOpen() {
    // OnHide emptied the button although actions may still be highlighted, so opening runs the
    // whole highlighted group through OnHighlight as if it had just changed.
    _group.GetEntities(_buffer);
    if (_buffer.empty()) {
        FreeActions();
        return;
    }
    OnHighlight(_buffer);
    // Drops the entity pointers, so none is kept past this call, by which time its entity might be
    // destroyed.
    _buffer.clear();
    _presenter.WeaponDurability.Fire();
}

void ActionHudPanelModel::OnHide() {
    FreeActions();
    // A button held while the panel hides may get no release touch, and the player would then go
    // on attacking.
    if (GameEntity* player = _game.playerEntity()) player->isAutoAttack(false);
}

void ActionHudPanelModel::Tick() {
    ActionsEntity* primary = Primary();
    // Returning here leaves the last progress showing; it goes back to 0 through FreeActions.
    if (primary == nullptr || !primary->isHighlighted() || !primary->hasSignal()) return;
    _presenter.PrimaryProgress.Value(static_cast<float>(primary->signal().Value));
}

ActionsHudPanel::ActionsHudPanel(const ActionsHudPanelNeeds& needs) : Keeps(needs) {
    // The callback holds its own share of the flag and not the panel, so running it touches no
    // panel member.
    _disposable.Add([live = _live] { *live = false; });
}

// Lowers the flag even if Dispose was never called; after a Dispose this changes nothing.
ActionsHudPanel::~ActionsHudPanel() { *_live = false; }

// Gives null until BindViews has stored the context, and also for a child the view lacks, which is
// why each caller tests the result.
DuderoEntity* ActionsHudPanel::Child(std::string_view child) {
    return _context != nullptr ? Ecs::Duderos::DuderoContextExtensions::Find(*_context, _children.Of(child)) : nullptr;
}

void ActionsHudPanel::Spring(std::string_view child) {
    if (DuderoEntity* element = Child(child))
        _animator.AddAnimationById(*element, Ui::Styles::EButtonAnimationType::InPointSpring, 0.0f, 0.3f);
}

// The click holds the event by reference, so the event must outlive the subscription. It does not
// test the live flag itself: after disposal the event still fires, and the subscribers made in
// BindModels ignore it.
void ActionsHudPanel::Click(std::string_view child, Dudero::EventProperty<void>& event) {
    DuderoEntity* button = Child(child);
    // A template whose widget takes no clicks has nothing to subscribe to.
    if (button != nullptr && button->hasOnClickedSubscribers())
        Ecs::Duderos::DuderoContextExtensions::SubscribeOnClick(*button, [&event](DuderoEntity&) { event.Fire(); });
}

void ActionsHudPanel::BindViews(DuderoContext& context) {
    // The context and the panel name must both be set before the first Child call below, which
    // needs them for its look-up.
    _context = &context;
    _children.Panel(UiElement() != nullptr ? std::string_view(UiElement()->name().Value) : std::string_view());

    DuderoEntity* attack = Child("AttackButton");
    if (attack != nullptr && attack->hasOnTouchSubscribers()) {
        Ecs::Duderos::DuderoContextExtensions::SubscribeOnTouch(
            *attack, [this, live = _live](DuderoEntity&, const TouchEvent& touch) {
                // The flag is tested through the captured share before anything is reached through
                // the panel pointer, which may no longer be valid.
                if (*live) _presenter.OnAttackTouch.Value(touch);
            });
    }
    Click("SwitchTargetButton", _presenter.OnSwitchTarget);
    Click("CrouchButton", _presenter.OnCrouch);
    Click("PrimaryButton", _presenter.OnPrimary);

    // Each binding is subscribed without a call now and does nothing once the panel is disposed.
    const auto bind = [this]<typename T, typename F>(Dudero::MutableProperty<T>& property, F&& write) {
        // The write callbacks capture the panel, so they may run only while the flag is true. The
        // shared pointer keeps the flag itself readable after the panel is destroyed.
        property.Subscribe(
            Dudero::Delegate<void(const T&)>::Of(*this,
                                                 [live = _live, write = std::forward<F>(write)](const T& value) {
                                                     if (*live) write(value);
                                                 }),
            false);
    };
    bind(_presenter.WeaponIcon, [this](const std::string& icon) {
        if (DuderoEntity* element = Child("WeaponIcon")) element->ReplaceIconId(icon);
        Spring("WeaponIcon");
    });
    bind(_presenter.WeaponDurability, [this](const float& durability) {
        if (DuderoEntity* element = Child("WeaponDurability")) element->ReplaceFloat(durability);
    });
    bind(_presenter.WeaponType, [this](const EWeaponType& type) {
        // Switching targets is offered for ranged weapons only; with any other type the button is
        // hidden.
        if (DuderoEntity* element = Child("SwitchTargetButton")) element->isVisible(type == EWeaponType::Ranged);
    });
    bind(_presenter.ShowAmmo, [this](const bool& show) {
        if (DuderoEntity* element = Child("AmmoContainer")) element->isVisible(show);
    });
    bind(_presenter.AmmoCurrent, [this](const int& count) {
        // The count drives three elements: at 7 the label reads 7 and both colours are grey, at 0
        // the label reads 0 and both turn red.
        if (DuderoEntity* element = Child("AmmoCurrent")) element->ReplaceLabel(std::to_string(count));
        if (DuderoEntity* element = Child("AmmoCurrentColor")) element->ReplaceColorId(AmmoColor(count));
        if (DuderoEntity* element = Child("BulletColor")) element->ReplaceColorId(AmmoColor(count));
    });
    bind(_presenter.AmmoTotal, [this](const int& count) {
        if (DuderoEntity* element = Child("AmmoTotal")) element->ReplaceLabel(std::to_string(count));
        if (DuderoEntity* element = Child("AmmoTotalColor")) element->ReplaceColorId(AmmoColor(count));
    });
    bind(_presenter.Reloading, [this](const bool& reloading) {
        // The same child takes its visibility here and its fill from ReloadProgress below, so the
        // two values can arrive in either order.
        if (DuderoEntity* element = Child("ReloadProgress")) element->isVisible(reloading);
    });
    bind(_presenter.ReloadProgress, [this](const float& progress) {
        if (DuderoEntity* element = Child("ReloadProgress")) element->ReplaceFloat(progress);
    });
    bind(_presenter.CanExecute, [this](const bool& can) {
        if (DuderoEntity* element = Child("ExecuteIcon")) element->isVisible(can);
    });
    // The button shows what a press will do.
    bind(_presenter.Crouch, [this](const bool& crouching) {
        if (DuderoEntity* element = Child("CrouchButton"))
            element->ReplaceIconId(crouching ? "CrouchState.Stand" : "CrouchState.Crouch");
        Spring("CrouchButton");
    });
    bind(_presenter.PrimaryAction, [this](const InstanceId& id) {
        // Exactly one of the two icons is visible: the action's own while an id is set, the
        // default one when there is none.
        const bool empty = id == InstanceId::None();
        if (DuderoEntity* element = Child("PrimaryIcon")) element->isVisible(!empty);
        if (DuderoEntity* element = Child("PrimaryIconDefault")) element->isVisible(empty);
    });
    bind(_presenter.PrimaryIcon, [this](const std::string& icon) {
        Spring("PrimaryIcon");
        if (DuderoEntity* element = Child("PrimaryIcon")) element->ReplaceIconId(icon);
    });
    bind(_presenter.PrimaryProgress, [this](const float& progress) {
        if (DuderoEntity* element = Child("PrimaryProgress")) element->ReplaceFloat(progress);
    });
}

void ActionsHudPanel::BindModels() {
    using Void = Dudero::Delegate<void()>;
    ActionHudPanelModel& model = _model;
    const std::shared_ptr<bool>& live = _live;
    // The callbacks capture the model and a share of the flag instead of the panel, so they stay
    // harmless once it is gone. The touch is a stored value, so it is subscribed without a first
    // call; otherwise an old touch would reach OnAttack during binding.
    _presenter.OnAttackTouch.Subscribe(
        Dudero::Delegate<void(const TouchEvent&)>::Of(model,
                                                      [live, &model](const TouchEvent& touch) {
                                                          if (*live) model.OnAttack(touch);
                                                      }),
        false);
    _presenter.OnPrimary.Subscribe(Void::Of(model, [live, &model] {
        if (*live) model.OnPrimary();
    }));
    _presenter.OnSwitchTarget.Subscribe(Void::Of(model, [live, &model] {
        if (*live) model.OnSwitchTarget();
    }));
    _presenter.OnCrouch.Subscribe(Void::Of(model, [live, &model] {
        if (*live) model.OnCrouch();
    }));
    _presenter.OnHide.Subscribe(Void::Of(model, [live, &model] {
        if (*live) model.OnHide();
    }));
    _presenter.OnOpen.Subscribe(Void::Of(model, [live, &model] {
        if (*live) model.OnOpen();
    }));
    _presenter.OnHighlight.Subscribe(Dudero::Delegate<void(const std::span<ActionsEntity* const>&)>::Of(
        model, [live, &model](const std::span<ActionsEntity* const>& actions) {
            if (*live) model.OnHighlight(actions);
        }));
}

void ActionsHudPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    // The bindings were made without a first call, so the ammo values are sent again here to fill
    // their elements.
    _presenter.ShowAmmo.Fire();
    _presenter.AmmoCurrent.Fire();
    _presenter.AmmoTotal.Fire();
    _presenter.OnOpen.Fire();
}

void ActionsHudPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    // Reaches the model's OnHide, which frees the primary action and stops the attack.
    _presenter.OnHide.Fire();
}

} // namespace Ui::Hud
