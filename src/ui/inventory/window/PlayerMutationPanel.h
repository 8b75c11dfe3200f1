#pragma once

// Least stand-in of the mutation tree's panel: the tree itself comes with the mutation screens.
// It keeps the mutation it was last asked to select.

#include "combat/keys/Umpire/BranchId.h"
#include "combat/keys/Umpire/MutationId.h"
#include "ui/framework/windows/panels/APanelBuilder.h"

#include <optional>
#include <utility>

namespace Ui::Organizers {

class PlayerMutationPanel final : public Tarvesk::Windows::APanelBuilder {
public:
    // Shows that mutation of that branch selected.
    void OnSelect(const Ecs::Umpire::BranchId& branch, const Ecs::Umpire::MutationId& mutation) {
        Selected.emplace(branch, mutation);
    }

    // The last selection asked for.
    std::optional<std::pair<Ecs::Umpire::BranchId, Ecs::Umpire::MutationId>> Selected;
};

} // namespace Ui::Organizers
