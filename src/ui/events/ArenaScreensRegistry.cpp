// The arena screens' bindable classes: the board, its reward rows and popup, the countdown and the
// HUD's result banner.

#include "platform/di/catalog/Registration.h"
#include "ui/events/ArenaHud.h"
#include "ui/events/ArenaPanel.h"
#include "ui/events/ArenaPanelModel.h"
#include "ui/events/ArenaPresenters.h"
#include "ui/events/ArenaRewardWidget.h"
#include "ui/events/ArenaRewards.h"
#include "ui/events/ArenaTimer.h"
#include "ui/events/ArenaWindow.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/arena/ArenaHudPanel.h"

namespace Registries {

// Adds the classes to the composition registry; the function of the same name in Ui::Arena is a
// different one, which registers the layouts with the asset system. The name string is written
// separately from the type, so renaming a class does not change its string.
void RegisterArenaScreens(Composition::Registry& registry) {
    registry.Add<Ui::Arena::ArenaWindow>("ArenaWindow");
    // The three panels go through AddPanel, while their models, presenters and windows use the
    // plain Add.
    Tarvesk::Windows::AddPanel<Ui::Arena::ArenaPanel>(registry, "ArenaPanel");
    registry.Add<Ui::Arena::ArenaPanelModel>("ArenaPanelModel");
    registry.Add<Ui::Arena::ArenaPanelPresenter>("ArenaPanelPresenter");
    registry.Add<Ui::Arena::ArenaRewardPresenterFactory>("ArenaRewardPresenterFactory");
    // The pool holds a reference to the factory added just above, so it depends on that entry.
    registry.Add<Ui::Arena::ArenaRewardPresenterPool>("ArenaRewardPresenterPool");
    registry.Add<Ui::Arena::ArenaRewardWithItemProcessor>("ArenaRewardWithItemProcessor");
    registry.Add<Ui::Arena::ArenaRewardWidget>("ArenaRewardWidget");
    // A nested class with an entry of its own, apart from the widget's; the dotted string keeps
    // the two names distinct.
    registry.Add<Ui::Arena::ArenaRewardWidget::Factory>("ArenaRewardWidget.Factory");
    Tarvesk::Windows::AddPanel<Ui::Arena::ArenaHudPanel>(registry, "ArenaHudPanel");
    registry.Add<Ui::Arena::ArenaHudPanelPresenter>("ArenaHudPanelPresenter");
    registry.Add<Ui::Arena::ArenaHudPanelModel>("ArenaHudPanelModel");
    registry.Add<Ui::Arena::ArenaTimerWindow>("ArenaTimerWindow");
    Tarvesk::Windows::AddPanel<Ui::Arena::ArenaTimerPanel>(registry, "ArenaTimerPanel");
    registry.Add<Ui::Arena::ArenaTimerPanelPresenter>("ArenaTimerPanelPresenter");
    registry.Add<Ui::Arena::ArenaLoadPanelModel>("ArenaLoadPanelModel");
}

} // namespace Registries
