#pragma once

#include <cstdint>

namespace Ui::Windows::PopupDrawers {

// Which window shows a fill record: the centred popup or the fullscreen one.
enum class EPopupWindowType : std::int32_t {
    Popup = 0,
    Fullscreen = 1,
};

// How the main icon's count is drawn.
enum class EPopupCountType : std::int32_t {
    Items = 0,
    CoinsSmall = 1,
    CoinsBig = 2,
};

// The button slot a button goes to.
enum class EPopupFillButtonType : std::int32_t {
    Regular = 0,
    Price = 1,
    Offer = 2,
    Advertise = 3,
};

// Where the timer sits.
enum class ETimeRemainType : std::int32_t {
    Top = 0,
    Bottom = 1,
};

} // namespace Ui::Windows::PopupDrawers

namespace Ui::Organizers {

// How a popup button closes its popup before its action: Root to the root window, anything else
// one window back.
enum class ECloseType : std::int32_t {
    None = 0,
    Back = 1,
    Root = 2,
};

} // namespace Ui::Organizers
