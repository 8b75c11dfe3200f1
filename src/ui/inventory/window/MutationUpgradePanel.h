#pragma once

// Least stand-in of the mutation upgrade screen's panel, until the mutation screens come: it keeps
// the branch and the mutation its window opens it for. Its view is not written yet, so no scene
// binds it and the window skips its row.

#include "combat/keys/Umpire/BranchId.h"
#include "combat/keys/Umpire/MutationId.h"
#include "ui/framework/windows/panels/APanelBuilder.h"

namespace Ui::Organizers {

class MutationUpgradePanel final : public Tarvesk::Windows::APanelBuilder {
public:
    // Set by the window before it shows.
    Ecs::Umpire::BranchId branchId;
    Ecs::Umpire::MutationId mutationId;
};

} // namespace Ui::Organizers
