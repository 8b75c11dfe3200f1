#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "ui/guidance/quests/book/QuestTypeButton.h"

namespace Zelk::Statistics {
class IStatistics;
}
namespace Ui {
class IIconDatabase;
}

namespace Ui::Quests {

class NoQuestsPanelView;

// What NoQuestsPanel keeps.
struct NoQuestsPanelNeeds {
    const Zelk::Statistics::IStatistics& _statistics;
    const Ui::IIconDatabase& _icons;
};

// What the book says when a tab has no quest: the Story tab tells a new player to finish the
// tutorial until the first quest was completed once.
class NoQuestsPanel final : private Platform::Di::Keeps<NoQuestsPanelNeeds> {
public:
    static constexpr const char* KeyPrefix = "Ui.Tasks.NoQuests.";
    static constexpr const char* TutorialKey = "Tutorial";
    static constexpr const char* FirstQuestStatistic = "Quest.Complete.Quest.1";

    using Keeps::Keeps;

    void SetView(NoQuestsPanelView& view);
    void SetFields(const QuestTypeButton& tab);

    // The description's key for the tab.
    std::string DescriptionKey(const QuestTypeButton& tab) const;

private:
    Platform::Engine::Ref<NoQuestsPanelView> _view;
};

} // namespace Ui::Quests
