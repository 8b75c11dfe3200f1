#pragma once

// What a tap on a quest card's caption opens.

#include "platform/di/Injection.h"
#include "ui/hud/tracking/TrackedQuest.h"

namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Hud::Tracking {

class ITrackedQuestOnClickListener {
public:
    virtual ~ITrackedQuestOnClickListener() = default;
    virtual void OnClicked(const TrackedQuest& quest) = 0;
};

// What TrackedQuestOnClickListener keeps.
struct TrackedQuestOnClickListenerNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
};

// The gameplay scene's: the quest book at the quest, or the blueprints screen at a tracked blueprint.
class TrackedQuestOnClickListener final : public ITrackedQuestOnClickListener,
                                          private Platform::Di::Keeps<TrackedQuestOnClickListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITrackedQuestOnClickListener>;

    using Keeps::Keeps;

    void OnClicked(const TrackedQuest& quest) override;
};

// The map scene's: the cards open nothing there.
class TrackedQuestOnClickListenerStub final : public ITrackedQuestOnClickListener {
public:
    using Injection = Platform::Di::Interfaces<ITrackedQuestOnClickListener>;

    void OnClicked(const TrackedQuest&) override {}
};

} // namespace Ui::Hud::Tracking
