#pragma once

// The main window under the popup scenes' window stacks, and their deferred queue with its indices.

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <string>

namespace PopupTests {

class MainWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IMainWindow {
public:
    using Injection =
        Platform::Di::Injection<Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IMainWindow>>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Main";
};

struct IndexedDeferred : DeferredMessageContext {
    IndexedDeferred() { InitializeEntityIndices(); }
};

} // namespace PopupTests
