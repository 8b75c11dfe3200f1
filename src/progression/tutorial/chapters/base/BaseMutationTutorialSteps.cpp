/*
 * Leads the player through a first mutation by reading the windows, the player and the inventory
 * afresh on each Execute, since the steps keep references but no progress of their own. Steps that
 * show a path lay it from Enter or Execute and clear it in Exit. InProgress waits, Success moves
 * on, and Failed gives up the step when the window or selection it relies on is gone. HasMutation
 * comes before these tests in every step but the closing one, so a mutation gained midway passes
 * the step instead of failing it.
 */
#include "progression/tutorial/chapters/base/BaseMutationTutorialSteps.h"

#include "character/Character.h"
#include "character/entities/UmpireContextExtension.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "progression/tutorial/chapters/base/BaseGuidance.h"
#include "ui/elements/DuderoContextExtensions.h"

namespace Ecs::Tutorial::Base {

namespace {

using Extensions = Duderos::DuderoContextExtensions;

bool IsActive(DuderoContext& dudero, const std::string& name) { return Extensions::IsWindowActive(dudero, name); }

// An element that cannot be found counts as not selected, so callers need no null check of their
// own.
bool IsSelected(DuderoContext& dudero, const std::string& name) {
    const DuderoEntity* element = Extensions::Find(dudero, name);
    return element != nullptr && element->isSelected();
}

} // namespace

bool Mutations::HasMutation(UmpireContext& umpire) {
    const UmpireEntity* player = umpire.playerEntity();
    // The order matters: the component is asked for before it is read, and the list pointer is
    // tested before it is followed.
    return player != nullptr && player->hasCurrentMutations() && player->currentMutations().List &&
           !player->currentMutations().List->empty();
}

EPathProcessResult BaseAddExpToNewLevelTutorialStep::Execute() {
    if (Mutations::HasMutation(_umpire)) return EPathProcessResult::Success;
    UmpireEntity* player = _umpire.playerEntity();
    // Without a player or a character sheet the step passes instead of waiting, and no experience
    // is given.
    if (player == nullptr || !player->hasCharacter() || !player->character().Reference) {
        return EPathProcessResult::Success;
    }
    const Umpire::Character& sheet = *player->character().Reference;
    if (sheet.Level <= 1) {
        // Only the missing part is given: with a maximum of 100 and 30 already earned, 70 is
        // applied. A player without the experience component counts as having 0 and gets the whole
        // maximum.
        const float experience = player->hasExperience() ? player->experience().Value : 0.0f;
        Umpire::UmpireContextExtension::ApplyExperience(*player, sheet.ExperienceMaximum - experience);
    }
    return EPathProcessResult::Success;
}

void BaseSelectOpenMutationsTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult BaseSelectOpenMutationsTutorialStep::Execute() {
    if (Mutations::HasMutation(_umpire)) return EPathProcessResult::Success;
    // Laid here and not in Enter, so the path follows whichever window shows, even one that opens
    // after the step began.
    if (IsActive(_dudero, Mutations::LevelUp)) PathTo(_dudero, Mutations::OpenMutationsButton);
    // Laid second, so the HUD's button is the path that stays when both show.
    if (IsActive(_dudero, Mutations::HudMutations)) PathTo(_dudero, Mutations::HudMutations);
    return IsActive(_dudero, Mutations::Window) ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

EPathProcessResult BaseAddMutationPointTutorialStep::Execute() {
    // Success comes from the same call that adds the point; a further Execute without a mutation
    // would add another.
    if (!Mutations::HasMutation(_umpire)) _inventory.Add(Trade::TradeItemIdKeys::MutationPoint, 1);
    return EPathProcessResult::Success;
}

void BaseOpenMutationWindowTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult BaseOpenMutationWindowTutorialStep::Execute() {
    if (Mutations::HasMutation(_umpire)) return EPathProcessResult::Success;
    // Asks whether the button exists, not whether it is active.
    if (Extensions::Find(_dudero, Mutations::HudMutations) != nullptr) KeepUiPathAt(_dudero, Mutations::HudMutations);
    // Tested before the point count, so an open window passes whatever the inventory holds.
    if (IsActive(_dudero, Mutations::Window)) return EPathProcessResult::Success;
    return _inventory.Count(Trade::TradeItemIdKeys::MutationPoint) < 0 ? EPathProcessResult::Failed
                                                                       : EPathProcessResult::InProgress;
}

void BaseSelectMutationTutorialStep::Enter() { PathTo(_dudero, Mutations::SecondHeart); }

void BaseSelectMutationTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult BaseSelectMutationTutorialStep::Execute() {
    if (Mutations::HasMutation(_umpire)) return EPathProcessResult::Success;
    // A closed window fails the step before the selection is read.
    if (!IsActive(_dudero, Mutations::Window)) return EPathProcessResult::Failed;
    return IsSelected(_dudero, Mutations::SecondHeart) ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

void BaseUpgradeMutationTutorialStep::Enter() { PathTo(_dudero, Mutations::ImproveButton); }

void BaseUpgradeMutationTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult BaseUpgradeMutationTutorialStep::Execute() {
    if (Mutations::HasMutation(_umpire)) return EPathProcessResult::Success;
    // Tested ahead of both windows: losing the selection fails the step even while the upgrade
    // window shows.
    if (!IsSelected(_dudero, Mutations::SecondHeart)) return EPathProcessResult::Failed;
    // The upgrade window passes by itself; the mutations window below is needed only while the
    // upgrade window is not active.
    if (IsActive(_dudero, Mutations::Upgrade)) return EPathProcessResult::Success;
    return IsActive(_dudero, Mutations::Window) ? EPathProcessResult::InProgress : EPathProcessResult::Failed;
}

void BaseSelectUpgradeMutationButtonTutorialStep::Enter() { PathTo(_dudero, Mutations::UpgradeButton); }

void BaseSelectUpgradeMutationButtonTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

EPathProcessResult BaseSelectUpgradeMutationButtonTutorialStep::Execute() {
    if (Mutations::HasMutation(_umpire)) return EPathProcessResult::Success;
    if (!IsActive(_dudero, Mutations::Upgrade)) return EPathProcessResult::Failed;
    // The point leaving the inventory counts as the upgrade made, so the step need not wait for
    // the mutation to appear on the player.
    return _inventory.Has(Trade::TradeItemIdKeys::MutationPoint) ? EPathProcessResult::InProgress
                                                                 : EPathProcessResult::Success;
}

void BaseMutationCloseTutorialStep::Enter() { PathTo(_dudero, Mutations::Hud); }

void BaseMutationCloseTutorialStep::Exit() { Extensions::ResetUiPath(_dudero); }

// No mutation is asked for here: an active HUD alone decides, also for a player who had a mutation
// before.
EPathProcessResult BaseMutationCloseTutorialStep::Execute() {
    return IsActive(_dudero, Mutations::Hud) ? EPathProcessResult::Success : EPathProcessResult::InProgress;
}

} // namespace Ecs::Tutorial::Base
