#pragma once

// The go-to-exit button on the play screen ("Root.Hud.PlayerGoToExitPanel.Button"): orange while
// the player walks out, grey otherwise; a press sends the player to the nearest exit.

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "ui/elements/ElementHandle.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/guidance/hints/elements/HintElements.h"

#include <string>

class DuderoContext;
class DuderoEntity;

namespace Ui::Hud {

class PlayerGoToExitPresenter;
class PlayerGotoModel;

using Hints::UiButtonElement;

class PlayerGoToExitPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    Platform::Engine::Ref<Platform::Ui::Button> Button;
    Platform::Engine::Ref<UiButtonElement> ButtonElement;
    Platform::Engine::Ref<Ui::Styles::UiColoredBehaviour> Colored;
};

// What PlayerGoToExitPanel keeps.
struct PlayerGoToExitPanelNeeds {
    PlayerGotoModel& _model;
    PlayerGoToExitPresenter& _presenter;
};

class PlayerGoToExitPanel final : public Tarvesk::Windows::APanelBuilder,
                                  public Platform::Di::IDisposable,
                                  public Ecs::Duderos::IOnBooleanChangedListener,
                                  public Ecs::Duderos::IOnActiveChangedListener,
                                  private Platform::Di::Keeps<PlayerGoToExitPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    static constexpr float Angle = 225.0f;
    static constexpr float Scale = 1.4f;

    using Keeps::Keeps;
    ~PlayerGoToExitPanel() override;

    // Once: the panel's element under the parent and the button's under it, pointed at by guidance
    // from the right and forward, clicks going to the model.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // The button shows exactly while its element is active and its Boolean true.
    void OnBooleanChanged(DuderoEntity& element) override;
    // The same rule when the element's window comes back: a Boolean told while the window was not
    // the current one hid the button, and only this shows it again.
    void OnActiveChanged(DuderoEntity& element) override { OnBooleanChanged(element); }
    void Dispose() override;

private:
    void OnClicked(DuderoEntity& element);
    void Recolor(const bool& moving);
    PlayerGoToExitPanelView& RequiredView() const;

    Platform::Event<>::Token _clickToken = 0;
    Platform::Engine::Ref<Platform::Ui::Button> _button;
    bool _subscribed = false;
};

} // namespace Ui::Hud
