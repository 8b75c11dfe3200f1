// The player's mutations and the sheet's copies, as the installers bind them.

#include "character/rules/mutations/MutationAnalytics.h"
#include "character/rules/mutations/MutationFlagSystems.h"
#include "character/rules/mutations/MutationProcessor.h"
#include "character/rules/mutations/MutationSystems.h"
#include "character/rules/mutations/MutationTables.h"
#include "character/rules/mutations/MutationUpgradePanelPresenter.h"
#include "character/rules/mutations/MutationUpgradeProcessor.h"
#include "character/rules/mutations/PendingMutationGrants.h"
#include "character/rules/sheet/SheetValueSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Adds the mutation tables, processors and systems, with the modification systems beside them, to
// the composition registry, each under a text equal to its type's name. The types reach one
// another through references in their needs: MutationSystem takes the mutation table and
// MutationProcessor, the flag systems take MutationUpgradeProcessor, and the listener system takes
// the panel presenter.
void RegisterCharacterRules(Composition::Registry& registry) {
    using namespace Ecs::Umpire;
    registry.Add<ChangePlayerBackpackSizeSystem>("ChangePlayerBackpackSizeSystem");
    registry.Add<ToolMaxDurabilityModificationSystem>("ToolMaxDurabilityModificationSystem");
    registry.Add<WeaponMaxMagazineModificationSystem>("WeaponMaxMagazineModificationSystem");
    registry.Add<WeaponMaxDurabilityModificationSystem>("WeaponMaxDurabilityModificationSystem");
    registry.Add<StationCraftSpeedModificationSystem>("StationCraftSpeedModificationSystem");
    registry.Add<ClothMaxDurabilityModificationSystem>("ClothMaxDurabilityModificationSystem");
    registry.Add<AdditionalStackSizeModificationSystem>("AdditionalStackSizeModificationSystem");
    registry.Add<MutationSystem>("MutationSystem");
    registry.Add<MutationProcessor>("MutationProcessor");
    registry.Add<MutationUpgradeProcessor>("MutationUpgradeProcessor");
    registry.Add<MutationModificationSystem>("MutationModificationSystem");
    // Building this table, or the branches below, reads its rows at once and throws at the first
    // bad one, so bad content shows when the object is made, not when a mutation is asked for.
    registry.Add<Mutations>("Mutations");
    registry.Add<MutationsBranches>("MutationsBranches");
    registry.Add<MutationUpdateListenersSystem>("MutationUpdateListenersSystem");
    registry.Add<CoinsChangedCheckMutationsSystem>("CoinsChangedCheckMutationsSystem");
    registry.Add<CalculatePlayerPowerSystem>("CalculatePlayerPowerSystem");
    // The held levels it writes are what MutationSystem compares requests with, and setting them
    // wakes MutationsChangedCheckSystem and MutationUpdateListenersSystem.
    registry.Add<UpdateCurrentMutationsSystem>("UpdateCurrentMutationsSystem");
    registry.Add<MutationAnalytics>("MutationAnalytics");
    registry.Add<MutationUpgradePanelPresenter>("MutationUpgradePanelPresenter");
    registry.Add<MutationsChangedCheckSystem>("MutationsChangedCheckSystem");
    registry.Add<PendingMutationGrants>("PendingMutationGrants");
}

} // namespace Registries
