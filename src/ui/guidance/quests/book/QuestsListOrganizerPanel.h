#pragma once

// The book's list of the current tab's quests: a pooled button per quest that has not been rewarded,
// in the quests' order, and in the Story tab the story quests that are not available yet, each
// naming the quest that must be finished first.

#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Group.h"
#include "platform/engine/SceneObject.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/keys/EQuestType.h"
#include "progression/quests/keys/QuestId.h"
#include "ui/hud/shared/QuestListButton.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Ecs::Quests {
struct Quest;
class QuestsDatabase;
} // namespace Ecs::Quests
namespace Zelk::Statistics {
class IStatistics;
}
namespace Ui {
class IIconDatabase;
}

namespace Ui::Quests {

class QuestsListOrganizerPanelView;
class QuestsOrganizerAdditionalInfoSetter;

// What QuestsListOrganizerPanel keeps.
struct QuestsListOrganizerPanelNeeds {
    Ecs::Quests::QuestContextProvider& _quests;
    const Ecs::Quests::QuestsDatabase& _database;
    const Zelk::Statistics::IStatistics& _statistics;
    Hud::QuestListButton::Pool& _pool;
    const QuestsOrganizerAdditionalInfoSetter& _additionalInfo;
    const Ui::IIconDatabase& _icons;
};

class QuestsListOrganizerPanel final : public Platform::Di::IDisposable,
                                       private Platform::Di::Keeps<QuestsListOrganizerPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Click = std::function<void(const Ecs::Quests::QuestId&)>;

    static constexpr const char* CompleteTheTaskKey = "Ui.Tasks.CompleteTheTask";
    static constexpr const char* CompleteStatistic = "Quest.Complete.";

    explicit QuestsListOrganizerPanel(const QuestsListOrganizerPanelNeeds& needs);

    void SetView(QuestsListOrganizerPanelView& view, Click onClick);
    // Listed quests (with an id, not rewarded) of the type.
    std::int32_t QuestCount(Ecs::Quests::EQuestType type) const;
    // The first listed quest of the type in the quests' order; None without one.
    Ecs::Quests::QuestId GetFirst(Ecs::Quests::EQuestType type) const;
    // Whether a listed quest of the type carries an unseen change.
    bool HasNewQuests(Ecs::Quests::EQuestType type) const;
    // The list of the type again, the current quest selected.
    void Refresh(Ecs::Quests::EQuestType type, const Ecs::Quests::QuestId& current);
    // Selects the quest's button and hides its notice mark.
    void OnTask(const Ecs::Quests::QuestId& quest);
    // Every button back to its pool.
    void Clear();
    void OnHide() { Clear(); }
    void Dispose() override;

    // The buttons shown, in list order; a button whose object is gone reads as none.
    std::vector<Hud::QuestListButton*> Buttons() const;

private:
    bool Completed(const Ecs::Quests::QuestId& quest) const;
    void CollectFutureQuests();
    void BuildList(const Ecs::Quests::QuestId& current);
    void CreateButton(QuestEntity& quest, const Ecs::Quests::QuestId& current);
    void CreateUnavailableButton(const Ecs::Quests::Quest& row, const Ecs::Quests::QuestId& current);
    Hud::QuestListButton* CreateQuestButton(const Ecs::Quests::Quest& row, bool selected);

    Platform::Ecs::Group<QuestEntity>& _listed;
    Platform::Engine::Ref<QuestsListOrganizerPanelView> _view;
    Click _onClick;
    std::vector<Platform::Engine::Ref<Hud::QuestListButton>> _buttons;
    // Working lists, emptied after every refresh.
    std::vector<QuestEntity*> _all;
    std::vector<QuestEntity*> _ofType;
    std::vector<const Ecs::Quests::Quest*> _unavailable;
};

} // namespace Ui::Quests
