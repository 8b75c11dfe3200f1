// The combat power window's bindable classes: the window and its panel, the presenter, model and
// data provider, the suggestion widget with its pool and factory, the redraw on gear changes and
// the suggestions' settings.

// The panel's systems react to item entities, whose class binding them needs whole.
#include "ecs/Items/ItemsEntity.h"
#include "platform/di/catalog/Registration.h"
#include "ui/combatpower/CombatPowerPanel.h"
#include "ui/combatpower/CombatPowerUiSettings.h"
#include "ui/combatpower/CombatPowerWidget.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

void RegisterCombatPowerPanel(Composition::Registry& registry) {
    using namespace Ui::CombatPowerPanel;
    registry.Add<CombatPowerWindow>("CombatPowerWindow");
    Tarvesk::Windows::AddPanel<CombatPowerPanel>(registry, "CombatPowerPanel");
    registry.Add<CombatPowerPanelPresenter>("CombatPowerPanelPresenter");
    registry.Add<CombatPowerPanelModel>("CombatPowerPanelModel");
    registry.Add<CombatPowerElementsDataProvider>("CombatPowerElementsDataProvider");
    registry.Add<CombatPowerWidget>("CombatPowerWidget");
    registry.Add<CombatPowerWidgetPool>("CombatPowerWidgetPool");
    registry.Add<CombatPowerWidgetPool::CombatPowerWidgetFactory>("CombatPowerWidgetPool.CombatPowerWidgetFactory");
    registry.Add<CanUpgradeEquippedChangePowerUiSystem>("CanUpgradeEquippedChangePowerUiSystem");
    registry.Add<CombatPowerUiSettings>("Ui.CombatPowerPanel.CombatPowerUiSettings");
}

} // namespace Registries
