/*
 * Turns what an action gave, what it cost and what was picked up into localized text lines on a
 * creature. Gains and costs are added to the agent's speech list, which is then written back
 * whole, while pickups go out one by one through SpeakLoot. Both paths compose their text in the
 * one _builder member, so each must leave it empty for the next line, and one builder can't
 * compose two lines at once.
 */
#include "ui/hud/ActionLogMessageBuilder.h"

#include "creatures/GameContextExtensions.h"
#include "creatures/keys/SpeakMessage.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Game/GameEntity.h"

#include <array>
#include <charconv>

namespace Ui::Hud {

using Ecs::Games::EMessageType;
using Ecs::Games::GameContextExtensions;
using Ecs::Games::SpeakMessage;

ActionLogMessageBuilder::ActionLogMessageBuilder(const ActionLogMessageBuilderNeeds& needs) : Keeps(needs) {
    _builder.reserve(BuilderCapacity);
}

void ActionLogMessageBuilder::AppendAmount(std::string& builder, float amount) {
    // Fixed notation in the fewest digits that read back as the same float: 2.5 and 10, never 1e+01.
    std::array<char, 64> digits{};
    // 64 characters hold any finite float in this notation: the largest has 39 digits before the
    // point.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), amount, std::chars_format::fixed);
    if (written.ec != std::errc()) return;
    builder.append(digits.data(), written.ptr);
}

// The name only picks the sign and is not written out: "IGet" gives a plus, anything else a minus.
// Two gains of 2.5 and 10 read as "A +2.5, B +10", with A and B the localized parameter names. The
// text is added to whatever _builder already holds.
void ActionLogMessageBuilder::AppendParameters(std::string_view name,
                                               const std::vector<Storekeeper::ConsumableParameter>& parameters) {
    const char* sign = name == "IGet" ? "+" : "-";
    bool first = true;
    for (const Storekeeper::ConsumableParameter& parameter : parameters) {
        if (!first) _builder.append(", ");
        first = false;
        _builder.append(_localization.Find("EConsumableParameter", Storekeeper::ToString(parameter.Type)).View());
        _builder.append(" ").append(sign);
        AppendAmount(_builder, parameter.Amount);
    }
}

void ActionLogMessageBuilder::CreateConsumeLog(GameEntity& agent, const ActionsEntity& action) {
    std::vector<SpeakMessage> messages;
    // Lines already waiting are taken over first, so the replacement at the end keeps them ahead
    // of the new ones.
    if (agent.hasSpeak()) {
        messages = std::move(agent.speak().Messages);
    } else {
        messages.reserve(GameContextExtensions::SpeakListCapacity);
    }
    // A component whose array was let go lists nothing.
    if (action.hasRewardParameters() && action.rewardParameters().Array) {
        AppendParameters("IGet", *action.rewardParameters().Array);
        messages.push_back(SpeakMessage{EMessageType::Experience, _builder, true, LineDuration});
        // The message has its own copy of the text by now. Without this clear the cost line would
        // start with the gains.
        _builder.clear();
    }
    if (action.hasConsumeParameters() && action.consumeParameters().Array) {
        AppendParameters("ISpent", *action.consumeParameters().Array);
        messages.push_back(SpeakMessage{EMessageType::Damage, _builder, true, LineDuration});
        _builder.clear();
    }
    // Runs even when nothing was added, so an agent that had no speech ends up with an empty list.
    agent.ReplaceSpeak(messages);
}

void ActionLogMessageBuilder::CreatePickupLog(
    GameEntity& agent, std::span<const std::pair<Zelk::Storekeeper::ItemId, std::int32_t>> items) {
    _builder.clear();
    for (const auto& [item, quantity] : items) CreatePickupLog(agent, item, quantity, EMessageType::FreeLoot);
}

// Three pieces of an item named Wood give "Wood +3". The text is copied out and the buffer cleared
// before SpeakLoot is called.
void ActionLogMessageBuilder::CreatePickupLog(GameEntity& agent, const Zelk::Storekeeper::ItemId& item,
                                              std::int32_t quantity, EMessageType type) {
    _builder.append(_localization.Find(item.Value(), "Name").View());
    _builder.append(" +").append(std::to_string(quantity));
    std::string text = _builder;
    _builder.clear();
    // The player's own pickups carry no target id; any other agent passes its own id.
    const InstanceId target = agent.isPlayer() ? InstanceId::None() : agent.id().Value;
    GameContextExtensions::SpeakLoot(agent, type, text, item.Value(), target);
}

} // namespace Ui::Hud
