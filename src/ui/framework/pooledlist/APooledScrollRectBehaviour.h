/*
 * Turns the scroll position of a single row or column into a number of culled items, gives one
 * spacer their room, and lets the base class show the run that follows. Construct has to succeed
 * first, as it reads the group's spacing and padding and makes the spacer. After that each refresh
 * or scroll runs UpdateContent, which leaves the new culled count in the caller's variable as the
 * starting point for the next move.
 */
#pragma once

#include "ui/framework/pooledlist/APooledScrollBehaviour.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Zelk::PooledScrollList {

inline constexpr const char* MissingLineLayoutError =
    "Failed to get HorizontalOrVerticalLayoutGroup assigned to ScrollRect's content. PooledScrollRectController won't "
    "work as expected.";

// A single row or column over a horizontal or vertical layout group: one spacer before the shown run.
template <typename T>
class APooledScrollRectBehaviour : public APooledScrollBehaviour<T> {
    using Base = APooledScrollBehaviour<T>;

protected:
    // After a failed check _spaceElement stays empty, and that is what makes UpdateContent return
    // early when the listener subscribed by the base fires.
    bool Construct() override {
        if (Base::Construct()) return true;
        Platform::Ui::ScrollRect* scroll = this->_scrollRect.Get();
        Platform::Ui::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
        auto* group = content != nullptr
                          ? content->Owner().template GetBehaviour<Platform::Ui::AHorizontalOrVerticalLayoutGroup>()
                          : nullptr;
        if (group == nullptr) {
            Parts::LogError(MissingLineLayoutError);
            return true;
        }
        // Sizes at or below zero would divide the view by nothing.
        if (!(this->_elementSize > 0.0f)) {
            // The negated comparison refuses NaN as well as zero and negative sizes.
            Parts::LogRefused(this->Owner(), "element size " + std::to_string(this->_elementSize) + " is not positive");
            return true;
        }
        this->_layoutSpacing = group->Spacing();
        this->_padding = group->Padding();
        Platform::Ui::LayoutElement& spacer = CreateSpaceElement(content->Owner(), scroll->Vertical(), 0.0f);
        _spaceElement = spacer.Owner().GetBehaviourRefTo(spacer);
        _spaceRect = spacer.Owner().GetBehaviourRef<Platform::Ui::RectTransform>();
        return false;
    }

    void UpdateContent(std::int32_t& lastElementsCulledAbove) override {
        Platform::Ui::ScrollRect* scroll = this->_scrollRect.Get();
        if (scroll == nullptr || this->_mediator == nullptr || !_spaceElement) return;
        const std::int32_t count = this->Count();
        const float size = this->_elementSize;
        Parts::AdjustContentSize(*scroll, size * static_cast<float>(count), this->_layoutSpacing, this->_padding);
        const std::int32_t visible = Parts::CeilToInt(Parts::ViewSize(*scroll) / size);
        const float position = Parts::ScrollPosition(*scroll);
        // With 20 items of size 100 in a view of 450, visible is 5 and room is 15. Culled stops at
        // 14 because one item more than visible is shown, and 14 + 6 ends exactly at the last
        // item. A list shorter than the view has negative room and culls nothing.
        const std::int32_t room = SaturatingSub(count, visible);
        const std::int32_t culled =
            std::clamp(Parts::FloorToInt(position * static_cast<float>(room)), 0, std::max(SaturatingSub(room, 1), 0));
        AdjustSpaceElement(*scroll, size * static_cast<float>(culled));
        // The test keeps visible + 1 from overflowing.
        const std::int32_t required = std::min(visible < INT32_MAX ? visible + 1 : visible, count);
        this->Rearrange(required, culled, lastElementsCulledAbove);
    }

    void OnDestroy() override {
        Base::OnDestroy();
        if (Platform::Ui::LayoutElement* spacer = _spaceElement.Get()) spacer->Owner().Destroy();
    }

    Platform::Engine::Ref<Platform::Ui::LayoutElement> _spaceElement;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _spaceRect;

private:
    // Subtracts in 64 bits, so INT32_MIN less 1 stays INT32_MIN instead of overflowing.
    static std::int32_t SaturatingSub(std::int32_t a, std::int32_t b) {
        const long long difference = static_cast<long long>(a) - b;
        return static_cast<std::int32_t>(std::clamp<long long>(difference, INT32_MIN, INT32_MAX));
    }

    // The spacer takes the culled room less one spacing, which the layout adds after it; with no
    // room it leaves the layout.
    void AdjustSpaceElement(const Platform::Ui::ScrollRect& scroll, float size) {
        Platform::Ui::LayoutElement* spacer = _spaceElement.Get();
        if (spacer == nullptr) return;
        if (size <= 0.0f) {
            // Left in the layout, an empty spacer would still cost one spacing and shift the first
            // item.
            spacer->IgnoreLayout(true);
        } else {
            spacer->IgnoreLayout(false);
            // Element size counts the item plus its spacing: at size 110 and spacing 10, three
            // culled items need 330, so the spacer takes 320 and the layout adds 10.
            size -= this->_layoutSpacing;
        }
        const bool vertical = scroll.Vertical();
        if (vertical)
            spacer->MinHeight(size);
        else
            spacer->MinWidth(size);
        if (Platform::Ui::RectTransform* rect = _spaceRect.Get()) {
            rect->SetSizeWithCurrentAnchors(vertical ? Platform::Ui::EAxis::Vertical : Platform::Ui::EAxis::Horizontal,
                                            size);
        }
        spacer->Owner().SetSiblingIndex(0);
    }
};

} // namespace Zelk::PooledScrollList
