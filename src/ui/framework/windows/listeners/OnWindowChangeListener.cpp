/*
 * Passes every window change, a null window included, on to ActivateWindowElement with the kept
 * context.
 */
#include "ui/framework/windows/listeners/OnWindowChangeListener.h"

#include "ui/elements/WindowActivation.h"

namespace Tarvesk::Windows::Listeners {

void OnWindowChangeListener::OnWindowChange(IWindow* window) { Ecs::Duderos::ActivateWindowElement(_dudero, window); }

} // namespace Tarvesk::Windows::Listeners
