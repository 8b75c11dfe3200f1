#pragma once

// A window asked for by its name, where the asker sits below the window's own area and cannot
// name its class.

#include "platform/di/Container.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <string_view>

namespace Tarvesk::Windows {

// The window of that name among the container's windows, or null.
IWindow* FindWindowNamed(Platform::Di::Container& container, std::string_view name);

// Opens the window of that name; false, opening nothing, when the container has none.
bool OpenWindowNamed(Platform::Di::Container& container, IWindowOpener& opener, std::string_view name,
                     EOpenWindowType openType);

} // namespace Tarvesk::Windows
