/*
 * Enters the common panels' classes into the composition's registry, each under a string equal to
 * its class name without the namespace. Presenters, openers, the popup controller and the back
 * button's model go in through the registry's own Add, while the panel builders go through
 * AddPanel. The function only registers; it builds no panel itself.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/common/BackButtonPanels.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/OptionButtonPanel.h"
#include "ui/framework/windows/common/PopupController.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/ShopPreOpener.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

void RegisterCommonPanels(Composition::Registry& registry) {
    // The string is not checked against the type by the compiler, so renaming a class leaves its
    // entry under the old name until the string is changed too.
    registry.Add<Ui::Hud::CurrencyPanelPresenter>("CurrencyPanelPresenter");
    registry.Add<Ui::Hud::TopLabelPanelPresenter>("TopLabelPanelPresenter");
    registry.Add<Ui::Hud::PopupController>("PopupController");
    registry.Add<Ui::Hud::StorageButtonPresenter>("StorageButtonPresenter");
    registry.Add<Ui::GameShopPreOpener>("GameShopPreOpener");
    registry.Add<Ui::MapShopPreOpener>("MapShopPreOpener");
    // BackButtonPanel keeps references to both this presenter and the model below, so the three
    // entries belong together.
    registry.Add<Ui::Organizers::BackButtonPanelPresenter>("BackButtonPanelPresenter");
    registry.Add<Ui::Organizers::BackButtonPanelModel>("BackButtonPanelModel");
    Tarvesk::Windows::AddPanel<Ui::Hud::TopBorderPanel>(registry, "TopBorderPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::TopLabelPanel>(registry, "TopLabelPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::TopLabelUnlocalizedPanel>(registry, "TopLabelUnlocalizedPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::CurrencyPanel>(registry, "CurrencyPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::BackgroundRootPanel>(registry, "BackgroundRootPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::StorageButtonPanel>(registry, "StorageButtonPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::OptionButtonPanel>(registry, "OptionButtonPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::BackgroundPanel>(registry, "BackgroundPanel");
    // This class and BackgroundPanel declare no members of their own, yet they are separate types
    // and each has its own entry.
    Tarvesk::Windows::AddPanel<Ui::Hud::AnimatedBackgroundPanel>(registry, "AnimatedBackgroundPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::BackgroundBackPanel>(registry, "BackgroundBackPanel");
    Tarvesk::Windows::AddPanel<Ui::Organizers::RootButtonPanel>(registry, "RootButtonPanel");
    Tarvesk::Windows::AddPanel<Ui::Organizers::RootButtonSimplePanel>(registry, "RootButtonSimplePanel");
    Tarvesk::Windows::AddPanel<Ui::Organizers::BackButtonPanel>(registry, "BackButtonPanel");
    // Needs no presenter or model entry: it keeps the window opener and the save bridge directly.
    Tarvesk::Windows::AddPanel<Ui::Organizers::BackButtonSimplePanel>(registry, "BackButtonSimplePanel");
}

} // namespace Registries
