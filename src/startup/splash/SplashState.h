#pragma once

#include <cstdint>

namespace Ui {

enum class ESplashState : std::int32_t { ShowBegin = 0, ShowEnd = 1, HideBegin = 2, HideEnd = 3 };

// Fired on the project's signal bus at each change of the cover.
struct OnSplashStateChangedSignal {
    ESplashState State = ESplashState::ShowBegin;
};

// Told each change of the cover by the scene's splash relay.
class IOnSplashStateChangedListener {
public:
    virtual ~IOnSplashStateChangedListener() = default;
    virtual void OnSplashStateChanged(ESplashState state) = 0;
};

} // namespace Ui
