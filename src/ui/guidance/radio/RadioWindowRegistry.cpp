// The radio screens' bindable classes: the radio window with its body, task list, details and card
// bar, their presenters and models, a chest of the bar, the chest window with its panel, and the
// quest reward notice with its widgets.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/guidance/radio/QuestRewardNotifications.h"
#include "ui/guidance/radio/RadioPanelModels.h"
#include "ui/guidance/radio/RadioPanels.h"
#include "ui/guidance/radio/RadioPresenters.h"
#include "ui/guidance/radio/RadioProgressBarPanel.h"
#include "ui/guidance/radio/RadioRewardWindow.h"
#include "ui/guidance/radio/RadioWidgets.h"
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
    Tarvesk::Windows::AddPanel<Ui::Radio::RadioChestRewardPanel>(registry, "RadioChestRewardPanel");
    registry.Add<Ui::Radio::RadioChestWidget>("RadioChestWidget");
    registry.Add<Ui::Radio::RadioChestWidget::Factory>("RadioChestWidget.Factory");
    registry.Add<Ui::Radio::UpdateQuestRewardNotificationActiveSystem>("UpdateQuestRewardNotificationActiveSystem");
    registry.Add<Ui::Radio::QuestRewardWidgetPool>("QuestRewardWidgetPool");
    registry.Add<Ui::Radio::QuestRewardWidgetPool::QuestRewardWidgetFactory>(
        "QuestRewardWidgetPool.QuestRewardWidgetFactory");
    registry.Add<Ui::Radio::QuestRewardNotificationPanelOpener>("QuestRewardNotificationPanelOpener");
    registry.Add<Ui::Radio::QuestRewardNotificationPanelPresenter>("QuestRewardNotificationPanelPresenter");
    registry.Add<Ui::Radio::QuestRewardNotificationPanelModel>("QuestRewardNotificationPanelModel");
    registry.Add<Ui::Radio::QuestRewardWidget>("QuestRewardWidget");
    Tarvesk::Windows::AddPanel<Ui::Radio::QuestRewardNotificationPanel>(registry, "QuestRewardNotificationPanel");
}

} // namespace Registries
