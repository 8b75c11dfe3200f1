#pragma once

#include <cstdint>

namespace Ui {

// How an advert button shows whether an advert is ready.
enum class EAdvertiseButton : std::int32_t {
    None = 0,
    ShowOrHide = 1,
    Interactable = 2,
    OrangeOrGray = 3,
    BlackOrangeOrGray = 4,
    BlackOrangeOrBlackGray = 5,
};

} // namespace Ui
