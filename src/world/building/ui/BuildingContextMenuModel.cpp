/*
 * Decides what the menu offers for the piece under the cursor and carries out the player's choice.
 * Refresh shows and places the menu element directly, while the button names and the error key go
 * out through the presenter's properties. The action handlers look the piece up again, check it
 * and pass the work to the mode model, with a sound for the outcome. Applying and deleting also
 * fire the catalogue's RefreshCounters, after the mode model has acted.
 */
#include "world/building/ui/BuildingContextMenuModel.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/ecs/EntityIndex.h"
#include "world/building/keys/EBuildingMode.h"
#include "world/building/keys/EGroundMask.h"
#include "world/building/keys/ERemoveBuildingType.h"
#include "world/building/placement/BuildingModeModel.h"
#include "world/building/placement/IBuildingResourcesChecker.h"
#include "world/building/ui/BuildingCatalogue.h"
#include "world/building/ui/BuildingModePresenters.h"

namespace Ecs::Building::Ui {

std::string BuildingContextMenuModel::ReasonKey(EBuildingFailingReason reason) {
    return "Ui.Building." + ToString(reason);
}

// Null means there is no piece under the cursor. Callers ask again each time, so no piece is held
// from one call to the next.
BuildingEntity* BuildingContextMenuModel::Cursor() { return _building.cursorEntity(); }

void BuildingContextMenuModel::Play(const char* sound) {
    Ecs::Sound::SoundContextExtensions::Play(_sound.Context(), ::Audio::SoundId(sound), Ecs::Sound::ESoundType::Sound,
                                             0.0f);
}

void BuildingContextMenuModel::Show(const std::string& key) { ShowBuildingMessageLocalized(_dudero, key); }

void BuildingContextMenuModel::Refresh() {
    DuderoEntity* menu = GetEntityWithName(_dudero, MenuElement);
    BuildingEntity* piece = Cursor();
    // Without a piece the presenter is left alone: the last button names and error key stay in it
    // while the menu is hidden.
    if (piece == nullptr) {
        if (menu != nullptr) menu->isVisible(false);
        return;
    }
    if (menu != nullptr) {
        if (!menu->isVisible()) menu->isVisible(true);
        menu->ReplaceWorldPosition(piece->hasPosition() ? piece->position().Vector : Platform::Vector3{});
    }
    // These two run even when the menu element was not found, since they write only to the
    // presenter.
    RefreshVisibilityList(*piece);
    RefreshErrorMessage();
}

void BuildingContextMenuModel::RefreshVisibilityList(BuildingEntity& piece) {
    std::vector<std::string> buttons;
    const EBuildingMode mode = _building.hasBuildingMode() ? _building.buildingMode().Value : EBuildingMode::None;
    // A piece with a snapshot gets the choices for a standing building, except in Move mode, where
    // it is handled like one being placed. A rotatable piece being moved thus yields Cancel,
    // Rotate, Apply.
    if (piece.hasSnapshot() && mode != EBuildingMode::Move) {
        if (piece.isUpgradeable()) buttons.emplace_back("Upgrade");
        // A piece with no remove type counts as undestructable, so Delete is offered for it only
        // with cheats enabled.
        const bool undestructable =
            !piece.hasRemoveType() || piece.removeType().Type == ERemoveBuildingType::Undestructable;
        if (!undestructable || _building.isCheatsEnabled()) buttons.emplace_back("Delete");
        if (piece.isMovable()) buttons.emplace_back("Move");
    } else {
        buttons.emplace_back("Cancel");
        if (piece.isRotatable()) buttons.emplace_back("Rotate");
        buttons.emplace_back("Apply");
    }
    _presenter.ButtonsVisibility.Value(std::move(buttons));
}

void BuildingContextMenuModel::RefreshErrorMessage() {
    BuildingEntity* piece = Cursor();
    if (piece == nullptr) return;
    // The key names the ground mask, not the collision reason. A successful collision check, a
    // mask of Air or no verdict at all gives an empty key, which the panel takes as the sign to
    // hide the line.
    if (piece->hasFailingReason() && piece->failingReason().Collisions != EBuildingFailingReason::Success &&
        piece->failingReason().Mask != EGroundMask::Air)
        _presenter.ErrorMessage.Value("Ui.Building.Need." + ToString(piece->failingReason().Mask));
    else
        _presenter.ErrorMessage.Value(std::string{});
}

void BuildingContextMenuModel::OnApply() {
    BuildingEntity* piece = Cursor();
    if (piece == nullptr) {
        Play(ErrorSound);
        return;
    }
    // A piece without a verdict counts as not checked yet in both parts, so it is refused rather
    // than applied.
    const EBuildingFailingReason collisions =
        piece->hasFailingReason() ? piece->failingReason().Collisions : EBuildingFailingReason::FailedDueNotCheckedYet;
    const EBuildingFailingReason resources =
        piece->hasFailingReason() ? piece->failingReason().Resources : EBuildingFailingReason::FailedDueNotCheckedYet;
    if (collisions == EBuildingFailingReason::Success && resources == EBuildingFailingReason::Success) {
        const EBuildingMode mode = _building.hasBuildingMode() ? _building.buildingMode().Value : EBuildingMode::None;
        if (mode == EBuildingMode::Create || mode == EBuildingMode::Edit)
            _mode.Apply();
        else if (mode == EBuildingMode::Move)
            _mode.ApplyMoving();
        Play(AcceptSound);
        _list.RefreshCounters.Fire();
        return;
    }
    // A resource failure is reported ahead of a collision. If both fail, the message names the
    // resources; if the resources are Success, it names the collision.
    Show(ReasonKey(resources != EBuildingFailingReason::Success ? resources : collisions));
    Play(ErrorSound);
}

void BuildingContextMenuModel::OnCancel() {
    if (Cursor() == nullptr) return;
    _mode.ForceCancel(false);
    Play(CancelSound);
}

void BuildingContextMenuModel::OnDelete() {
    BuildingEntity* piece = Cursor();
    if (piece == nullptr) return;
    if (!piece->isDisplaceable()) {
        Play(ErrorSound);
        Show(ReasonKey(EBuildingFailingReason::FailedDueCollision));
        return;
    }
    // Read before Remove, because the piece need not outlive that call. Remove types other than
    // Destroy, and a missing one, get KeepSound.
    const bool destroy = piece->hasRemoveType() && piece->removeType().Type == ERemoveBuildingType::Destroy;
    Play(destroy ? RemoveSound : KeepSound);
    _mode.Remove();
    _list.RefreshCounters.Fire();
}

void BuildingContextMenuModel::OnRotate() {
    BuildingEntity* piece = Cursor();
    if (piece == nullptr) return;
    // Refusing a rotation plays the sound only; deleting and moving also show the collision
    // message.
    if (!piece->isDisplaceable()) {
        Play(ErrorSound);
        return;
    }
    _mode.Rotate();
    Play(RotateSound);
}

void BuildingContextMenuModel::OnMove() {
    BuildingEntity* piece = Cursor();
    if (piece == nullptr) return;
    if (!piece->isDisplaceable()) {
        Play(ErrorSound);
        Show(ReasonKey(EBuildingFailingReason::FailedDueCollision));
        return;
    }
    _mode.StartMoving();
    Play(MoveSound);
}

void BuildingContextMenuModel::OnUpgrade() {
    BuildingEntity* piece = Cursor();
    if (piece == nullptr) return;
    // A piece without an id is checked under a default BuildingId, and the checker's verdict
    // decides.
    const EBuildingFailingReason verdict =
        _checker.CanUpgrade(piece->hasBuildingId() ? piece->buildingId().Value : BuildingId{});
    if (verdict != EBuildingFailingReason::Success) {
        Show(ReasonKey(verdict));
        Play(ErrorSound);
        return;
    }
    _mode.Upgrade();
    Play(UpgradeSound);
    // Looks the cursor piece up again, so the buttons, position and message match what stands
    // there after the upgrade.
    Refresh();
}

} // namespace Ecs::Building::Ui
