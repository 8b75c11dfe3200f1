#pragma once

#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/hud/HudPanels.h"
#include "ui/hud/feed/PlayerStatusListeners.h"
#include "ui/hud/widgets/StatusWidgets.h"

#include <string>

namespace Platform::Tween {
class TweenManager;
}

namespace Ui::Hud {

class GraphicStatusPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<EStatePositionType> StatePosition{EStatePositionType::Regular};

    void Dispose() override { StatePosition.Dispose(); }
};

// What GraphicStatusPanelListener keeps.
struct GraphicStatusPanelListenerNeeds {
    Platform::Tween::TweenManager& _tweens;
};

// Fills the status view from the player's entity. It keeps nothing of its own: the last shown
// values live in the view.
class GraphicStatusPanelListener final : private Platform::Di::Keeps<GraphicStatusPanelListenerNeeds> {
public:
    using Keeps::Keeps;

    // Immunity, hunger, psyche and thirst each roll from the value the view showed last to the
    // entity's in 0.2 s, coloured at once at how full the need is; then the view keeps the new
    // values. The rolls end with the view.
    void RefreshPanel(GraphicStatusPanelView& view, const UmpireEntity& entity);
    // The same icons set at once.
    void RefreshPanelImmediate(GraphicStatusPanelView& view, const UmpireEntity& entity);
};

// What GraphicStatusPanel keeps.
struct GraphicStatusPanelNeeds {
    GraphicStatusPanelListener& _listener;
    GraphicStatusPanelPresenter& _presenter;
    UmpireContext& _umpire;
};

// The four needs of the player on their icons. It is the status listener of the player's feed, but
// draws only once its view exists; every show draws from the player anew.
class GraphicStatusPanel final : public Tarvesk::Windows::APanelBuilder,
                                 public IStatusListener,
                                 public IMovablePanel,
                                 private Platform::Di::Keeps<GraphicStatusPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStatusListener, IMovablePanel>;

    using Keeps::Keeps;

    std::string PanelName() const override { return "GraphicStatusPanel"; }
    void OnStatus(UmpireEntity& player) override;
    void ChangePosition(EStatePositionType state) override { _presenter.StatePosition.Value(state); }

    // The status view on the loaded view's object; none before the panel is loaded.
    GraphicStatusPanelView* StatusView() const;

protected:
    void BindViews(DuderoContext& context) override;
    void Activate() override;
    void OnShowBegin() override;
};

} // namespace Ui::Hud
