#pragma once

// The library's view, controller, collection and factory interfaces that nothing in the game
// implements or calls; declared so their names stay taken and consistent.

namespace Imra::SimpleUi {

class IUiController;
class IUiState;
class IUiView;
// Not the window stack's window (Tarvesk::Windows::IWindow).
class IWindow;
// Not the window stack's controller (Tarvesk::Windows::IWindowsController).
class IWindowsController;
class IUniqueView;

// Each family takes one to eight types.
template <typename... T>
class IUiFactory;
template <typename... T>
class IUiCollection;
template <typename... T>
class IUiListCollection;
template <typename... T>
class IUiPooledCollection;
template <typename... T>
class IUiUniqueCollection;
template <typename... T>
class IUiStaticCollection;
template <typename... T>
class IUiUniqueStaticCollection;
template <typename... T>
class IUiResizableListCollectionBase;
template <typename... T>
class IParametrizedView;

} // namespace Imra::SimpleUi
