// The mutant attack window's bindable classes: its panel, the panel's presenter and model, and the
// texts per state.

#include "platform/di/catalog/Registration.h"
#include "ui/events/MutantAttackPanel.h"
#include "ui/events/MutantAttackPanelModel.h"
#include "ui/events/MutantAttackPanelPresenter.h"
#include "ui/events/MutantAttackUiLabelKeys.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

void RegisterMutantAttackScreen(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Ui::MutantAttack::MutantAttackPanel>(registry, "MutantAttackPanel");
    registry.Add<Ui::MutantAttack::MutantAttackPanelPresenter>("MutantAttackPanelPresenter");
    registry.Add<Ui::MutantAttack::MutantAttackPanelModel>("MutantAttackPanelModel");
    registry.Add<Ui::MutantAttack::MutantAttackUiLabelKeysContainer>("MutantAttackUiLabelKeysContainer");
}

} // namespace Registries
