#pragma once

// A window as the window stack reports it to the window-change listeners: a name, nothing more.

#include "platform/tasks/Task.h"
#include "ui/framework/windows/keys/IWindow.h"

#include <string>
#include <utility>

namespace Support::Windows {

class NamedWindow final : public Tarvesk::Windows::IWindow {
public:
    explicit NamedWindow(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const override { return _name; }
    bool InProcessLoaded() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    Platform::Tasks::Task<> OnShow() override { return {}; }
    Platform::Tasks::Task<> OnHide() override { return {}; }
    void OnBack(bool, bool) override {}
    void OnFocusLost() override {}

private:
    std::string _name;
};

} // namespace Support::Windows
