#pragma once

// Builds the convoy window's task widgets, one per task of the escort in order: each named
// "Task_" + its index under the panel, with its quest's icon, text and demand, its difficulty or
// what still locks it, and the look of the chosen task. In the reward state only the chosen task
// can be touched.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Incident/IncidentFwd.h"
#include "platform/di/Injection.h"
#include "progression/incidents/ConvoyWindow.h"
#include "ui/framework/styles/keys/ETextType.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Ecs::Quests {
class QuestRequiredConditionsChecker;
class QuestsDatabase;
struct Quest;
} // namespace Ecs::Quests
namespace Ui {
class IIconDatabase;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Convoy {

class ConvoyPanelPresenter;
class ConvoyTaskWidgetPool;

// The look of a task by whether it is the chosen one.
struct ConvoyTaskLook {
    static constexpr Ui::Styles::ETextType Selected = Ui::Styles::ETextType::Orange;
    static constexpr Ui::Styles::ETextType Other = Ui::Styles::ETextType::GrayB7B7B7;
    // Selected and the text colour of the chosen task or another.
    static void Apply(DuderoEntity& element, bool selected, const Ui::Styles::StyleConfig& style);
};

// The task texts' keys and pictures.
struct ConvoyTaskKeys {
    static constexpr const char* ElementPrefix = "Task_";
    static constexpr const char* TaskFormat = "{0} - {1}";
    static constexpr const char* TakeReward = "Ui.Incident.TakeRewardLabel";
    static constexpr const char* TakeRewardIcon = "ActionIcon.Checkmark";
    static constexpr const char* DifficultyPrefix = "Ui.Incident.Difficulty.";
    static constexpr const char* DifficultyIcon = "Pack.Offer.Military.Icon";
    static constexpr const char* CompleteQuest = "Ui.Incident.Convoy.CompleteQuestLabel";
    static constexpr const char* NeedLevel = "Ui.Share.NeedLevelPlayer";
    static constexpr const char* NeedLevelFormat = "<color=red>{0} {1}</color>";
};

// What ConvoyTaskWidgetsInitializer keeps.
struct ConvoyTaskWidgetsInitializerNeeds {
    ConvoyPanelPresenter& _presenter;
    ConvoyTaskWidgetPool& _pool;
    const Zelk::Localization::ILocalization& _localization;
    const Ui::Styles::StyleConfig& _style;
    const Ecs::Quests::QuestRequiredConditionsChecker& _checker;
    const Ui::IIconDatabase& _icons;
};

class ConvoyTaskWidgetsInitializer final : private Platform::Di::Keeps<ConvoyTaskWidgetsInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // The task elements, in the order of the escort's tasks; empty without tasks. A task whose quest
    // is not in the table or has no condition is a configuration fault: it throws.
    std::vector<DuderoEntity*> CreateTasks(const IncidentEntity& incident, Ecs::Incidents::EConvoyPanelUiState state,
                                           const Ecs::Quests::QuestsDatabase& quests, std::int32_t currentTaskIndex,
                                           std::function<void(std::int32_t)> onTaskSelected);

private:
    void SetTaskTexts(DuderoEntity& element, const IncidentEntity& incident, Ecs::Incidents::EConvoyPanelUiState state,
                      std::size_t index, const Ecs::Quests::Quest& quest, bool met);
};

// A quest row of the table, or a configuration error naming the task.
const Ecs::Quests::Quest& ConvoyTaskQuest(const Ecs::Quests::QuestsDatabase& quests, const IncidentEntity& incident,
                                          std::size_t index);
// A double truncated towards zero into the int32 range (NaN gives 0).
std::int32_t ConvoyTruncate(double value);

} // namespace Ui::Convoy
