#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Label.h"
#include "ui/framework/popups/APopupPositionBehaviour.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/ItemPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/styles/keys/ETextType.h"

#include <typeinfo>

namespace Platform::Ui {
class RectTransform;
}
namespace Ui::Styles {
class UiColoredBehaviour;
}

// The places of the popup panel. Each takes blocks of exactly its block class at its position;
// some size themselves or their widgets when a block arrives.
namespace Ui::Popup::Behaviours {

// Takes the blocks of exactly TBlock whose position is its own.
template <class TBlock, class TPosition>
class APlacedPositionBehaviour : public APopupPositionBehaviour {
public:
    TPosition Position{};

    bool Accepts(const IPopupBlock& block) const override {
        if (!APopupPositionBehaviour::Accepts(block) || typeid(block) != typeid(TBlock)) return false;
        return static_cast<const TBlock&>(block).Position == Position;
    }
};

// Sets both sizes of the rectangle, keeping its anchors.
void SetContainerSize(Platform::Ui::RectTransform& rect, const Platform::Vector2& size);

// An icon's place: a square two thirds of the icon's side, with the icon's own square inside.
template <class TBlock, class TPosition>
class ASquareIconPositionBehaviour : public APlacedPositionBehaviour<TBlock, TPosition> {
public:
    void SetHeight(float size);
    void SetContainerSize(Platform::Ui::RectTransform& rect, float size) {
        Behaviours::SetContainerSize(rect, {size, size});
    }
};

class PopupTextPositionBehaviour final : public APlacedPositionBehaviour<TextPopupBlock, ETextBlockPosition> {
public:
    float MaxSize = 40.0f;
    Ui::Styles::ETextType Style = Ui::Styles::ETextType::White;
    Platform::Ui::EFontStyle FontStyle = Platform::Ui::EFontStyle::Normal;
    Platform::Vector3 LocalEuler;

    // The text's size, font style and turn, and its style colour through colored (when the widget
    // has one).
    void Set(Platform::Ui::Label& text, Ui::Styles::UiColoredBehaviour* colored) const;
};

// The button row: one button wide, more share the narrow width.
class PopupButtonPositionBehaviour : public APlacedPositionBehaviour<ButtonPopupBlock, EButtonBlockPosition> {
public:
    virtual void Set();

    float _singleWidth = 570.0f;
    float _regularWidth = 310.0f;

protected:
    static void SetWidth(Platform::Engine::SceneObject& child, float width);
};

// The last button (the one taken last) wide, the others narrow.
class PopupBigLastButtonPositionBehaviour final : public PopupButtonPositionBehaviour {
public:
    void Set() override;
};

class PopupCloseButtonPositionBehaviour final
    : public APlacedPositionBehaviour<ClosePopupBlock, ECloseButtonBlockPosition> {};

class PopupBackgroundPositionBehaviour final : public APopupPositionBehaviour {
public:
    bool Accepts(const IPopupBlock& block) const override;
};

class PopupTimerPositionBehaviour final : public APlacedPositionBehaviour<TimerPopupBlock, ETimerBlockPosition> {
public:
    // At ToText the text widget on this object, so the countdown goes inside that text; throws
    // when there is none. Container is not used.
    Platform::Engine::SceneObject& GetContainer() override;
};

class PopupIconPositionBehaviour final : public ASquareIconPositionBehaviour<IconPopupBlock, EIconBlockPosition> {};

class PopupIconNonSquarePositionBehaviour final : public APopupPositionBehaviour {
public:
    EIconBlockPosition Position = EIconBlockPosition::TopCenter;

    // Also a class derived from the non-square icon block.
    bool Accepts(const IPopupBlock& block) const override;
    void SetSize(const Platform::Vector2& size);
    void SetContainerSize(Platform::Ui::RectTransform& rect, const Platform::Vector2& size) {
        Behaviours::SetContainerSize(rect, size);
    }
};

class PopupIconBackgroundPositionBehaviour final
    : public ASquareIconPositionBehaviour<IconBackgroundPopupBlock, EIconBackgroundBlockPosition> {};
class PopupIconPhotoPositionBehaviour final
    : public ASquareIconPositionBehaviour<IconPhotoPopupBlock, EIconPhotoBlockPosition> {};
class PopupImageBackgroundPositionBehaviour final
    : public APlacedPositionBehaviour<ImageBackgroundPopupBlock, EImageBackgroundBlockPosition> {};
class PopupItemPositionBehaviour final : public APlacedPositionBehaviour<ItemPopupBlock, EItemBlockPosition> {};
class CountPopupItemPositionBehaviour final
    : public APlacedPositionBehaviour<CountItemPopupBlock, ECountItemBlockPosition> {};
class PopupLimitedItemPositionBehaviour final
    : public APlacedPositionBehaviour<LimitedItemPopupBlock, ELimitedItemBlockPosition> {};
class PopupNamedCaptionPositionBehaviour final
    : public APlacedPositionBehaviour<NamedCaptionPopupBlock, ENamedCaptionBlockPosition> {};
class RadioCardIconPositionBehaviour final
    : public APlacedPositionBehaviour<RadioCardPopupBlock, ERadioCardBlockPosition> {};
class StarsIconPositionBehaviour final : public APlacedPositionBehaviour<StarsPopupBlock, EStarsBlockPosition> {};
class PopupIconUpgradePositionBehaviour final
    : public APlacedPositionBehaviour<IconUpgradePopupBlock, EIconUpgradeBlockPosition> {};

extern template class ASquareIconPositionBehaviour<IconPopupBlock, EIconBlockPosition>;
extern template class ASquareIconPositionBehaviour<IconBackgroundPopupBlock, EIconBackgroundBlockPosition>;
extern template class ASquareIconPositionBehaviour<IconPhotoPopupBlock, EIconPhotoBlockPosition>;

} // namespace Ui::Popup::Behaviours

namespace Ui::Popup {
using Behaviours::PopupButtonPositionBehaviour;
using Behaviours::PopupIconBackgroundPositionBehaviour;
using Behaviours::PopupIconNonSquarePositionBehaviour;
using Behaviours::PopupIconPhotoPositionBehaviour;
using Behaviours::PopupIconPositionBehaviour;
using Behaviours::PopupTextPositionBehaviour;
} // namespace Ui::Popup
