// The mutation screens' bindable classes: the shared description with its three state listeners,
// the upgrade screen's panel, the tree's panel with its icons, lines, buttons and presenters, and
// the tree's styles.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/mutations/MutationButtonBehaviour.h"
#include "ui/mutations/MutationDescriptionListeners.h"
#include "ui/mutations/MutationDescriptionPanel.h"
#include "ui/mutations/MutationSettingsDatabase.h"
#include "ui/mutations/MutationUpgradePanel.h"
#include "ui/mutations/PlayerMutationPanel.h"

namespace Registries {

void RegisterMutations(Composition::Registry& registry) {
    using namespace Ui::Mutations;
    registry.Add<MutationPresenter>("MutationPresenter");
    registry.Add<PlayerMutationPanelPresenter>("PlayerMutationPanelPresenter");
    registry.Add<MutationUnavailableListener>("MutationUnavailableListener");
    registry.Add<MutationLinesController>("MutationLinesController");
    registry.Add<MutationIconsPanel>("MutationIconsPanel");
    registry.Add<MutationFullUpgradeListener>("MutationFullUpgradeListener");
    registry.Add<MutationDescriptionPanel>("MutationDescriptionPanel");
    registry.Add<MutationAvailableListener>("MutationAvailableListener");
    registry.Add<MutationButtonsFactory>("MutationButtonsFactory");
    registry.Add<MutationButtonsPool>("MutationButtonsPool");
    registry.Add<MutationButtonBehaviour>("MutationButtonBehaviour");
    registry.Add<MutationSettingsDatabase>("MutationSettingsDatabase");
    Tarvesk::Windows::AddPanel<MutationUpgradePanel>(registry, "MutationUpgradePanel");
    Tarvesk::Windows::AddPanel<PlayerMutationPanel>(registry, "PlayerMutationPanel");
}

} // namespace Registries
