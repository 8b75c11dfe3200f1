#pragma once

// Least form of the builder of the action log lines over a creature's head: it keeps which
// creature and which action each consume log was asked for. The speech lines themselves come with
// the world canvas's speech messages.

#include "core/ids/InstanceId.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameEntity.h"
#include "platform/di/Injection.h"

#include <cstddef>
#include <deque>

namespace Ui::Hud {

class ActionLogMessageBuilder {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>>;

    struct ConsumeLog {
        InstanceId Agent;
        InstanceId Action;

        friend bool operator==(const ConsumeLog&, const ConsumeLog&) = default;
    };

    // The most recent logs kept, so a long session stays bounded.
    static constexpr std::size_t Kept = 64;

    // What the action gave and what it cost, above the agent.
    void CreateConsumeLog(const GameEntity& agent, const ActionsEntity& action) {
        if (ConsumeLogs.size() == Kept) ConsumeLogs.pop_front();
        ConsumeLogs.push_back({agent.hasId() ? agent.id().Value : InstanceId::None(),
                               action.hasId() ? action.id().Value : InstanceId::None()});
    }

    // Oldest first.
    std::deque<ConsumeLog> ConsumeLogs;
};

} // namespace Ui::Hud
