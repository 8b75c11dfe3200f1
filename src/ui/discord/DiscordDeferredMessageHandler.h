#pragma once

// The deferred queue's handler of the community invitation.

#include "platform/di/Injection.h"
#include "progression/quests/deferred/handlers/WindowDeferredMessageHandlers.h"
#include "ui/discord/Discord.h"

namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::DeferredMessage {

// What DiscordDeferredMessageHandler keeps.
struct DiscordDeferredMessageHandlerNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// Always taken. Opens the invitation once the base's tutorial is over, counting each offer, at
// most five times over the game; a join counts 100 and ends the offers.
class DiscordDeferredMessageHandler final : public AWindowDeferredMessageHandler<Ui::Discord::DiscordWindow>,
                                            private Platform::Di::Keeps<DiscordDeferredMessageHandlerNeeds> {
public:
    using Injection = Interfaces;
    static constexpr const char* Key = Ui::Discord::DiscordCounterKey;
    static constexpr const char* TutorialKey = "Tutorial.Base.Index";
    // The index of a tutorial's last step.
    static constexpr double TutorialEnd = 2147483647.0;
    // Offers beyond this total are not made.
    static constexpr double MaxTotal = 4.0;

    DiscordDeferredMessageHandler(const DiscordDeferredMessageHandlerNeeds& needs,
                                  Tarvesk::Windows::IWindowOpener& windowOpener)
        : AWindowDeferredMessageHandler(windowOpener), Keeps(needs) {}

    EDeferredMessageType Type() const override { return EDeferredMessageType::Discord; }
    bool Accept(DeferredMessageEntity&) override { return true; }
    // Does nothing (the message ends on the next frame) before the base's tutorial ended or once
    // the counter's total is above 4.
    void Apply(DeferredMessageEntity& message) override;
};

} // namespace Ecs::DeferredMessage
