#pragma once

// The lines over a creature's head that say what an action gave and cost, and what it picked up.

#include "creatures/keys/EMessageType.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Game/GameFwd.h"
#include "items/storekeeper/ConsumableParameter.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "services/localization/ILocalization.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ui::Hud {

// What ActionLogMessageBuilder keeps.
struct ActionLogMessageBuilderNeeds {
    const Zelk::Localization::ILocalization& _localization;
};

// Queues the lines on the creature as speech and loot messages; the speech system shows them.
class ActionLogMessageBuilder : private Platform::Di::Keeps<ActionLogMessageBuilderNeeds> {
public:
    static constexpr std::size_t BuilderCapacity = 128;
    static constexpr float LineDuration = 2.0f;

    explicit ActionLogMessageBuilder(const ActionLogMessageBuilderNeeds& needs);

    // What the action gave ("IGet", styled as experience), then what it cost ("ISpent", as damage),
    // appended to the agent's speech.
    void CreateConsumeLog(GameEntity& agent, const ActionsEntity& action);

    // Everything taken, one loot line per kind, in order.
    void CreatePickupLog(GameEntity& agent, std::span<const std::pair<Zelk::Storekeeper::ItemId, std::int32_t>> items);
    // The item's name and how many: its icon flies to the inventory, or to the pet's button when
    // the agent is not the player.
    void CreatePickupLog(GameEntity& agent, const Zelk::Storekeeper::ItemId& item, std::int32_t quantity,
                         Ecs::Games::EMessageType type);

    // An amount as the lines write it: invariant decimals without trailing zeros.
    static void AppendAmount(std::string& builder, float amount);

private:
    void AppendParameters(std::string_view name, const std::vector<Storekeeper::ConsumableParameter>& parameters);

    std::string _builder;
};

} // namespace Ui::Hud
