/*
 * Decides what the mutant attack window shows and what its button does. A change of state sets
 * labels, visibility, icons and the countdown's end; initialization then adds rewards and mutants
 * and passes the incident to the mutant attack model. Both steps find the incident through the
 * message kept in the presenter, so the message must be stored before either runs. The results go
 * out through presenter properties, and the state is read back from there, which is why it has to
 * be set before initialization and the click.
 */
#include "ui/events/MutantAttackPanelModel.h"

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "progression/incidents/keys/IncidentSettingsEntries.h"
#include "progression/quests/QuestsDatabase.h"
#include "services/logging/D.h"
#include "ui/events/DeathModels.h"
#include "ui/events/MutantAttackPanelPresenter.h"
#include "ui/events/MutantAttackUiLabelKeys.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/icons/IIconDatabase.h"

#include <string>
#include <utility>
#include <vector>

namespace Ui::MutantAttack {

using Ecs::Incidents::EMutantAttackState;

namespace {

// Win takes the first background; Defense and Lose share the second.
constexpr const char* WinBackground = "Location.Base.Preview";
constexpr const char* DefaultBackground = "MutantAttack.Lose";
// Lose takes the first icon, the other states the second.
constexpr const char* LoseStationsIcon = "UiIcons.Chest";
constexpr const char* DefaultStationsIcon = "UiIcons.Craft";

} // namespace

// Follows the presenter's message to its incident by id. Null comes back when there is no enabled
// mutant attack message or when the id finds no incident. Both cases are logged here with the
// calling step's name, so callers need only test for null.
IncidentEntity* MutantAttackPanelModel::Incident(const char* step) const {
    DeferredMessageEntity* message = _presenter.Deferred.Value();
    if (message == nullptr || !message->isEnabled() || !message->hasMutantAttack()) {
        D::Error(LogTag, std::string(step) + ": the window shows no mutant attack message");
        return nullptr;
    }
    const Ecs::Incidents::IncidentId& id = message->mutantAttack().IncidentId;
    IncidentEntity* incident = GetEntityWithIncidentId(_incidents.Context(), id);
    if (incident == nullptr) D::Error(LogTag, std::string(step) + ": no incident \"" + id.Value() + "\"");
    return incident;
}

// Nearly everything here follows from the state alone; the countdown's end is the one value that
// needs the incident.
void MutantAttackPanelModel::OnChangeState(EMutantAttackState state) {
    const MutantAttackUiLabelKeys& keys = _labelKeys.GetHeaders(state);
    _presenter.MainHeader.Value(keys.MainHeader);
    _presenter.MutantsInfoLabel.Value(keys.MutantsHeader);
    _presenter.StationsDestroyedLabel.Value(keys.StationsHeader);
    _presenter.EventButtonLabel.Value(keys.EventButtonLabel);

    const bool defense = state == EMutantAttackState::Defense;
    const bool lose = state == EMutantAttackState::Lose;
    const bool win = state == EMutantAttackState::Win;
    _presenter.TimerVisible.Value(defense);
    _presenter.AttackFailedVisible.Value(lose);
    _presenter.MainBackgroundVisible.Value(win);
    // Defense and Lose share this background, while the main one is for Win alone. Lose, for
    // example, gives timer off, failure on, main background off and defense background on.
    _presenter.DefenseBackgroundVisible.Value(defense || lose);
    // Win and Lose have no countdown, so they skip the incident lookup. If the incident or its
    // timestamp is missing, the error is logged and AttackDuration keeps its previous value.
    if (_presenter.TimerVisible.Value()) {
        if (IncidentEntity* incident = Incident("OnChangeState")) {
            if (incident->hasTimestamp())
                _presenter.AttackDuration.Value(incident->timestamp().Value);
            else
                D::Error(LogTag, "The incident \"" + incident->incidentId().Id.Value() + "\" has no end time");
        }
    }
    _presenter.MainBackgroundIcon.Value(win ? WinBackground : DefaultBackground);
    // Hidden in all states, so the label does not depend on the outcome.
    _presenter.StationsNotDestroyedLabelVisible.Value(false);
    _presenter.StationsDestroyedLabelVisible.Value(lose);
    _presenter.StationsDestroyedIconVisible.Value(lose);
    _presenter.StationsDestroyedIcon.Value(_icons.Find(std::string(lose ? LoseStationsIcon : DefaultStationsIcon)));
}

// Relies on MutantAttackState being set already. Without an incident it stops at once and leaves
// the presenter's rewards and mutants as they were.
void MutantAttackPanelModel::OnInitialize() {
    IncidentEntity* incident = Incident("OnInitialize");
    if (incident == nullptr) return;
    const std::string& id = incident->incidentId().Id.Value();

    // An attack without a quest still shows and is still fought or closed: only its rewards are empty.
    const Ecs::Quests::Quest* quest = nullptr;
    if (!incident->hasQuests() || incident->quests().List.empty()) {
        D::Error(LogTag, "The incident \"" + id + "\" has no quest to take the rewards from");
    } else {
        // The first quest in the list alone supplies the rewards; further ones are not looked at.
        const Ecs::Quests::QuestId& questId = incident->quests().List.front().Id;
        quest = _quests.Find(questId);
        if (quest == nullptr)
            D::Error(LogTag,
                     "The quest \"" + questId.Value() + "\" of the incident \"" + id + "\" is not in the table");
    }
    // The span only views the quest's list, and SetReward copies the items out. With no quest, the
    // empty span clears the rewards.
    SetReward(quest != nullptr ? std::span<const ::Blueprints::Ingredient>(quest->Rewards)
                               : std::span<const ::Blueprints::Ingredient>());

    // Kept in a local so that the entry stays owned while SetMutantsInfo works with the raw
    // pointer. It may be null, as it is for an incident without settings.
    const auto entry = incident->hasIncidentSettings() ? incident->incidentSettings().MutantAttack() : nullptr;
    SetMutantsInfo(*incident, entry.get());

    // Runs after rewards and mutants are written, so the handlers start with both already in the
    // presenter.
    switch (_presenter.MutantAttackState.Value()) {
    case EMutantAttackState::Win:
        _mutantAttackModel.OnWin(*incident);
        break;
    case EMutantAttackState::Defense:
        _mutantAttackModel.OnDefence(*incident);
        break;
    default:
        throw Platform::ArgumentOutOfRangeException("MutantAttackState",
                                                    "The mutant attack window does not show the state " +
                                                        MutantAttackStateName(_presenter.MutantAttackState.Value()));
    }
}

// Turns ingredients into item rewards one for one, in the quest's order and without merging equal
// items. The result is written even when empty, which replaces the rewards of an earlier showing.
void MutantAttackPanelModel::SetReward(std::span<const ::Blueprints::Ingredient> rewards) {
    std::vector<Dudero::RewardItem> items;
    items.reserve(rewards.size());
    for (const ::Blueprints::Ingredient& reward : rewards)
        items.push_back({Dudero::ERewardType::Item, reward.Item.Value(), reward.Quantity, 0.0f});
    _presenter.RewardsData.Value(std::move(items));
}

// Defense lists the attackers from the settings, while the other states list the kills recorded on
// the incident. If the source for the state is missing, an empty list is written, so no earlier
// mutants stay on view.
void MutantAttackPanelModel::SetMutantsInfo(const IncidentEntity& incident,
                                            const Ecs::Incidents::MutantAttackEntry* entry) {
    Dudero::ItemCounts mutants;
    if (_presenter.MutantAttackState.Value() == EMutantAttackState::Defense) {
        if (entry != nullptr) {
            for (const Ecs::Incidents::MutantAttackEnemySettings& enemy : entry->Enemies) {
                const std::string& npc = enemy.Id.Value();
                // Entries for the same npc are summed: 3 of one, 2 of another and 1 more of the
                // first give 4 and 2. The limit holds back new kinds only: once MutantKinds are
                // listed, a further kind is dropped, but a listed one still grows.
                if (std::int32_t* count = mutants.Find(npc))
                    *count += enemy.Count;
                else if (mutants.Count() < MutantKinds)
                    mutants.Insert(npc, enemy.Count);
            }
        }
    } else if (incident.hasMutantAttackEnemiesKilled()) {
        for (const auto& [npc, kills] : incident.mutantAttackEnemiesKilled().Value.Entries())
            mutants.Insert(npc.Value(), kills);
    }
    _presenter.MutantsData.Value(std::move(mutants));
}

// The click closes the window whatever the state. After a win it first marks the current location
// to be loaded again; if there is no current location, that is logged and the window still closes.
void MutantAttackPanelModel::OnEventButtonClicked() {
    if (_presenter.MutantAttackState.Value() == EMutantAttackState::Win) {
        if (SceneEntity* location = _scenes.Context().currentEntity())
            location->isMarkToLoad(true);
        else
            D::Error(LogTag, "No current location to load again after the win");
    }
    _windows.BackWindow();
}

} // namespace Ui::MutantAttack
