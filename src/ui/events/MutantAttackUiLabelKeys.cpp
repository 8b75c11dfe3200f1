/*
 * Holds a fixed table from attack state to the four localization keys the window shows, filled
 * once by the constructor and only read afterwards. A lookup for a state without a row throws, and
 * the state's name goes into the message so that the log tells which one was asked for.
 */
#include "ui/events/MutantAttackUiLabelKeys.h"

#include "core/strings/StringExtensions.h"
#include "platform/core/Exception.h"

#include <cstdint>

namespace Ui::MutantAttack {

using Ecs::Incidents::EMutantAttackState;

MutantAttackUiLabelKeysContainer::MutantAttackUiLabelKeysContainer() {
    _keys[EMutantAttackState::Defense] = {
        "Ui.Incident.MutantAttack.Start.Header", "Ui.Incident.MutantAttack.Start.Caption",
        "Ui.Incident.MutantAttack.Defense.Mutants.Caption", "Ui.Incident.MutantAttack.Button.Defend"};
    // Each row is filled by position: header, attackers' caption, stations' caption, button. Lose
    // and Win share the attackers' caption.
    _keys[EMutantAttackState::Lose] = {"Ui.Incident.MutantAttack.Lose.MainHeader",
                                       "Ui.Incident.MutantAttack.Win.Caption",
                                       "Ui.Incident.MutantAttack.Lose.LootLost.Label", "Ui.Buttons.Good"};
    _keys[EMutantAttackState::Win] = {"Ui.Incident.MutantAttack.Win.Header", "Ui.Incident.MutantAttack.Win.Caption",
                                      "Ui.Incident.MutantAttack.Lose.Stations.Caption", "Ui.Scout.Buttons.Claim"};
}

const MutantAttackUiLabelKeys& MutantAttackUiLabelKeysContainer::GetHeaders(EMutantAttackState state) const {
    // Searched with find, since the index operator would add an empty row instead of failing and
    // cannot be used on a const map.
    const auto found = _keys.find(state);
    if (found == _keys.end())
        throw Platform::Exception(
            Zelk::Extensions::StringExtensions::FormatFrom("No labelKeys for '{0}'", MutantAttackStateName(state)));
    return found->second;
}

std::string MutantAttackStateName(EMutantAttackState state) {
    switch (state) {
    case EMutantAttackState::Defense:
        return "Defense";
    case EMutantAttackState::Lose:
        return "Lose";
    case EMutantAttackState::Win:
        return "Win";
    case EMutantAttackState::Skip:
        return "Skip";
    }
    // Reached only by a value outside the four names, such as one cast from a bad number; 9 would
    // give "9".
    return std::to_string(static_cast<std::int32_t>(state));
}

} // namespace Ui::MutantAttack
