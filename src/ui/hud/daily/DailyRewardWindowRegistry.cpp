// The daily reward window's bindable classes of the interface side.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/daily/DailyRewardPanel.h"
#include "ui/hud/daily/DailyRewardWidgets.h"
#include "ui/hud/daily/DailyRewardWindow.h"

namespace Registries {

// The mediator keeps references to the cell factory and the presenter, so both are registered
// beside it. The panel goes through AddPanel, the other five classes through the registry's own
// Add.
void RegisterDailyRewardWindow(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<DailyRewards::DailyRewardPanel>(registry, "DailyRewardPanel");
    registry.Add<DailyRewards::DailyRewardPresenter>("DailyRewardPresenter");
    registry.Add<DailyRewards::DailyRewardScrollRectMediator>("DailyRewardScrollRectMediator");
    registry.Add<DailyRewards::DailyRewardWidget>("DailyRewardWidget");
    registry.Add<DailyRewards::DailyRewardWidget::Factory>("DailyRewardWidget.Factory");
    registry.Add<Ui::DailyRewardWindow>("DailyRewardWindow");
}

} // namespace Registries
