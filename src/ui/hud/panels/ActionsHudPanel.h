#pragma once

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Game/GameContext.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Group.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/ActionHudPanelPresenter.h"
#include "ui/hud/HudPanels.h"
#include "ui/hud/keys/TouchEvent.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Duderos {
class DuderoButtonAnimator;
}

namespace Ui::Hud {

// A held attack button's touch on whoever attacks by it (the player, a manned turret): pressed, it
// attacks on its own; released, or the finger gone off the button, it stops; a click or a drag
// changes nothing. A state outside the touch states is an out-of-range error.
void HoldAttack(GameEntity& attacker, const TouchEvent& touch);

// What ActionHudPanelModel keeps.
struct ActionHudPanelModelNeeds {
    GameContext& _game;
    ActionsContext& _actions;
    CommandContext& _commands;
    ActionHudPanelPresenter& _presenter;
};

// What the action buttons do to the game, and the primary button kept in step with the one
// highlighted action. A primary action whose entity is gone counts as none.
class ActionHudPanelModel final : public Platform::Di::ITickable,
                                  private Platform::Di::Keeps<ActionHudPanelModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable>;

    explicit ActionHudPanelModel(const ActionHudPanelModelNeeds& needs);

    // The attack button held: attacking on its own while pressed, stopped on release or when the
    // finger leaves. A state outside the touch states is an out-of-range error.
    void OnAttack(const TouchEvent& touch);
    // Asks for the next attack target, unless the player is attacking or has no target.
    void OnSwitchTarget();
    // Toggles crouching, unless crouching is automatic or blocked.
    void OnCrouch();
    // Uses the action on the primary button, unless a command is pending or the action is hidden.
    void OnPrimary();
    // Actions whose highlight came or went: the old one is freed and the new one set.
    void OnHighlight(std::span<ActionsEntity* const> actions);
    // Puts the action on the primary button, taking the previous one off; its icon first.
    void SetAction(ActionsEntity& action);
    // Empties the primary button.
    void FreeActions();
    void OnOpen();
    // Empties the primary button and stops attacking.
    void OnHide();
    // The primary action's progress while it stays highlighted.
    void Tick() override;

    // The action on the primary button; null when there is none or it is gone.
    ActionsEntity* Primary() const;

private:
    Platform::Ecs::Group<ActionsEntity>& _group;
    std::vector<ActionsEntity*> _buffer;
};

// The actions panel's view: its widgets make the child elements.
class ActionsHudPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What ActionsHudPanel keeps.
struct ActionsHudPanelNeeds {
    ActionHudPanelPresenter& _presenter;
    ActionHudPanelModel& _model;
    Ecs::Duderos::DuderoButtonAnimator& _animator;
};

// The cluster of combat and interaction buttons and the weapon readout: binds the presenter to the
// panel's named child elements once and carries its buttons to the model. A child the view lacks
// is skipped.
class ActionsHudPanel final : public Tarvesk::Windows::APanelBuilder,
                              public Platform::Di::IDisposable,
                              private Platform::Di::Keeps<ActionsHudPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit ActionsHudPanel(const ActionsHudPanelNeeds& needs);
    ~ActionsHudPanel() override;

    std::string PanelName() const override { return "ActionsHudPanel"; }
    // Ends the bindings: the presenter keeps them until its own disposal, but they do nothing.
    void Dispose() override { _disposable.Dispose(); }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    // Shows the current rounds again, then opens.
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    DuderoEntity* Child(std::string_view child);
    // The spring the buttons play when their picture changes.
    void Spring(std::string_view child);
    void Click(std::string_view child, Dudero::EventProperty<void>& event);

    Platform::CompositeDisposable _disposable;
    // Whether the bindings still act; shared with each of them, which may outlive the panel.
    std::shared_ptr<bool> _live = std::make_shared<bool>(true);
    // Kept: several of the presenter's values are written every frame.
    HudChildNames _children;
    DuderoContext* _context = nullptr;
};

} // namespace Ui::Hud
