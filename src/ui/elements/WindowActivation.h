#pragma once

class DuderoContext;

namespace Tarvesk::Windows {
class IWindow;
}

namespace Ecs::Duderos {

// Makes the window's element the only active window element: clears Active on every Window
// element, asks the window for its element under the root, and sets Active on it. A window that is
// not an interface element (or none) changes nothing.
void ActivateWindowElement(DuderoContext& context, Tarvesk::Windows::IWindow* window);

} // namespace Ecs::Duderos
