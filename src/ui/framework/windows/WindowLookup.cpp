/*
 * Turns a window's name into its class key by a linear search, since the opener takes a class key
 * and not a name.
 */
#include "ui/framework/windows/WindowLookup.h"

namespace Tarvesk::Windows {

IWindow* FindWindowNamed(Platform::Di::Container& container, std::string_view name) {
    for (IWindow* window : container.ResolveAll<IWindow>()) {
        // When two windows share a name, the first one resolved wins.
        if (window->Name() == name) return window;
    }
    return nullptr;
}

bool OpenWindowNamed(Platform::Di::Container& container, IWindowOpener& opener, std::string_view name,
                     EOpenWindowType openType) {
    IWindow* window = FindWindowNamed(container, name);
    if (window == nullptr) return false;
    opener.OpenWindow(Ui::WindowTypeKey::OfObject(*window), openType);
    return true;
}

} // namespace Tarvesk::Windows
