#pragma once

// The full-screen text input window ("InputFullscreen"), opened with (callback, caption key,
// description key, initial text): the organizer background, the input panel, the top border, the
// title, the currency, the storage button and the back button.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/hud/input/InputFullscreenPanel.h"

#include <string>
#include <tuple>

namespace Ui::Hud {
class TopLabelPanel;
}

namespace Ui::InputFullscreen {

// (callback, caption key, description key, initial text).
using InputFullscreenArgument = std::tuple<TextCallback, std::string, std::string, std::string>;

class InputFullscreenWindow final : public Tarvesk::Windows::AWindow,
                                    public Tarvesk::Windows::IOpenWindow<TextCallback>,
                                    public Tarvesk::Windows::IOpenWindow<InputFullscreenArgument> {
public:
    static constexpr const char* TopIcon = "UiIcons.Chest";
    static constexpr const char* TopKey = "Ui.ChestOffer.UpgradedChest";

    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<TextCallback>,
                                               Tarvesk::Windows::IOpenWindow<InputFullscreenArgument>>;

    const std::string& Name() const override { return _name; }
    // Taken and left alone: a callback without its texts changes nothing.
    void Open(const TextCallback&) override {}
    void Open(const InputFullscreenArgument& argument) override;

protected:
    void AddControllers() override;
    // Every showing: the title.
    void Open() override;

private:
    std::string _name = "InputFullscreen";
    Hud::TopLabelPanel* _topLabelPanel = nullptr;
    InputFullscreenPanel* _panel = nullptr;
};

} // namespace Ui::InputFullscreen
