/*
 * Adds the options window's parts to the composition registry under their names: the two settings
 * systems, the presenter, the model, the window and its panel.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/options/OptionsPanel.h"
#include "ui/hud/options/OptionsPanelModel.h"
#include "ui/hud/options/OptionsPanelPresenter.h"
#include "ui/hud/options/SettingsSystems.h"

namespace Registries {

void RegisterOptions(Composition::Registry& registry) {
    registry.Add<Ecs::Shared::ChangeGraphicSettingsSystem>("ChangeGraphicSettingsSystem");
    registry.Add<Ecs::Shared::ChangeFpsSettingsSystem>("ChangeFpsSettingsSystem");
    registry.Add<Ui::Windows::OptionsPanelPresenter>("OptionsPanelPresenter");
    registry.Add<Ui::Windows::OptionsPanelModel>("OptionsPanelModel");
    registry.Add<Ui::Windows::OptionsWindow>("OptionsWindow");
    // The panel is registered through the window framework's AddPanel, not the plain Add used
    // above.
    Tarvesk::Windows::AddPanel<Ui::Windows::OptionsPanel>(registry, "OptionsPanel");
}

} // namespace Registries
