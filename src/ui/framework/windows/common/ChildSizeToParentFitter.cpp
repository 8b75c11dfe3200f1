/*
 * Copies the parent rectangle's width and height onto the object's own rectangle, whenever
 * OnEnable calls Fit.
 */
#include "ui/framework/windows/common/ChildSizeToParentFitter.h"

#include "platform/ui/RectTransform.h"

namespace Ui::Organizers {

void ChildSizeToParentFitter::Fit() {
    auto* rect = Owner().GetBehaviour<Platform::Ui::RectTransform>();
    if (rect == nullptr) return;
    const Platform::Ui::RectTransform* parent = rect->ParentRect();
    if (parent == nullptr) return;
    const Platform::Rect size = parent->GetRect();
    // One axis per call: under a parent of 1920 by 1080, this sets 1920 and the next sets 1080.
    rect->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Horizontal, size.width);
    rect->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Vertical, size.height);
    rect->AnchoredPosition({0.5f, 0.5f});
}

} // namespace Ui::Organizers
