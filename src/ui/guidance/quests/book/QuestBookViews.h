#pragma once

// The scene-object halves of the quest book: the organizer panel's view with its list, details and
// no-quests parts, and the details views of a quest and of a blueprint quest. Their templates set
// every part; a part a layout lacks reads as none and is skipped.

#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <vector>

namespace Zelk::Localization {
class LocalizationBehaviour;
}
namespace Ui::Hud {
class IconCountableMarkedViewBehaviour;
class QuestConditionLineBehaviour;
} // namespace Ui::Hud
namespace Ui::Guidance {
class LabelTimerBehaviour;
}
namespace Dialogs {
class BuildStationCellDrawerView;
}

namespace Ui::Quests {

template <typename T>
using Ref = Platform::Engine::Ref<T>;
using ObjectRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

// The list of a tab's quests: the buttons stand under TasksContainer, in creation order.
class QuestsListOrganizerPanelView final : public Platform::Engine::ABehaviour {
public:
    ObjectRef TasksContainer;
};

// What the book shows in place of the list when the tab has no quest.
class NoQuestsPanelView final : public Platform::Engine::ABehaviour {
public:
    Ref<Platform::Ui::Image> Icon;
    Ref<Zelk::Localization::LocalizationBehaviour> Description;
};

class AQuestsDetailsPanelView : public Platform::Engine::ABehaviour {
public:
    Ref<Platform::Ui::Label> Caption;
    Ref<Platform::Ui::Image> Icon;
    ObjectRef Container;
    ObjectRef CompleteLabel;
};

class QuestsDetailsOrganizerPanelView final : public AQuestsDetailsPanelView {
public:
    Ref<Platform::Ui::Label> RewardLabel;
    std::vector<Ref<Hud::IconCountableMarkedViewBehaviour>> RewardItems;
    Ref<Hud::IconCountableMarkedViewBehaviour> Experience;
    Ref<Hud::IconCountableMarkedViewBehaviour> Coins;
    ObjectRef TaskDescriptionLine;
    Ref<Platform::Ui::Label> Description;
    Ref<Platform::Ui::Button> TrackButton;
    Ref<Platform::Ui::Button> UntrackButton;
    Ref<Platform::Ui::Button> ClaimRewardButton;
    ObjectRef RelatedQuestBlock;
    Ref<Platform::Ui::Button> RelatedQuestButton;
    Ref<Platform::Ui::Label> CompleteQuestLabel;
    Ref<Platform::Ui::Label> RelatedQuestLabel;
    Ref<Zelk::Localization::LocalizationBehaviour> CantUntrackLabel;
    std::vector<Ref<Hud::QuestConditionLineBehaviour>> ConditionLineBehaviours;
    Ref<Zelk::Localization::LocalizationBehaviour> GoToNpcLabel;
    Ref<Guidance::LabelTimerBehaviour> Timer;
};

class QuestsBlueprintDetailsOrganizerPanelView final : public AQuestsDetailsPanelView {
public:
    Ref<Platform::Ui::Label> TaskDescription;
    std::vector<Ref<Dialogs::BuildStationCellDrawerView>> CellDrawers;
    ObjectRef NeedMoreResourcesLabel;
    ObjectRef HaveAllResourcesLabel;
};

// The organizer panel's view: the list, the details and the no-quests parts.
class QuestsOrganizerPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Ref<QuestsListOrganizerPanelView> List;
    Ref<QuestsDetailsOrganizerPanelView> QuestDetails;
    Ref<NoQuestsPanelView> NoQuests;
};

// Shows or hides a part's object; a part the layout lacks is skipped.
inline void Show(const ObjectRef& part, bool shown) {
    if (Platform::Engine::SceneObject* object = part.Get()) object->SetActive(shown);
}
template <typename T>
void Show(const Ref<T>& part, bool shown) {
    if (T* behaviour = part.Get()) behaviour->Owner().SetActive(shown);
}

} // namespace Ui::Quests
