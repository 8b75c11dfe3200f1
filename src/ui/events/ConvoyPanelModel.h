#pragma once

// The convoy window's logic: at each opening the time left, the chosen task (kept between openings,
// first the escort's own choice, else the first task the player may take) and its catch, the task
// widgets and the button's label; choosing another task; and the event button, which starts the
// chosen task or, in the reward state, completes the escort.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Incident/IncidentFwd.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRefList.h"
#include "progression/incidents/keys/IncidentId.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Ecs {
class IClock;
}
namespace Ecs::Analytics {
class ConvoyAnalytics;
}
namespace Ecs::Incidents {
class ConvoyLocationInitializer;
class ConvoyProvider;
} // namespace Ecs::Incidents
namespace Ecs::Quests {
class QuestContextProvider;
class QuestRequiredConditionsChecker;
class QuestsDatabase;
} // namespace Ecs::Quests
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::HelpMessage::Systems {
class HelpMessageHelper;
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
class ConvoyTaskWidgetsInitializer;

// The panel's fixed keys.
struct ConvoyPanelKeys {
    static constexpr const char* Icon = "Scientist";
    static constexpr const char* RewardButton = "Ui.Options.QuestionnaireReward.GetReward";
    static constexpr const char* StartButton = "Ui.Incident.Convoy.EventButton.Start";
    static constexpr const char* NpcPrefix = "Ui.Incident.Npc.";
    static constexpr const char* Message = "Ui.Incident.Convoy.CharacterMessage";
};

// What ConvoyPanelModel keeps.
struct ConvoyPanelModelNeeds {
    ConvoyPanelPresenter& _presenter;
    Ecs::Quests::QuestContextProvider& _quests;
    const Ecs::Quests::QuestsDatabase& _questsDatabase;
    ConvoyTaskWidgetPool& _pool;
    Ecs::Incidents::ConvoyLocationInitializer& _locationInitializer;
    Tarvesk::Windows::IWindowOpener& _windows;
    const Ecs::IClock& _clock;
    const Zelk::Localization::ILocalization& _localization;
    const Ui::Styles::StyleConfig& _style;
    ConvoyTaskWidgetsInitializer& _tasksInitializer;
    const Ecs::Quests::QuestRequiredConditionsChecker& _checker;
    Ecs::Incidents::ConvoyProvider& _convoy;
    Ecs::Analytics::ConvoyAnalytics& _analytics;
    Ui::HelpMessage::Systems::HelpMessageHelper& _help;
};

class ConvoyPanelModel final : private Platform::Di::Keeps<ConvoyPanelModelNeeds> {
public:
    static constexpr const char* LogTag = "[ConvoyPanelModel]";
    // No task chosen yet.
    static constexpr std::int32_t NoTask = -1;

    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;
    ~ConvoyPanelModel();
    ConvoyPanelModel(const ConvoyPanelModel&) = delete;
    ConvoyPanelModel& operator=(const ConvoyPanelModel&) = delete;

    void OnInitialize();
    void OnClickEventButton();
    void OnNewTaskSelected(std::int32_t index);

    std::int32_t CurrentTaskIndex() const { return _currentTaskIndex; }
    const std::vector<DuderoEntity*>& Tasks() const { return _tasks.Entities(); }

private:
    // Recomputes the task's data only when the index differs from the kept one, or the escort does.
    void SetCurrentTask(const IncidentEntity& incident, std::int32_t index);
    void SetTaskData(const IncidentEntity& incident);
    std::int32_t ChooseTask(const IncidentEntity& incident) const;
    void ReturnTasks();
    void StartTask(IncidentEntity& incident);
    void TakeReward(IncidentEntity& incident);

    std::int32_t _currentTaskIndex = NoTask;
    // The escort the kept task belongs to: another escort's task data is never shown.
    std::optional<Ecs::Incidents::IncidentId> _taskIncident;
    // The task elements of the current opening, retained until they go back to the pool or are
    // destroyed (the interface's context emptied at a quit).
    Platform::Ecs::EntityRefList<DuderoEntity> _tasks{"ConvoyPanelModel"};
};

} // namespace Ui::Convoy
