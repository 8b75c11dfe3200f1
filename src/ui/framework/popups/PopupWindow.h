#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <memory>
#include <string>

namespace Ui::Popup {

class PopupPanel;
struct PopupData;

// The one window of block-built popups ("Root.Popup"), drawn over the window below. It opens with
// the popup's data, which it hands to its panel before it shows.
class PopupWindow final : public Tarvesk::Windows::AWindow,
                          public Tarvesk::Windows::IPopUp,
                          public Tarvesk::Windows::IOpenWindow<std::shared_ptr<PopupData>> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp,
                                               Tarvesk::Windows::IOpenWindow<std::shared_ptr<PopupData>>>;

    const std::string& Name() const override { return _name; }
    void Open(const std::shared_ptr<PopupData>& data) override;

protected:
    void AddControllers() override;

private:
    std::string _name = "Popup";
    PopupPanel* _panel = nullptr;
};

} // namespace Ui::Popup
