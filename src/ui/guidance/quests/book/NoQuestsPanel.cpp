/*
 * Fills the view shown for a tab without quests, choosing the text from the tab and the completion
 * statistic; SetView must come first, or SetFields does nothing.
 */
#include "ui/guidance/quests/book/NoQuestsPanel.h"

#include "services/analytics/statistics/IStatistics.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/guidance/quests/book/QuestBookViews.h"
#include "ui/icons/IIconDatabase.h"

namespace Ui::Quests {

void NoQuestsPanel::SetView(NoQuestsPanelView& view) { _view = view.Owner().GetBehaviourRefTo(view); }

std::string NoQuestsPanel::DescriptionKey(const QuestTypeButton& tab) const {
    // While the count is 0 the Npc tab yields "Ui.Tasks.NoQuests.Tutorial"; from 1 on it yields
    // "Ui.Tasks.NoQuests.Story".
    if (tab.QuestType == Ecs::Quests::EQuestType::Npc && _statistics.GetEntry(FirstQuestStatistic).Count == 0)
        return std::string(KeyPrefix) + TutorialKey;
    return KeyPrefix + tab.Key;
}

void NoQuestsPanel::SetFields(const QuestTypeButton& tab) {
    NoQuestsPanelView* view = _view.Get();
    if (view == nullptr) return;
    // Each part is checked separately, so a lacking description does not keep the icon from being
    // set.
    if (auto* description = view->Description.Get()) description->SetKey(DescriptionKey(tab));
    if (auto* icon = view->Icon.Get()) icon->SetSprite(_icons.Find(tab.Icon));
}

} // namespace Ui::Quests
