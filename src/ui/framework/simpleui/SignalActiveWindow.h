#pragma once

#include "ui/framework/windows/keys/IWindow.h"

namespace Imra::SimpleUi {

// The window that became active. Not owned: windows live as long as their container.
struct SignalActiveWindow {
    Tarvesk::Windows::IWindow* Window = nullptr;
};

} // namespace Imra::SimpleUi
