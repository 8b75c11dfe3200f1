#pragma once

// The badge of the radio station's icons: a done radio quest to claim, a radio quest to take, or
// none. Worked out again on every change that may alter it; nothing is kept between calls.

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "services/analytics/statistics/StatisticsEventHandler.h"

#include <optional>
#include <string>
#include <vector>

class QuestContext;
class QuestEntity;
namespace Ecs::Quests {
class QuestContextProvider;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Structures {

// What RadioActionSetter keeps.
struct RadioActionSetterNeeds {
    StructureContext& _structures;
    ActionsContext& _actions;
    const Zelk::Statistics::IStatistics& _statistics;
};

class RadioActionSetter final : private Platform::Di::Keeps<RadioActionSetterNeeds> {
public:
    static constexpr const char* RadioStation = "Station.Radio";
    // The radio opens with the quest that hands it over.
    static constexpr const char* AvailableStatistic = "Quest.Complete.Quest.8";
    static constexpr const char* QuestDoneIcon = "ActionIcon.QuestDone";
    static constexpr const char* QuestAvailableIcon = "ActionIcon.QuestAvailable";

    RadioActionSetter(const RadioActionSetterNeeds& needs, Quests::QuestContextProvider& quests);

    // The first radio station structure, null when the location has none.
    StructureEntity* GetRadioStation() const;
    bool IsRadioAvailable() const;
    // Sets the badge of the radio station's actions from the radio quests and the radio queue.
    void SetAction();
    // Every action at the station hides its background when the flag is set, showing the badge;
    // the badge is left in place when the flag is cleared.
    void SetRadioActions(InstanceId station, bool hideBackground, const std::optional<std::string>& badge);

private:
    Platform::Ecs::Group<QuestEntity>& _quests;
    QuestContext& _questContext;
    std::vector<ActionsEntity*> _buffer;
};

// What RadioQuestCompletedActionSystem keeps.
struct RadioQuestCompletedActionSystemNeeds {
    RadioActionSetter& _setter;
};

// A radio quest taken out of the list.
class RadioQuestCompletedActionSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                              private Platform::Di::Keeps<RadioQuestCompletedActionSystemNeeds> {
public:
    RadioQuestCompletedActionSystem(const RadioQuestCompletedActionSystemNeeds& needs,
                                    Quests::QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// What RadioQuestReadyToCompleteActionSystem keeps.
struct RadioQuestReadyToCompleteActionSystemNeeds {
    RadioActionSetter& _setter;
};

// A radio quest done and claimed, waiting to be handed in.
class RadioQuestReadyToCompleteActionSystem final
    : public Ecs::AReactiveSystem<QuestEntity>,
      private Platform::Di::Keeps<RadioQuestReadyToCompleteActionSystemNeeds> {
public:
    RadioQuestReadyToCompleteActionSystem(const RadioQuestReadyToCompleteActionSystemNeeds& needs,
                                          Quests::QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// What RadioStateUpdatedRadioActionsSystem keeps.
struct RadioStateUpdatedRadioActionsSystemNeeds {
    RadioActionSetter& _setter;
};

// The radio queue's states changed.
class RadioStateUpdatedRadioActionsSystem final
    : public Ecs::AReactiveSystem<QuestEntity>,
      private Platform::Di::Keeps<RadioStateUpdatedRadioActionsSystemNeeds> {
public:
    RadioStateUpdatedRadioActionsSystem(const RadioStateUpdatedRadioActionsSystemNeeds& needs,
                                        Quests::QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// What RadioActionAddedUpdateSystem keeps.
struct RadioActionAddedUpdateSystemNeeds {
    RadioActionSetter& _setter;
};

// New actions at the radio station get the badge.
class RadioActionAddedUpdateSystem final : public Ecs::AReactiveSystem<ActionsEntity>,
                                           private Platform::Di::Keeps<RadioActionAddedUpdateSystemNeeds> {
public:
    RadioActionAddedUpdateSystem(const RadioActionAddedUpdateSystemNeeds& needs, ActionsContext& actions);

protected:
    bool Filter(ActionsEntity* entity) override;
    void React(std::vector<ActionsEntity*>& entities) override;
};

// What RadioAvailableUpdateActionsListener keeps.
struct RadioAvailableUpdateActionsListenerNeeds {
    Zelk::Statistics::IStatisticsHandler& _handler;
    RadioActionSetter& _setter;
};

// The quest that opens the radio, once completed, gives the first badge.
class RadioAvailableUpdateActionsListener final
    : public Zelk::Statistics::IStatisticsChangedListener,
      public Platform::Di::IInitializable,
      public Platform::Di::IDisposable,
      private Platform::Di::Keeps<RadioAvailableUpdateActionsListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;
    explicit RadioAvailableUpdateActionsListener(const RadioAvailableUpdateActionsListenerNeeds& needs);

    void Initialize() override;
    void Dispose() override;
    bool Accepts(const std::string& parameter) const override;
    void OnStatisticsChanged(const std::string& parameter, const Zelk::Statistics::StatisticsEntry& entry) override;

private:
    bool _subscribed = false;
};

} // namespace Ecs::Structures
