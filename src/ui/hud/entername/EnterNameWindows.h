#pragma once

// The two windows of the name entry, which show one and the same panel: "EnterName" with the top
// border, the currency and a title naming the target, and a cancel button; "FirstTimeEnterName"
// with only the background and the panel, without the cancel button.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/hud/entername/ChangeNameData.h"

#include <string>
#include <string_view>

namespace Ui::Hud {
class TopLabelPanel;
}

namespace Ui::EnterName {

class EnterNamePanel;

class EnterNameWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IOpenWindow<ChangeNameData> {
public:
    static constexpr std::string_view IconPrefix = "UiIcons.NameChange.";
    static constexpr std::string_view TitlePrefix = "Ui.TopPanel.ChangeName.";

    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<ChangeNameData>>;

    const std::string& Name() const override { return _name; }
    void Open(const ChangeNameData& data) override;

protected:
    void AddControllers() override;

private:
    std::string _name = "EnterName";
    Hud::TopLabelPanel* _topLabelPanel = nullptr;
    EnterNamePanel* _enterNamePanel = nullptr;
};

class FirstTimeEnterNameWindow final : public Tarvesk::Windows::AWindow,
                                       public Tarvesk::Windows::IOpenWindow<ChangeNameData> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<ChangeNameData>>;

    const std::string& Name() const override { return _name; }
    void Open(const ChangeNameData& data) override;

protected:
    void AddControllers() override;

private:
    std::string _name = "FirstTimeEnterName";
    EnterNamePanel* _enterNamePanel = nullptr;
};

} // namespace Ui::EnterName
