// The radio screens' bindable classes: the radio window with its body, task list, details and card
// bar, their presenters and models, and the chest window (a chest of the bar and the quest reward
// notice with its widgets are RadioWindowRegistry2's, so no one unit instantiates them all).

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/guidance/radio/RadioPanelModels.h"
#include "ui/guidance/radio/RadioPanels.h"
#include "ui/guidance/radio/RadioPresenters.h"
#include "ui/guidance/radio/RadioProgressBarPanel.h"
#include "ui/guidance/radio/RadioRewardWindow.h"
#include "ui/guidance/radio/RadioWindow.h"

namespace Registries {

void RegisterRadioWindow(Composition::Registry& registry) {
    registry.Add<Ui::Radio::RadioWindow>("RadioWindow");
    registry.Add<Ui::Radio::RadioRewardWindow>("RadioRewardWindow");
    registry.Add<Ui::Radio::RadioPanelPresenter>("RadioPanelPresenter");
    registry.Add<Ui::Radio::RadioHeaderPresenter>("RadioHeaderPresenter");
    registry.Add<Ui::Radio::RadioElementsPanelPresenter>("RadioElementsPanelPresenter");
    registry.Add<Ui::Radio::RadioDescriptionPanelPresenter>("RadioDescriptionPanelPresenter");
    registry.Add<Ui::Radio::RadioProgressBarPresenter>("RadioProgressBarPresenter");
    registry.Add<Ui::Radio::RadioPanelModel>("RadioPanelModel");
    registry.Add<Ui::Radio::RadioHeaderModel>("RadioHeaderModel");
    registry.Add<Ui::Radio::RadioElementsPanelModel>("RadioElementsPanelModel");
    registry.Add<Ui::Radio::RadioDescriptionPanelModel>("RadioDescriptionPanelModel");
    Tarvesk::Windows::AddPanel<Ui::Radio::RadioPanel>(registry, "RadioPanel");
    Tarvesk::Windows::AddPanel<Ui::Radio::RadioElementsPanel>(registry, "RadioElementsPanel");
    Tarvesk::Windows::AddPanel<Ui::Radio::RadioDescriptionPanel>(registry, "RadioDescriptionPanel");
    Tarvesk::Windows::AddPanel<Ui::Radio::RadioProgressBarPanel>(registry, "RadioProgressBarPanel");
}

} // namespace Registries
