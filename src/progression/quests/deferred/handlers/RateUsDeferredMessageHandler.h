#pragma once

#include "platform/di/Injection.h"
#include "progression/quests/deferred/handlers/WindowDeferredMessageHandlers.h"
#include "progression/quests/deferred/handlers/rateus/RateUsWindow.h"
#include "ui/hud/feed/PlayerStatusListeners.h"

#include <cstdint>

class DeferredMessageContext;
class DuderoContext;

namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::DeferredMessage {

// What RateUsDeferredMessageHandler keeps.
struct RateUsDeferredMessageHandlerNeeds {
    Zelk::Statistics::IStatistics& _statistics;
    DuderoContext& _dudero;
    DeferredMessageContext& _messages;
};

// The rate-us prompt: posted on levels 8 and 12 and on Open; shown a while after its post once the
// HUD is on top, at most three times over all runs and never again after the player rated.
class RateUsDeferredMessageHandler final : public AWindowDeferredMessageHandler<Ui::RateUs::RateUsWindow>,
                                           public Ui::Hud::ILevelUpListener,
                                           private Platform::Di::Keeps<RateUsDeferredMessageHandlerNeeds> {
public:
    static constexpr const char* CounterKey = "RateUs.Counter";
    static constexpr const char* HudName = "Root.Hud";
    // Checks refused after each post.
    static constexpr std::int32_t Pause = 12;

    using Injection = Platform::Di::Interfaces<IDeferredMessageHandler, Tarvesk::Windows::IOnWindowChangeListener,
                                               Ui::Hud::ILevelUpListener>;
    RateUsDeferredMessageHandler(const RateUsDeferredMessageHandlerNeeds& needs,
                                 Tarvesk::Windows::IWindowOpener& opener)
        : AWindowDeferredMessageHandler(opener), Keeps(needs) {}

    EDeferredMessageType Type() const override { return EDeferredMessageType::RateUs; }
    // Every check counts the pause down; once it is below 0, taken exactly while "Root.Hud" is
    // active (refused when the scene has no such element).
    bool Accept(DeferredMessageEntity& message) override;
    void Apply(DeferredMessageEntity& message) override;

    // Posts the prompt now (a tutorial step asks for it).
    void Open();
    void OnLevelUp(std::int32_t level) override;

    std::int32_t PauseLeft() const { return _pause; }

private:
    // One waiting prompt at most; the pause starts again even when one was already waiting.
    void Post();

    std::int32_t _pause = -1;
};

} // namespace Ecs::DeferredMessage
