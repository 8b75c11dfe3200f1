/*
 * Passes each window request to the controller and gives the result to HandleExceptions, so a
 * caller has nothing to wait for or catch.
 */
#include "ui/elements/WindowOpenerFacade.h"

#include "core/tasks/TaskExtensions.h"

namespace Dudero {

using Tarvesk::Windows::EOpenWindowType;
using Tarvesk::Windows::WindowArgument;
using Zelk::Extensions::TaskExtensions;

// An opening without an argument sends a default WindowArgument, so both overloads end in the same
// controller call.
void WindowOpenerFacade::OpenWindow(const Ui::WindowTypeKey& type, EOpenWindowType openType) {
    TaskExtensions::HandleExceptions(_controller.OnOpenWindow(type, openType, WindowArgument()));
}

void WindowOpenerFacade::OpenWindow(const Ui::WindowTypeKey& type, WindowArgument argument, EOpenWindowType openType) {
    TaskExtensions::HandleExceptions(_controller.OnOpenWindow(type, openType, std::move(argument)));
}

void WindowOpenerFacade::RootWindow() { TaskExtensions::HandleExceptions(_controller.OnRoot()); }

void WindowOpenerFacade::BackWindow() { TaskExtensions::HandleExceptions(_controller.OnBack()); }

} // namespace Dudero
