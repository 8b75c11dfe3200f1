#pragma once

// One quest card of the tracking column: its view, its expand-and-collapse model, the panel that
// writes a tracked quest into its elements, and the factory that makes all three per card view.

#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "ui/elements/keys/IUiElement.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/tracking/HudTrackingPresenter.h"
#include "ui/hud/tracking/TrackedQuestConditionDrawers.h"
#include "ui/hud/tracking/TrackedQuestOnClickListener.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class DuderoContext;
class DuderoEntity;

namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Ui {
class RectTransform;
}
namespace Ui::Styles {
class StyleConfig;
}

namespace Ui::Hud::Tracking {

using TrackedQuestConditionDrawers =
    Platform::InsertionOrderedMap<ETackedQuestConditionDrawerType, ITrackedQuestConditionDrawer*>;

// A card's view: its child widgets get elements under the card's, and its layout containers are
// laid out again after the card changes.
class TrackedQuestPanelView : public Ui::UiElementsView {
public:
    TrackedQuestPanelView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler)
        : UiElementsView(tweens, scheduler), _scheduler(scheduler) {}

    // Two rendered frames later (the texts have their sizes by then), marks every container for a
    // layout rebuild. Ends without touching anything once the token or the view is gone.
    Platform::Tasks::Task<> Refresh(Platform::Tasks::CancellationToken token);

    std::vector<Platform::Engine::Ref<Platform::Ui::RectTransform>> Container;

private:
    Platform::Tasks::Task<> Rebuild(Platform::Tasks::CancellationToken token);

    Platform::Tasks::MainThreadScheduler& _scheduler;
    Platform::Tasks::CancellationSource _lifetime;
};

// Expands a collapsed card for three seconds on a tap, collapses an open one, and opens the quest
// on a tap of its caption. Main quests stay open.
class HudQuestTrackingPanelModel final {
public:
    static constexpr int OpenSteps = 30;
    static constexpr std::int64_t OpenStepMilliseconds = 100;

    HudQuestTrackingPanelModel(ITrackedQuestOnClickListener& listener, TrackedQuestPanelPresenter& presenter,
                               Platform::Tasks::MainThreadScheduler& scheduler);
    ~HudQuestTrackingPanelModel();
    HudQuestTrackingPanelModel(const HudQuestTrackingPanelModel&) = delete;
    HudQuestTrackingPanelModel& operator=(const HudQuestTrackingPanelModel&) = delete;

    void OnClick();
    void OnOpen();
    // Stops a countdown under way; it never closes the card afterwards.
    void Dispose();

private:
    Platform::Tasks::Task<> OpenForAWhile(Platform::Tasks::CancellationToken token);

    ITrackedQuestOnClickListener& _listener;
    TrackedQuestPanelPresenter& _presenter;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    // One per countdown: a new tap's countdown replaces a running one.
    std::unique_ptr<Platform::Tasks::CancellationSource> _countdown;
    Platform::Tasks::Task<> _running;
};

// Writes the card presenter's quest into the card's elements, found by name under the card.
class TrackedQuestPanel final : public Dudero::IUiElement {
public:
    TrackedQuestPanel(DuderoContext& context, TrackedQuestPanelPresenter& presenter, HudQuestTrackingPanelModel& model,
                      TrackedQuestConditionDrawers drawers, const Ui::Styles::StyleConfig& style,
                      TrackedQuestPanelView& view);
    ~TrackedQuestPanel() override;
    TrackedQuestPanel(const TrackedQuestPanel&) = delete;
    TrackedQuestPanel& operator=(const TrackedQuestPanel&) = delete;

    // The card's element (named after the view's object) under parent the first time, with its
    // children and subscriptions; the existing one after that.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Ends the card's subscriptions and its delayed layout refresh.
    void Dispose();

    const std::string& Name() const { return _name; }

private:
    void OnQuest(const std::optional<TrackedQuest>& quest);
    void OnIsOpen(bool open);
    void RefreshConditions(const TrackedQuest& quest);
    void ClearConditions();
    void RefreshView();
    DuderoEntity* Child(const std::string& child) const;
    void SetVisible(const std::string& child, bool visible) const;

    DuderoContext& _context;
    TrackedQuestPanelPresenter& _presenter;
    HudQuestTrackingPanelModel& _model;
    TrackedQuestConditionDrawers _drawers;
    const Ui::Styles::StyleConfig& _style;
    Platform::Engine::Ref<TrackedQuestPanelView> _view;
    std::string _name;
    // Whether the subscriptions still act; the element's reference to this panel watches it too.
    std::shared_ptr<bool> _live = std::make_shared<bool>(true);
    Platform::Tasks::CancellationSource _lifetime;
    Platform::Tasks::Task<> _refresh;
};

// What the factory made of one card view.
struct TrackedQuestCard {
    std::shared_ptr<TrackedQuestPanelPresenter> Presenter;
    TrackedQuestPanel* Panel = nullptr;
    DuderoEntity* Element = nullptr;
};

// What TrackedQuestPanelFactory keeps.
struct TrackedQuestPanelFactoryNeeds {
    ITrackedQuestOnClickListener& _listener;
    const Ui::Styles::StyleConfig& _style;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

class TrackedQuestPanelFactory final : private Platform::Di::Keeps<TrackedQuestPanelFactoryNeeds> {
public:
    // One drawer per kind; a later drawer of a kind replaces an earlier one.
    TrackedQuestPanelFactory(const TrackedQuestPanelFactoryNeeds& needs,
                             std::vector<ITrackedQuestConditionDrawer*> drawers);

    // A card over the view with its element under parent; the element's subscriptions end the card.
    TrackedQuestCard Create(TrackedQuestPanelView& view, DuderoContext& context, DuderoEntity& parent);

    const TrackedQuestConditionDrawers& Drawers() const { return _drawers; }

private:
    struct Card;

    TrackedQuestConditionDrawers _drawers;
    std::vector<std::shared_ptr<Card>> _cards;
};

} // namespace Ui::Hud::Tracking
