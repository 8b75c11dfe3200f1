#pragma once

// A window that only keeps the argument it is opened with, and an opener that hands it every
// argument of that type, so a test can answer what a cheat asked a window for.

#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/IWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <optional>
#include <string>

namespace PlayerCheatsTests {

template <typename TArgument>
class ReceivingWindow final : public Tarvesk::Windows::IWindow, public Tarvesk::Windows::IOpenWindow<TArgument> {
public:
    const std::string& Name() const override { return _name; }
    bool InProcessLoaded() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    Platform::Tasks::Task<> OnShow() override { return {}; }
    Platform::Tasks::Task<> OnHide() override { return {}; }
    void OnBack(bool, bool) override {}
    void OnFocusLost() override {}
    void Open(const TArgument& argument) override { received = argument; }

    std::optional<TArgument> received;

private:
    std::string _name = "Receiving";
};

template <typename TArgument>
class HandingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType openType) override {
        recorded.OpenWindow(type, openType);
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType openType) override {
        if (argument.IsAcceptedBy(window)) argument.HandTo(window);
        recorded.OpenWindow(type, std::move(argument), openType);
    }
    void RootWindow() override {}
    void BackWindow() override {}

    ReceivingWindow<TArgument> window;
    Support::Windows::RecordingWindowOpener recorded;
};

} // namespace PlayerCheatsTests
