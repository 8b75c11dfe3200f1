#pragma once

// The column of quest cards on the HUD and on the world map.

#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/tracking/HudTrackingModel.h"
#include "ui/hud/tracking/HudTrackingPresenter.h"
#include "ui/hud/tracking/TrackedQuestPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace Ui::Hud::Tracking {

// The cards' views in display order; there are as many cards as the asset has views.
class HudTrackingPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    std::vector<Platform::Engine::Ref<TrackedQuestPanelView>> TrackingPanels;
};

// What HudTrackingPanel keeps.
struct HudTrackingPanelNeeds {
    HudTrackingPresenter& _presenter;
    HudTrackingModel& _model;
    TrackedQuestPanelFactory& _factory;
};

class HudTrackingPanel final : public Tarvesk::Windows::APanelBuilder,
                               private Platform::Di::Keeps<HudTrackingPanelNeeds> {
public:
    explicit HudTrackingPanel(const HudTrackingPanelNeeds& needs);
    ~HudTrackingPanel() override;

    std::string PanelName() const override { return "HudTrackingPanel"; }

protected:
    // One card per card view, in order, each presenter appended to the column's.
    void BindViews(DuderoContext& context) override;
    // Refresh and show reach the model; a new list of quests goes to the cards.
    void BindModels() override;
    void OnShowBegin() override;

private:
    // The subscriptions act only while the panel exists; they may outlive it in the presenter.
    std::shared_ptr<bool> _live = std::make_shared<bool>(true);
};

} // namespace Ui::Hud::Tracking
