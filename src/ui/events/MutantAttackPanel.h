#pragma once

// The mutant attack window's panel ("Root.MutantAttack.MutantAttackPanel"): draws the presenter's
// values into the elements its view's widgets built, sends the button's click to the model, and as
// it shows sets the message's state and initializes the model. Hiding completes the message, so
// the message queue goes on.

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "progression/incidents/MutantAttackWindow.h"
#include "ui/events/EventPanelElements.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <memory>
#include <string>
#include <string_view>

namespace Ecs {
class IClock;
}
namespace Platform::Engine {
class AssetSystem;
class FrameLoop;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Ui::Styles {
class StyleConfig;
}

namespace Ui::MutantAttack {

class MutantAttackPanelModel;
class MutantAttackPanelPresenter;

// The panel's view: the widgets of its asset build the named elements.
class MutantAttackPanelView final : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What MutantAttackPanel keeps.
struct MutantAttackPanelNeeds {
    MutantAttackPanelPresenter& _presenter;
    MutantAttackPanelModel& _model;
};

class MutantAttackPanel final : public Tarvesk::Windows::APanelBuilder,
                                public IMutantAttackWindowContent,
                                public Platform::Di::IDisposable,
                                private Platform::Di::Keeps<MutantAttackPanelNeeds> {
public:
    // The attackers' preview has this many slots.
    static constexpr int MutantSlots = 4;
    // The rewards row has this many cells.
    static constexpr int RewardCells = 4;

    using Injection = Platform::Di::Interfaces<IMutantAttackWindowContent, Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~MutantAttackPanel() override;

    void Dispose() override;

    // The common background, then this panel.
    void AddControllers(MutantAttackWindow::Panels& panels) override;
    void OnWindowOpen(DeferredMessageEntity* message) override { Open(message); }

    // The message the window was opened with, kept in the presenter until the panel hides.
    void Open(DeferredMessageEntity* message);

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    Ui::Events::PanelElements _elements;
    // Held while the presenter names it, so the message stays valid until the window hides.
    Platform::Ecs::EntityRef<DeferredMessageEntity> _message{"MutantAttackPanel"};
};

inline constexpr std::string_view MutantAttackPanelAddress = "Ui/MutantAttackPanel";

// The layout with a widget on every element the panel writes. The style colours the rewards; the
// clock runs the attack's countdown.
MutantAttackPanelView& BuildMutantAttackPanelView(Platform::Engine::SceneObject& object,
                                                  Platform::Tween::TweenManager& tweens,
                                                  Platform::Tasks::MainThreadScheduler& scheduler,
                                                  const Ui::Styles::StyleConfig& style, const Ecs::IClock& clock);
void RegisterMutantAttackScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                 Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop,
                                 std::shared_ptr<const Ui::Styles::StyleConfig> style);

} // namespace Ui::MutantAttack
