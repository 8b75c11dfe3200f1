#pragma once

// The deferred queue's handler of the daily reward event.

#include "platform/di/Injection.h"
#include "progression/quests/deferred/handlers/WindowDeferredMessageHandlers.h"
#include "ui/hud/daily/DailyRewardWindow.h"

class SharedContext;

namespace DailyRewards {
class DailyRewardPresenter;
}
namespace Shared {
class SharedContextProvider;
}

namespace Ecs::DeferredMessage {

// Taken once the tutorial of the player's location is complete; tells the daily reward presenter,
// and the message stays current while the daily reward window is on top.
class DailyRewardPanelDeferredMessageHandler final : public AWindowDeferredMessageHandler<Ui::DailyRewardWindow> {
public:
    using Injection = Interfaces;

    DailyRewardPanelDeferredMessageHandler(Tarvesk::Windows::IWindowOpener& windowOpener,
                                           DailyRewards::DailyRewardPresenter& dailyReward,
                                           ::Shared::SharedContextProvider& shared);

    EDeferredMessageType Type() const override { return EDeferredMessageType::DailyRewardEvent; }
    bool Accept(DeferredMessageEntity& message) override;
    void Apply(DeferredMessageEntity& message) override;

private:
    DailyRewards::DailyRewardPresenter& _dailyReward;
    SharedContext& _shared;
};

} // namespace Ecs::DeferredMessage
