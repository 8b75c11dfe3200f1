// The death screen's bindable classes: the window's panel, its presenter and model, the state
// provider and builder, the six states and the three death models.

#include "platform/di/catalog/Registration.h"
#include "ui/events/DeathModels.h"
#include "ui/events/DeathPanel.h"
#include "ui/events/DeathPanelModel.h"
#include "ui/events/DeathPanelPresenter.h"
#include "ui/events/DeathPanelStateBuilder.h"
#include "ui/events/DeathPanelStates.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

void RegisterDeathScreen(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Ui::Death::DeathPanel>(registry, "DeathPanel");
    registry.Add<Ui::Death::DeathPanelPresenter>("DeathPanelPresenter");
    registry.Add<Ui::Death::DeathPanelModel>("DeathPanelModel");
    registry.Add<Ui::Death::DeathPanelStateProvider>("DeathPanelStateProvider");
    registry.Add<Ui::Death::DeathPanelStateBuilder>("DeathPanelStateBuilder");
    registry.Add<Ui::Death::RegularDeathPanelState>("RegularDeathPanelState");
    registry.Add<Ui::Death::ArenaDeathPanelState>("ArenaDeathPanelState");
    registry.Add<Ui::Death::MutantsKilledPlayerDeathPanelState>("MutantsKilledPlayerDeathPanelState");
    registry.Add<Ui::Death::MutantsKilledPlayerAndTimeOutDeathPanelState>(
        "MutantsKilledPlayerAndTimeOutDeathPanelState");
    registry.Add<Ui::Death::MutantsBrokeBaseDeathPanelState>("MutantsBrokeBaseDeathPanelState");
    registry.Add<Ui::Death::MutantsRetreatDeathPanelState>("MutantsRetreatDeathPanelState");
    registry.Add<Ui::Death::RegularDeathModel>("RegularDeathModel");
    registry.Add<Ui::Death::ArenaDeathModel>("ArenaDeathModel");
    registry.Add<Ui::Death::MutantAttackModel>("MutantAttackModel");
    // The least strategy until the mutant attack's own lands.
}

} // namespace Registries
