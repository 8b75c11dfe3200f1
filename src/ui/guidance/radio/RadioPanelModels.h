#pragma once

// What the radio window's panels do with the Quest context: the task list, the selected task's
// details, the window's actions, and the header (which nothing drives).

#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/keys/QuestId.h"
#include "progression/quests/keys/RadioQueueState.h"
#include "ui/guidance/radio/RadioPresenters.h"

#include <vector>

namespace Dialogs {
class IExperienceProvider;
}
namespace Ecs::Quests {
class QuestsDatabase;
struct RadioQuest;
} // namespace Ecs::Quests

namespace Ui::Radio {

class RadioModel;
class RadioProgressBarModel;
class RadioQuestManager;

// The radio quest of the table with the id; throws "Can't find radio quest with '{0}'!" otherwise.
const ::Ecs::Quests::RadioQuest& GetRadioQuest(const ::Ecs::Quests::QuestsDatabase& database,
                                               const ::Ecs::Quests::QuestId& quest);

// What RadioElementsPanelModel keeps.
struct RadioElementsPanelModelNeeds {
    RadioElementsPanelPresenter& _presenter;
    const ::Ecs::Quests::QuestsDatabase& _database;
};

class RadioElementsPanelModel final : private Platform::Di::Keeps<RadioElementsPanelModelNeeds> {
public:
    static constexpr const char* CardItem = "Currency.RadioCard";

    using Injection = Platform::Di::Interfaces<>;

    RadioElementsPanelModel(const RadioElementsPanelModelNeeds& needs, ::Ecs::Quests::QuestContextProvider& quests);

    void OnSelected(const ::Ecs::Quests::QuestId& selected);
    // Fills one button presenter per slot; more slots than buttons throws, naming the panel.
    void OnQuests();
    ERadioQuestBanner GetBanner(const ::Ecs::Quests::RadioQueueState& slot) const;
    static bool IsNew(const ::Ecs::Quests::RadioQueueState& slot) { return slot.IsAwaiting; }

private:
    QuestContext& _quests;
};

// What RadioDescriptionPanelModel keeps.
struct RadioDescriptionPanelModelNeeds {
    RadioDescriptionPanelPresenter& _presenter;
    const ::Ecs::Quests::QuestsDatabase& _database;
    const ::Dialogs::IExperienceProvider& _experience;
};

class RadioDescriptionPanelModel final : private Platform::Di::Keeps<RadioDescriptionPanelModelNeeds> {
public:
    static constexpr const char* EmptyHeader = "Station.Radio";
    static constexpr const char* TaskTimerKey = "Ui.Radio.TaskTimer.Caption";
    static constexpr const char* NextQueueKey = "Ui.Radio.Description.NextQueue";
    static constexpr const char* CardItem = "Currency.RadioCard";
    static constexpr const char* ExperienceItem = "Experience";

    using Injection = Platform::Di::Interfaces<>;

    RadioDescriptionPanelModel(const RadioDescriptionPanelModelNeeds& needs,
                               ::Ecs::Quests::QuestContextProvider& quests);

    void OnSelected(const ::Ecs::Quests::QuestId& selected);
    // The first slot showing the quest becomes viewed; the state is replaced.
    void RefreshIsViewed(const ::Ecs::Quests::QuestId& quest);
    ERadioPanelState GetState(const ::Ecs::Quests::RadioQuest& quest, QuestEntity* entity) const;
    std::shared_ptr<std::vector<Dudero::ConditionEntry>> GetConditions(const ::Ecs::Quests::RadioQuest& quest,
                                                                       QuestEntity* entity);
    std::shared_ptr<std::vector<Dudero::RewardItem>> GetRewards(const ::Ecs::Quests::RadioQuest& quest);
    // Follows every set of the state; a value out of the enumeration throws.
    void OnState(ERadioPanelState state);

private:
    double NextSwitch() const;

    QuestContext& _quests;
};

// What RadioPanelModel keeps.
struct RadioPanelModelNeeds {
    RadioPanelPresenter& _presenter;
    RadioProgressBarPresenter& _progressBar;
    RadioDescriptionPanelModel& _description;
    RadioElementsPanelModel& _elements;
    RadioQuestManager& _manager;
    RadioModel& _model;
    RadioProgressBarModel& _chests;
};

class RadioPanelModel final : private Platform::Di::Keeps<RadioPanelModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    void OnOpen();
    void OnSelected(const ::Ecs::Quests::QuestId& selected);
    void OnAccept();
    void OnGetReward();
    void OnDonateResources();
    void OnUnlock();
    void OnSwap();

private:
    // The chests' states brought up to the cards, then shown.
    void RefreshChests();
};

// The header's count label is never driven.
class RadioHeaderModel final {
public:
    using Injection = Platform::Di::Interfaces<>;

    void OnChange() {}
};

} // namespace Ui::Radio
