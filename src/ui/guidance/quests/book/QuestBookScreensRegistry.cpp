// The quest book's screens: the organizer panel and its presenter, the list, details and no-quests
// parts, and the tabs with their pool, factory, model and quest listener.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/guidance/quests/book/NoQuestsPanel.h"
#include "ui/guidance/quests/book/QuestTypeSelector.h"
#include "ui/guidance/quests/book/QuestsDetailsPanels.h"
#include "ui/guidance/quests/book/QuestsListOrganizerPanel.h"
#include "ui/guidance/quests/book/QuestsOrganizerAdditionalInfoSetter.h"
#include "ui/guidance/quests/book/QuestsOrganizerPanel.h"

namespace Registries {

// Registers the classes behind the screens, each under a string equal to its class name. The
// function of the same name in Ui::Quests is a different one: it takes the asset system and
// registers the scene-object templates.
void RegisterQuestBookScreens(Composition::Registry& registry) {
    using namespace Ui::Quests;
    registry.Add<QuestsOrganizerPanelPresenter>("QuestsOrganizerPanelPresenter");
    registry.Add<QuestTypeSelectorPresenter>("QuestTypeSelectorPresenter");
    registry.Add<QuestsOrganizerAdditionalInfoSetter>("QuestsOrganizerAdditionalInfoSetter");
    registry.Add<QuestsListOrganizerPanel>("QuestsListOrganizerPanel");
    registry.Add<QuestsDetailsOrganizerPanel>("QuestsDetailsOrganizerPanel");
    registry.Add<QuestsBlueprintDetailsOrganizerPanel>("QuestsBlueprintDetailsOrganizerPanel");
    registry.Add<NoQuestsPanel>("NoQuestsPanel");
    registry.Add<AQuestsDetailsPanel>("AQuestsDetailsPanel");
    // The model, the quest listener and the selector panel meet only through the presenter: the
    // listener fires QuestSelected there and the panel subscribes the model to it. They must
    // therefore be given the same presenter, or a quest change never reaches the tabs.
    registry.Add<QuestTypeSelectorModel>("QuestTypeSelectorModel");
    registry.Add<UpdateQuestTypeSelectorOnQuestSystem>("UpdateQuestTypeSelectorOnQuestSystem");
    registry.Add<QuestTypeSelectorPool>("QuestTypeSelectorPool");
    registry.Add<QuestTypeSelectorFactory>("QuestTypeSelectorFactory");
    registry.Add<QuestTypeButtonBehaviour>("QuestTypeButtonBehaviour");
    // The two panel builders are registered through AddPanel instead of the registry's plain Add.
    Tarvesk::Windows::AddPanel<QuestTypeSelectorPanel>(registry, "QuestTypeSelectorPanel");
    Tarvesk::Windows::AddPanel<QuestsOrganizerPanel>(registry, "QuestsOrganizerPanel");
}

} // namespace Registries
