#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/popups/keys/PopupFillData.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <memory>
#include <string>

namespace Ui::Windows {

class PopupGenericPanel;

// The centred popup of fill records ("Root.PopupItem"), over a background. It opens with the
// record, which it hands to its panel before it shows.
class PopupItemWindow final : public Tarvesk::Windows::AWindow,
                              public Tarvesk::Windows::IPopUp,
                              public Tarvesk::Windows::IOpenWindow<std::shared_ptr<PopupFillData>> {
public:
    using Injection = Platform::Di::Injection<
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp,
                                 Tarvesk::Windows::IOpenWindow<std::shared_ptr<PopupFillData>>>>;

    const std::string& Name() const override { return _name; }
    void Open(const std::shared_ptr<PopupFillData>& data) override;

protected:
    void AddControllers() override;

private:
    std::string _name = "PopupItem";
    PopupGenericPanel* _panel = nullptr;
};

} // namespace Ui::Windows
