/*
 * Decides which popup blocks some of the panel's places take, and sizes or styles what is put
 * there. The Accepts overrides add a check of the block's class to the base class's answer, while
 * the setters work on the RectTransform of the place, of its inner container or of its child
 * buttons. A missing RectTransform is skipped silently, but a timer place that needs a text widget
 * and has none throws.
 */
#include "ui/framework/popups/behaviours/PopupPositionBehaviours.h"

#include "platform/core/Exception.h"
#include "platform/tween/Rotation.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/popups/widgets/PopupWidgets.h"
#include "ui/framework/styles/UiColoredBehaviour.h"

#include <cmath>

namespace Ui::Popup::Behaviours {

using Platform::Ui::EAxis;
using Platform::Ui::RectTransform;

void SetContainerSize(RectTransform& rect, const Platform::Vector2& size) {
    rect.SetSizeWithCurrentAnchors(EAxis::Horizontal, size.x);
    rect.SetSizeWithCurrentAnchors(EAxis::Vertical, size.y);
}

template <class TBlock, class TPosition>
void ASquareIconPositionBehaviour<TBlock, TPosition>::SetHeight(float size) {
    // With a size of 90 the place itself becomes 60 by 60 and the inner container 90 by 90, so the
    // inner square is larger than the place that holds it. Both calls pick the class's own
    // overload, which turns one float into a square.
    if (RectTransform* own = this->Owner().template GetBehaviour<RectTransform>()) {
        SetContainerSize(*own, size / 3.0f * 2.0f);
    }
    if (Platform::Engine::SceneObject* inner = this->Container.Get()) {
        if (RectTransform* rect = inner->GetBehaviour<RectTransform>()) SetContainerSize(*rect, size);
    }
}

// The header declares these three instantiations extern and the body of SetHeight is only in this
// file, so a new square icon place needs a line here as well, or its calls to SetHeight fail to
// link.
template class ASquareIconPositionBehaviour<IconPopupBlock, EIconBlockPosition>;
template class ASquareIconPositionBehaviour<IconBackgroundPopupBlock, EIconBackgroundBlockPosition>;
template class ASquareIconPositionBehaviour<IconPhotoPopupBlock, EIconPhotoBlockPosition>;

void PopupTextPositionBehaviour::Set(Platform::Ui::Label& text, Ui::Styles::UiColoredBehaviour* colored) const {
    // The label takes whole numbers, so the size is rounded and not cut off: 40.5 gives 41. The
    // same number serves as both the maximum and the current size.
    const int size = static_cast<int>(std::lround(MaxSize));
    text.MaxSize(size);
    text.FontSize(size);
    text.FontStyle(FontStyle);
    text.Owner().LocalRotation(Platform::Tween::FromEuler(LocalEuler));
    if (colored != nullptr) colored->Set(Style);
}

void PopupButtonPositionBehaviour::SetWidth(Platform::Engine::SceneObject& child, float width) {
    if (RectTransform* rect = child.GetBehaviour<RectTransform>()) {
        rect->SetSizeWithCurrentAnchors(EAxis::Horizontal, width);
    }
}

void PopupButtonPositionBehaviour::Set() {
    Platform::Engine::SceneObject& row = Owner();
    const std::size_t count = row.ChildCount();
    // All children are sized again on each call, because one more button changes the width of
    // those already there: a lone button gets 570 by default, and once there are two, both get
    // 310.
    const float width = count == 1 ? _singleWidth : _regularWidth;
    for (std::size_t i = 0; i < count; ++i) SetWidth(row.Child(i), width);
}

void PopupBigLastButtonPositionBehaviour::Set() {
    Platform::Engine::SceneObject& row = Owner();
    // The index is tested before it is decremented, so the unsigned counter stops cleanly at zero
    // and an empty row is skipped. With three children, index 2 gets the single width and indexes
    // 1 and 0 the regular one.
    for (std::size_t i = row.ChildCount(); i-- > 0;) {
        SetWidth(row.Child(i), i + 1 == row.ChildCount() ? _singleWidth : _regularWidth);
    }
}

bool PopupBackgroundPositionBehaviour::Accepts(const IPopupBlock& block) const {
    // The typeid comparison refuses classes derived from BackgroundPopupBlock, unlike the
    // dynamic_cast used for non-square icons. No position is compared, as this place has none of
    // its own.
    return APopupPositionBehaviour::Accepts(block) && typeid(block) == typeid(BackgroundPopupBlock);
}

Platform::Engine::SceneObject& PopupTimerPositionBehaviour::GetContainer() {
    if (Position != ETimerBlockPosition::ToText) return Owner();
    auto* text = Owner().GetBehaviour<View::TextPopupWidget>();
    if (text == nullptr) {
        throw Platform::Exception("[PopupTimerPositionBehaviour] '" + Owner().Name() +
                                      "' has no TextPopupWidget to put the timer in",
                                  "A timer container at ToText sits on the object of a text widget");
    }
    return text->Owner();
}

bool PopupIconNonSquarePositionBehaviour::Accepts(const IPopupBlock& block) const {
    if (!APopupPositionBehaviour::Accepts(block)) return false;
    const auto* icon = dynamic_cast<const NonSquareIconPopupBlock*>(&block);
    return icon != nullptr && icon->Position == Position;
}

void PopupIconNonSquarePositionBehaviour::SetSize(const Platform::Vector2& size) {
    if (RectTransform* own = Owner().GetBehaviour<RectTransform>()) {
        // The place gets 1.6 thirds of each side, so 300 by 150 gives 160 by 80, while the inner
        // container keeps the full 300 by 150.
        SetContainerSize(*own, {size.x / 3.0f * 1.6f, size.y / 3.0f * 1.6f});
    }
    if (Platform::Engine::SceneObject* inner = Container.Get()) {
        if (RectTransform* rect = inner->GetBehaviour<RectTransform>()) SetContainerSize(*rect, size);
    }
}

} // namespace Ui::Popup::Behaviours
