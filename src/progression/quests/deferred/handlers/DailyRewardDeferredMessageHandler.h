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

// What DailyRewardPanelDeferredMessageHandler keeps.
struct DailyRewardPanelDeferredMessageHandlerNeeds {
    DailyRewards::DailyRewardPresenter& _dailyReward;
};

// Taken once the tutorial of the player's location is complete; tells the daily reward presenter,
// and the message stays current while the daily reward window is on top.
class DailyRewardPanelDeferredMessageHandler final
    : public AWindowDeferredMessageHandler<Ui::DailyRewardWindow>,
      private Platform::Di::Keeps<DailyRewardPanelDeferredMessageHandlerNeeds> {
public:
    using Injection = Interfaces;

    DailyRewardPanelDeferredMessageHandler(const DailyRewardPanelDeferredMessageHandlerNeeds& needs,
                                           Tarvesk::Windows::IWindowOpener& windowOpener,
                                           ::Shared::SharedContextProvider& shared);

    EDeferredMessageType Type() const override { return EDeferredMessageType::DailyRewardEvent; }
    bool Accept(DeferredMessageEntity& message) override;
    void Apply(DeferredMessageEntity& message) override;

private:
    SharedContext& _shared;
};

} // namespace Ecs::DeferredMessage
