/*
 * Fits vertical stacks to their shown children and passes on changes of the player's bag. A
 * refresh rebuilds the fitter's own layout at once, then starts a task that repeats the fitting
 * under a token that the behaviour's destruction cancels. The listener is independent of the
 * fitter and reacts only to items that clear all its filters.
 */
#include "ui/inventory/window/OrganizerHelpers.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/configuration/clothes/ClothItem.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/paid/HudBackpackOfferButton.h"
#include "ui/inventory/window/InventoryPanel.h"

namespace Ui::Organizers {

// --- the size fitter ---

void RectSizeFitter::RebuildOwnLayout() {
    if (auto* own = Owner().GetBehaviour<Platform::Ui::RectTransform>())
        Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*own);
}

void RectSizeFitter::Refresh() {
    RebuildOwnLayout();
    DelayedRefresh(_lifetime.Token()).Own(_lifetime.Token());
}

bool RectSizeFitter::StillShown(const Platform::Tasks::CancellationToken& token) const {
    // The token is tested first: OnDestroy cancels it, and the short circuit then keeps the calls
    // on Owner() from running.
    return !token.IsCancelled() && !Owner().IsDestroyed() && Owner().ActiveInHierarchy();
}

Platform::Tasks::Task<> RectSizeFitter::DelayedRefresh(Platform::Tasks::CancellationToken token) {
    co_await _scheduler.WaitMilliseconds(FirstWaitMilliseconds, Platform::Tasks::ETimeKind::Real, token);
    if (!StillShown(token)) co_return;
    for (std::int32_t i = 0; i < Fittings; ++i) {
        // While game time runs at real speed, the fittings come about 115, 190 and 265 ms after
        // Refresh.
        co_await _scheduler.WaitMilliseconds(FittingWaitMilliseconds, Platform::Tasks::ETimeKind::Scaled, token);
        // Checked again at every turn: the stack may have gone or been hidden meanwhile.
        if (!StillShown(token)) co_return;
        Fit();
    }
}

void RectSizeFitter::Fit() {
    // Shown children of 100 and 50 with a hidden one of 30 give Rect 150; with Delta 10 and a
    // deltaTransform 20 high, Parent gets 180. The extras never count towards Rect.
    float height = 0.0f;
    for (const auto& child : Children)
        if (Platform::Ui::RectTransform* live = child.Get(); live != nullptr && live->Owner().ActiveSelf())
            height += live->GetRect().height;
    if (Platform::Ui::RectTransform* rect = Rect.Get())
        rect->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Vertical, height);
    Platform::Ui::RectTransform* parent = Parent.Get();
    if (parent == nullptr) return;
    if (Platform::Ui::RectTransform* extra = deltaTransform.Get()) height += extra->GetRect().height;
    parent->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Vertical, height + static_cast<float>(Delta));
    RebuildOwnLayout();
}

// --- the backpack listener ---

void OnBackpackChangeListener::OnChange(ItemsEntity& item) {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) return;
    if (!item.hasOwner() || item.owner().Id != player->id().Value) return;
    // Item can be empty even when the cloth component is there, so it is tested before TypeId is
    // read.
    if (!item.hasCloth() || !item.cloth().Item || item.cloth().Item->TypeId != Ecs::Shared::ECloth::Bag) return;
    _presenter.OnChangedBackpack.Fire();
    _offerButton.OnShow();
}

} // namespace Ui::Organizers
