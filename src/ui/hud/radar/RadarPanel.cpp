/*
 * Fills the presenter's containers while views are bound and raises IsInitialized only on
 * activation, because the radar systems take no pictures until that flag is true.
 */
#include "ui/hud/radar/RadarPanel.h"

namespace Ui::Hud::Radar {

void RadarPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    auto* view = GetView<RadarPanelView>();
    if (view == nullptr) return;
    _presenter.Background.Value(view->Background.Get());
    _presenter.Container.Value(view->Container.Get());
    _presenter.Foreground.Value(view->Foreground.Get());
}

void RadarPanel::Activate() {
    APanelBuilder::Activate();
    _presenter.IsInitialized.Value(true);
}

} // namespace Ui::Hud::Radar
