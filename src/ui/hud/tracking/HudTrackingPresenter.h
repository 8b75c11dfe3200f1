#pragma once

// The quest cards' observable state: one presenter for the column and one per card.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/hud/tracking/TrackedQuest.h"

#include <memory>
#include <optional>
#include <vector>

namespace Ui::Hud::Tracking {

class TrackedQuestPanelPresenter final : public Platform::Di::IDisposable {
public:
    Dudero::EventProperty<> OnShow;
    Dudero::EventProperty<> OnClick;
    Dudero::EventProperty<> OnOpen;
    Dudero::MutableProperty<bool> IsOpen{true};
    // None while the card has no quest to show.
    Dudero::MutableProperty<std::optional<TrackedQuest>> Quest;

    void Dispose() override {
        OnShow.Dispose();
        OnClick.Dispose();
        OnOpen.Dispose();
        IsOpen.Dispose();
        Quest.Dispose();
    }
};

class HudTrackingPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<> Refresh;
    Dudero::EventProperty<> OnShow;
    // The quests on screen, sorted by kind.
    Dudero::MutableProperty<std::vector<TrackedQuest>> Tracking;
    // One per card, in card order; each card's element keeps its presenter alive too.
    std::vector<std::shared_ptr<TrackedQuestPanelPresenter>> Presenters;

    void Dispose() override {
        Refresh.Dispose();
        OnShow.Dispose();
        Tracking.Dispose();
        for (const auto& presenter : Presenters) presenter->Dispose();
        Presenters.clear();
    }
};

} // namespace Ui::Hud::Tracking
