// The HUD's feed and auras, as the installers bind them. Its panels, start-up and level-up windows
// and the rest of the HUD register in HudRegistry2.cpp to HudRegistry7.cpp, so no one unit compiles
// all.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/ActionHudPanelPresenter.h"
#include "ui/hud/ActionLogMessageBuilder.h"
#include "ui/hud/auras/AuraPanel.h"
#include "ui/hud/feed/HudPresenters.h"
#include "ui/hud/feed/PlayerStatusFeed.h"
#include "ui/hud/keys/ScaleAnimationButtonBehaviour.h"
#include "ui/hud/shared/SharedWidgets.h"

namespace Registries {

// Binds each type under its name without the namespace. Some panels have their parts split between
// functions: the presenters of the experience, equipment status and quick use panels are bound
// here, their models and the panels themselves in RegisterHud3. A rename or removal has to be
// followed through both.
void RegisterHud(Composition::Registry& registry) {
    registry.Add<Ui::Hud::RefreshUmpirePlayerSystem>("RefreshUmpirePlayerSystem");
    registry.Add<Ui::Hud::RefreshNameSystem>("RefreshNameSystem");
    registry.Add<Ui::Hud::PlayerNameUpdateListener>("PlayerNameUpdateListener");
    registry.Add<Ui::Hud::HealthBarListener>("HealthBarListener");
    registry.Add<Ui::Hud::ExperiencePanelListener>("ExperiencePanelListener");
    // Spelled "Equipment" here but "Equipments" in the presenter, model and panel; each string
    // follows its own type, so a search for one spelling misses the other.
    registry.Add<Ui::Hud::EquipmentStatusPanelListener>("EquipmentStatusPanelListener");
    registry.Add<Ui::Hud::ExperiencePanelPresenter>("ExperiencePanelPresenter");
    registry.Add<Ui::Hud::EquipmentsStatusPanelPresenter>("EquipmentsStatusPanelPresenter");
    registry.Add<Ui::Hud::AuraPanelPresenter>("AuraPanelPresenter");
    // A nested type is bound with a dot between the outer and the inner name.
    registry.Add<Ui::Hud::AuraIcon::Factory>("AuraIcon.Factory");
    registry.Add<Ui::Hud::AuraIconView>("AuraIconView");
    registry.Add<Ui::Hud::AuraIconPool>("AuraIconPool");
    registry.Add<Ui::Hud::QuickUsePanelPresenter>("QuickUsePanelPresenter");
    registry.Add<Ui::Hud::RewardItemsFiller>("RewardItemsFiller");
    // Its model is bound as "ActionHudPanelModel" but its panel as "ActionsHudPanel", both in
    // RegisterHud3.
    registry.Add<Ui::Hud::ActionHudPanelPresenter>("ActionHudPanelPresenter");
    registry.Add<Ui::Hud::ScaleAnimationSettings>("ScaleAnimationSettings");
    Tarvesk::Windows::AddPanel<Ui::Hud::AuraPanel>(registry, "AuraPanel");
    registry.Add<Ui::Hud::ActionLogMessageBuilder>("ActionLogMessageBuilder");
}

} // namespace Registries
