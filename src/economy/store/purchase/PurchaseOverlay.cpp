/*
 * Shows and hides the purchase cover by following a value in the context. A change to
 * PurchaseOverlay wakes the system, which passes the current value to the widget; the widget sets
 * an animator parameter, and its tick switches the object off once the exit animation is over.
 */
#include "economy/store/purchase/PurchaseOverlay.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "platform/anim/Animator.h"
#include "platform/engine/SceneObject.h"

namespace TradeImplementation {

DuderoEntity* PurchaseOverlayWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // Gives the value a start, since PurchaseListener replaces it only where the context already
    // has one.
    if (element != nullptr) element->ReplacePurchaseOverlay(false);
    return element;
}

void PurchaseOverlayWidget::SetVisibility(bool visible) {
    if (visible) {
        Owner().SetActive(true);
        Owner().SetAsLastSibling();
    }
    // Hiding only sets the parameter; the object stays active so that the exit animation can be
    // seen, and Tick ends it.
    if (auto* animator = Owner().GetBehaviour<Platform::Anim::Animator>()) animator->SetBool(VisibleParameter, visible);
}

void PurchaseOverlayWidget::Tick() {
    if (!Owner().ActiveSelf()) return;
    const auto* animator = Owner().GetBehaviour<Platform::Anim::Animator>();
    if (animator == nullptr) return;
    const Platform::Anim::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    // At normalizedTime 0.6 the exit is still playing and the object stays; at 1.0 it has played
    // once. A running transition also keeps it active.
    if (state.IsName(ExitState) && state.normalizedTime >= 1.0f && !animator->IsInTransition(0)) {
        Owner().SetActive(false);
    }
}

// The collector is made from needs, not from the kept _context, because the AReactiveSystem base
// is constructed before Keeps.
PurchaseOverlaySystem::PurchaseOverlaySystem(const PurchaseOverlaySystemNeeds& needs)
    : AReactiveSystem(
          needs._context.CreateCollector(DuderoMatcher::PurchaseOverlay(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs) {}

void PurchaseOverlaySystem::Initialize() { _widget.BuildHierarchy(_context, _context.uiRootEntity()); }

bool PurchaseOverlaySystem::Filter(DuderoEntity*) { return true; }

// The entity list is ignored and the value read afresh, so several changes collected together end
// in the latest one.
void PurchaseOverlaySystem::React(std::vector<DuderoEntity*>&) {
    if (!_context.hasPurchaseOverlay()) return;
    _widget.SetVisibility(_context.purchaseOverlay().IsVisible);
}

} // namespace TradeImplementation
