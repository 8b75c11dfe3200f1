#pragma once

// Which quests the cards show: the model gathers the on-screen quests, the listener asks it to
// whenever quests or the scene change.

#include "ecs/Dudero/DuderoListeners.h"
#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "progression/quests/IOnQuestChangedListener.h"
#include "progression/quests/QuestContextProvider.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "ui/hud/tracking/HudTrackingPresenter.h"
#include "ui/hud/tracking/TrackedQuestFactory.h"
#include "world/map/keys/IOnMapLoadedListener.h"

#include <vector>

namespace Ui::Hud::Tracking {

// What HudTrackingModel keeps.
struct HudTrackingModelNeeds {
    HudTrackingPresenter& _presenter;
    Ecs::Quests::QuestContextProvider& _quests;
    TrackedQuestFactory& _factory;
};

class HudTrackingModel final : private Platform::Di::Keeps<HudTrackingModelNeeds> {
public:
    explicit HudTrackingModel(const HudTrackingModelNeeds& needs);

    // The active on-screen quests, sorted by card kind (no order among one kind), into Tracking.
    void Refresh();
    void OnShow() { Refresh(); }
    // Card i shows quest i; cards beyond the list show none, quests beyond the cards are not shown.
    void OnChange(const std::vector<TrackedQuest>& quests);

private:
    Platform::Ecs::Group<QuestEntity>& _onScreen;
};

// What HudTrackingListener keeps.
struct HudTrackingListenerNeeds {
    HudTrackingPresenter& _presenter;
};

// Every entry point asks for a refresh. Changed quests come once each in the frame's clean-up.
class HudTrackingListener final : public Ecs::Quests::IOnQuestChangedListener,
                                  public Ui::IOnLocationLoadedListener,
                                  public Ecs::Maps::IOnMapLoadedListener,
                                  public Ecs::Duderos::IOnActiveChangedListener,
                                  private Platform::Di::Keeps<HudTrackingListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Quests::IOnQuestChangedListener, Ui::IOnLocationLoadedListener,
                                               Ecs::Maps::IOnMapLoadedListener>;

    using Keeps::Keeps;

    void OnQuestChanged(QuestEntity&) override { _presenter.Refresh.Fire(); }
    void OnLocationLoaded() override { _presenter.Refresh.Fire(); }
    void OnMapLoaded(Ecs::Maps::MapPlanBehaviour&) override { _presenter.Refresh.Fire(); }
    // No element registers it.
    void OnActiveChanged(DuderoEntity&) override { _presenter.Refresh.Fire(); }
};

} // namespace Ui::Hud::Tracking
