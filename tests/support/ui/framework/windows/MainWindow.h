#pragma once

// The main window a test scene's window stack rests on: an empty window named "Main".

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <string>

namespace Support::Windows {

class MainWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IMainWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IMainWindow>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Main";
};

} // namespace Support::Windows
