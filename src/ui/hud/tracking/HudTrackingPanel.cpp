/*
 * Builds one card per card view and wires the column's presenter to its model. BindViews fills the
 * presenter's card list, BindModels subscribes the model to refresh, show and new quest lists, and
 * OnShowBegin fires the show event, which makes the model gather the quests and hand them to the
 * cards.
 */
#include "ui/hud/tracking/HudTrackingPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"

namespace Ui::Hud::Tracking {

HudTrackingPanel::HudTrackingPanel(const HudTrackingPanelNeeds& needs) : Keeps(needs) {}

// The subscriptions hold their own share of this flag, so they can still read it once the panel is
// gone.
HudTrackingPanel::~HudTrackingPanel() { *_live = false; }

void HudTrackingPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    auto* view = GetView<HudTrackingPanelView>();
    DuderoEntity* element = UiElement();
    if (view == nullptr || element == nullptr) return;
    for (const Platform::Engine::Ref<TrackedQuestPanelView>& card : view->TrackingPanels) {
        TrackedQuestPanelView* cardView = card.Get();
        if (cardView == nullptr) continue;
        // The model pairs quests and cards by index, so this order decides which card shows which
        // quest.
        _presenter.Presenters.push_back(_factory.Create(*cardView, context, *element).Presenter);
    }
}

void HudTrackingPanel::BindModels() {
    APanelBuilder::BindModels();
    // The handlers capture the model and the flag, not the panel itself.
    HudTrackingModel& model = _model;
    const std::shared_ptr<bool> live = _live;
    _presenter.Refresh.Subscribe(Dudero::Delegate<void()>::Of(model, [live, &model] {
        if (*live) model.Refresh();
    }));
    _presenter.OnShow.Subscribe(Dudero::Delegate<void()>::Of(model, [live, &model] {
        if (*live) model.OnShow();
    }));
    _presenter.Tracking.Subscribe(Dudero::Delegate<void(const std::vector<TrackedQuest>&)>::Of(
                                      model,
                                      [live, &model](const std::vector<TrackedQuest>& quests) {
                                          if (*live) model.OnChange(quests);
                                      }),
                                  false);
}

void HudTrackingPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    _presenter.OnShow.Fire();
}

} // namespace Ui::Hud::Tracking
