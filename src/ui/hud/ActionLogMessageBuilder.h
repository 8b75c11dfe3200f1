#pragma once

// Least form of the builder of the action log lines over a creature's head: it keeps which
// creature and which action each consume log was asked for, and which creature each pick-up log
// names with what. The speech lines themselves come with the world canvas's speech messages.

#include "core/ids/InstanceId.h"
#include "creatures/keys/EMessageType.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameEntity.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <utility>

namespace Ui::Hud {

class ActionLogMessageBuilder {
public:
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

    struct PickupLog {
        InstanceId Creature;
        Zelk::Storekeeper::ItemId Item;
        std::int32_t Quantity = 0;
        Ecs::Games::EMessageType Type = Ecs::Games::EMessageType::None;

        friend bool operator==(const PickupLog&, const PickupLog&) = default;
    };

    // The item and how many of it the creature took, as its loot speech.
    void CreatePickupLog(const GameEntity& creature, const Zelk::Storekeeper::ItemId& item, std::int32_t quantity,
                         Ecs::Games::EMessageType type) {
        if (PickupLogs.size() == Kept) PickupLogs.pop_front();
        PickupLogs.push_back({creature.hasId() ? creature.id().Value : InstanceId::None(), item, quantity, type});
    }

    // Everything a container held, one loot line per kind.
    void CreatePickupLog(const GameEntity& creature,
                         std::span<const std::pair<Zelk::Storekeeper::ItemId, std::int32_t>> items) {
        for (const auto& [item, quantity] : items)
            CreatePickupLog(creature, item, quantity, Ecs::Games::EMessageType::FreeLoot);
    }

    // Oldest first.
    std::deque<ConsumeLog> ConsumeLogs;
    std::deque<PickupLog> PickupLogs;
};

} // namespace Ui::Hud
