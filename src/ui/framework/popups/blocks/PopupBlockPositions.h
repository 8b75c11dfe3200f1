#pragma once

#include <cstdint>

// Where each kind of popup block goes (the containers compare these with their own), the sizes of
// the icon blocks and the kinds of popup buttons.
namespace Ui::Popup {

enum class ETextBlockPosition : std::int32_t {
    MiddleCenterCaption = 0,
    MiddleRight = 1,
    BottomCenter = 2,
    BottomLeftHalf = 3,
    MiddleCenterTall = 4,
    MiddleCenterShort = 5,
    TopMiddleCenter = 6,
    BottomCenterRestricted = 7,
    BottomRightHalf = 8,
};
enum class ETimerBlockPosition : std::int32_t { MiddleCenter = 0, MiddleBottom = 1, ToText = 2 };
enum class EItemBlockPosition : std::int32_t { BottomMiddle = 0, BottomRightHalf = 1, BottomLeftHalf = 2 };
enum class EIconBlockPosition : std::int32_t { TopCenter = 0, MiddleLeft = 1, TopMiddleCenter = 2, BottomLeftHalf = 3 };
enum class EIconBackgroundBlockPosition : std::int32_t { TopCenter = 0, MiddleLeft = 1 };
enum class EIconPhotoBlockPosition : std::int32_t { TopCenter = 0 };
enum class EImageBackgroundBlockPosition : std::int32_t { TopCenter = 0 };
enum class ERadioCardBlockPosition : std::int32_t { MiddleCenter = 0 };
enum class EButtonBlockPosition : std::int32_t { Bottom = 0 };
enum class ECloseButtonBlockPosition : std::int32_t { TopRight = 0 };
enum class ECountItemBlockPosition : std::int32_t { BottomHalfRight = 0 };
enum class ELimitedItemBlockPosition : std::int32_t { BottomCenter = 0 };
enum class ENamedCaptionBlockPosition : std::int32_t { BottomCenter = 0 };
enum class EStarsBlockPosition : std::int32_t { BehindIcon = 0 };
enum class EIconUpgradeBlockPosition : std::int32_t { Top = 0 };

// The value is the icon's side in canvas units.
enum class EIconPopupIconSize : std::int32_t {
    x512 = 512,
    x380 = 380,
    x326 = 326,
    x280 = 280,
    x160 = 160,
    x230 = 230,
};

// x320x110: 320 wide, 110 high.
enum class EIconPopupNonSquareSize : std::int32_t { x320x110 = 0 };

// Which label and count variant an icon widget shows; None shows none.
enum class EIconPopupLabelSize : std::int32_t { None = -1, Big = 0, Medium = 1, Small = 2 };

enum class EPopupButtonType : std::int32_t {
    Button = 0,
    PriceButton = 1,
    IconButton = 2,
    DiscountButton = 3,
    LastBigButton = 4,
    AdvertiseButtonWithIcon = 5,
};

} // namespace Ui::Popup
