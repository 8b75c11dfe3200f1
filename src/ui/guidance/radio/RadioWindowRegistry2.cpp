// The radio's chest widget and the quest reward notice with its widgets, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/guidance/radio/QuestRewardNotifications.h"
#include "ui/guidance/radio/RadioRewardWindow.h"
#include "ui/guidance/radio/RadioWidgets.h"

namespace Registries {

// Panels go in through AddPanel, everything else through the registry's own Add. Each string is
// the class name without its namespaces. No class here is also in RegisterRadioWindow's list, so
// the radio screens have all these bindings only when both functions have run.
void RegisterRadioWindow2(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Ui::Radio::RadioChestRewardPanel>(registry, "RadioChestRewardPanel");
    registry.Add<Ui::Radio::RadioChestWidget>("RadioChestWidget");
    // The nested factory is an entry of its own beside its widget, named after the owner with a
    // dot; the pool's factory below follows the same pattern.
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
