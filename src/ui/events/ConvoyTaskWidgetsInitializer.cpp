/*
 * Turns the escort's task list into pooled widget elements for the convoy window. CreateTasks
 * walks the list and, for each index, resolves the quest row, asks the checker whether its
 * conditions are met, takes an element from the pool and writes its index, icon, look and touch
 * state. SetTaskTexts then writes the task text and, when the conditions are met, the difficulty
 * or reward line; for a locked task CreateTasks writes that line itself. Clicks come back through
 * one shared callback that receives the clicked element's index.
 */
#include "ui/events/ConvoyTaskWidgetsInitializer.h"

#include "core/strings/StringExtensions.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Incident/IncidentEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestRequiredConditionsChecker.h"
#include "progression/quests/QuestsDatabase.h"
#include "services/localization/ILocalization.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/events/ConvoyPanel.h"
#include "ui/events/ConvoyTaskWidget.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/icons/IIconDatabase.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace Ui::Convoy {

using Ecs::Duderos::AnyObject;
using Ecs::Incidents::EConvoyPanelUiState;
using Ui::Styles::ETextType;
using Zelk::Extensions::StringExtensions::FormatFrom;

// The clamp comes before the cast because casting a double outside the int32 range is undefined
// behaviour. NaN needs its own test, since it fails both range comparisons and would reach the
// cast. For example, 4.9 gives 4, -4.9 gives -4 and 3e9 gives 2147483647.
std::int32_t ConvoyTruncate(double value) {
    if (std::isnan(value)) return 0;
    constexpr double low = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr double high = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    if (value <= low) return std::numeric_limits<std::int32_t>::min();
    if (value >= high) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

// A returned row has at least one condition, which SetTaskTexts relies on. The result refers to
// the row found in the table, not to a copy made here.
const Ecs::Quests::Quest& ConvoyTaskQuest(const Ecs::Quests::QuestsDatabase& quests, const IncidentEntity& incident,
                                          std::size_t index) {
    if (!incident.hasQuests() || index >= incident.quests().List.size()) {
        throw Platform::ArgumentOutOfRangeException("index",
                                                    "The escort has no task " + std::to_string(index) + " to show");
    }
    const Ecs::Quests::QuestId& id = incident.quests().List[index].Id;
    const Ecs::Quests::Quest* quest = quests.Find(id);
    if (quest == nullptr) throw Platform::Exception("The convoy's task quest \"" + id.Value() + "\" was not found");
    if (quest->Conditions.empty()) {
        throw Platform::ArgumentOutOfRangeException("Conditions", "The convoy's task quest \"" + id.Value() +
                                                                      "\" has no condition to describe it");
    }
    return *quest;
}

void ConvoyTaskLook::Apply(DuderoEntity& element, bool selected, const Ui::Styles::StyleConfig& style) {
    element.isSelected(selected);
    element.ReplaceColor(style.GetColor(selected ? Selected : Other));
}

std::vector<DuderoEntity*> ConvoyTaskWidgetsInitializer::CreateTasks(const IncidentEntity& incident,
                                                                     EConvoyPanelUiState state,
                                                                     const Ecs::Quests::QuestsDatabase& quests,
                                                                     std::int32_t currentTaskIndex,
                                                                     std::function<void(std::int32_t)> onTaskSelected) {
    std::vector<DuderoEntity*> tasks;
    if (!incident.hasQuests()) return tasks;
    // Checked only after the exit above, so an escort without quests gives an empty list even
    // while the panel has no parent or container.
    DuderoEntity* parent = _presenter.Parent.Value();
    Platform::Engine::SceneObject* container = _presenter.TasksContainer.Value();
    if (parent == nullptr || container == nullptr)
        throw Platform::Exception("[ConvoyTaskWidgetsInitializer] The convoy panel has no element to put tasks under");

    const std::size_t count = incident.quests().List.size();
    tasks.reserve(count);
    // One shared copy of the callback serves all the click handlers and lives as long as any of
    // them. An empty callback is allowed: the handler tests it before calling.
    auto selected = std::make_shared<std::function<void(std::int32_t)>>(std::move(onTaskSelected));
    for (std::size_t i = 0; i < count; ++i) {
        const Ecs::Quests::Quest& quest = ConvoyTaskQuest(quests, incident, i);
        const auto [met, failed] = _checker.CheckRequiredConditions(quest);

        DuderoEntity* element =
            _pool.Get(std::string(ConvoyTaskKeys::ElementPrefix) + std::to_string(i), *parent, *container);
        element->ReplaceIndex(static_cast<std::int32_t>(i));
        element->ReplaceIcon(_icons.Find(quest.Icon));
        // The handler reads the index from the clicked element instead of capturing i, so the
        // element must keep the index written above for the click to name the right task.
        Ecs::Duderos::DuderoContextExtensions::SubscribeOnClick(*element, [selected](DuderoEntity& clicked) {
            if (*selected && clicked.hasIndex()) (*selected)(clicked.index().Value);
        });

        // An index that matches no task, such as -1, leaves every task drawn as not chosen.
        const bool current = static_cast<std::int32_t>(i) == currentTaskIndex;
        ConvoyTaskLook::Apply(*element, current, _style);
        element->ReplaceBoolean(met);
        // A locked task can't be touched in any state. With three open tasks and currentTaskIndex
        // 1, the reward state leaves only task 1 touchable; in other states all three are.
        element->isInteractable(met && !(state == EConvoyPanelUiState::Reward && !current));
        SetTaskTexts(*element, incident, state, i, quest, met);

        // SetTaskTexts has left the second line unwritten for a locked task, so it is filled here.
        // A failed Statistics condition is described by its own text; any other failure is shown
        // as a level demand.
        if (!met) {
            if (failed != nullptr && failed->Type == Ecs::Quests::EQuestCondition::Statistics) {
                element->ReplaceString(_localization.Find(ConvoyTaskKeys::CompleteQuest).Str() + " " +
                                       _localization.Find(failed->Localization).Str());
            } else {
                // The checker's failed condition may be null, and the level then reads 0. A demand
                // of 12.0 gives the label followed by 12, in red.
                const std::int32_t level = failed != nullptr ? ConvoyTruncate(failed->Demand) : 0;
                element->ReplaceString(FormatFrom(ConvoyTaskKeys::NeedLevelFormat,
                                                  _localization.Find(ConvoyTaskKeys::NeedLevel).Str(), level));
            }
        }
        tasks.push_back(element);
    }
    return tasks;
}

void ConvoyTaskWidgetsInitializer::SetTaskTexts(DuderoEntity& element, const IncidentEntity& incident,
                                                EConvoyPanelUiState state, std::size_t index,
                                                const Ecs::Quests::Quest& quest, bool met) {
    // Taking the front needs a non-empty condition list, which ConvoyTaskQuest has checked for
    // this quest. Only the first condition is described: a demand of 10.7 shows as its text, a
    // dash and 10.
    const Ecs::Quests::QuestCondition& first = quest.Conditions.front();
    element.ReplaceLocalizationValue(FormatFrom(
        ConvoyTaskKeys::TaskFormat, _localization.Find(first.Localization).Str(), ConvoyTruncate(first.Demand)));
    if (!met) return;

    // The reward line follows the index stored on the incident, or 0 when none is stored, while
    // the highlight and touch state follow currentTaskIndex. Both land on the same task only if
    // the caller passes the same index.
    const std::int32_t chosen = incident.hasQuestSelectedIndex() ? incident.questSelectedIndex().Value : 0;
    if (state == EConvoyPanelUiState::Reward && static_cast<std::int32_t>(index) == chosen) {
        element.ReplaceString(_localization.Find(ConvoyTaskKeys::TakeReward).Str());
        element.ReplaceGenericObject(AnyObject::Of(std::make_shared<ConvoyTaskMark>(ConvoyTaskMark{
            _icons.Find(std::string(ConvoyTaskKeys::TakeRewardIcon)), _style.GetColor(ETextType::LightGreen)})));
        return;
    }
    const std::string difficulty = Ecs::Incidents::ToString(incident.quests().List[index].Difficulty);
    // The difficulty's name completes the localization key, so each difficulty needs a text under
    // that prefix. The picture is the same for all of them.
    element.ReplaceString(_localization.Find(std::string(ConvoyTaskKeys::DifficultyPrefix) + difficulty).Str());
    element.ReplaceGenericObject(AnyObject::Of(std::make_shared<ConvoyTaskMark>(ConvoyTaskMark{
        _icons.Find(std::string(ConvoyTaskKeys::DifficultyIcon)), _style.GetColor(ETextType::GrayB7B7B7)})));
}

} // namespace Ui::Convoy
