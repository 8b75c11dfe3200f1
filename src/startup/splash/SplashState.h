#pragma once

#include <cstdint>

namespace Ui {

enum class ESplashState : std::int32_t { ShowBegin = 0, ShowEnd = 1, HideBegin = 2, HideEnd = 3 };

// Fired on the project's signal bus at each change of the cover.
struct OnSplashStateChangedSignal {
    ESplashState State = ESplashState::ShowBegin;
};

} // namespace Ui
