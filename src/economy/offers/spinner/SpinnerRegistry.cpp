/*
 * Registers the spinner's controllers and item givers for injection, each with a string equal to
 * its class name.
 */
#include "economy/offers/spinner/HolderSlotsController.h"
#include "economy/offers/spinner/LootBoxController.h"
#include "economy/offers/spinner/SlotMachineProcessor.h"
#include "economy/offers/spinner/SpinnerSlotsController.h"
#include "economy/offers/spinner/SpinnerSlotsItemGivers.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Both givers serve ISpinnerSlotsItemGiver, of which SpinnerSlotsController takes one; this
// function registers the two side by side and does not choose between them.
void RegisterSpinner(Composition::Registry& registry) {
    registry.Add<Ui::Offers::HolderSlotsController>("HolderSlotsController");
    registry.Add<Ui::Offers::LootBoxController>("LootBoxController");
    registry.Add<Ui::Offers::SpinnerSlotsController>("SpinnerSlotsController");
    registry.Add<Ui::Offers::GameplaySpinnerSlotsItemGiver>("GameplaySpinnerSlotsItemGiver");
    registry.Add<Ui::Offers::MapSpinnerSlotsItemGiver>("MapSpinnerSlotsItemGiver");
}

} // namespace Registries
