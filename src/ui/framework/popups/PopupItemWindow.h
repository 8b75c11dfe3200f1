#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/popups/keys/PopupFillData.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <memory>
#include <string>

namespace Ui::Windows {

// The centred popup of fill records ("Root.PopupItem"). For now it only keeps the record it is
// opened with; the generic popup panel that draws it comes later.
class PopupItemWindow final : public Tarvesk::Windows::AWindow,
                              public Tarvesk::Windows::IPopUp,
                              public Tarvesk::Windows::IOpenWindow<std::shared_ptr<PopupFillData>> {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<Tarvesk::Windows::IWindow>>;

    const std::string& Name() const override { return _name; }
    void Open(const std::shared_ptr<PopupFillData>& data) override { _data = data; }
    const std::shared_ptr<PopupFillData>& Data() const { return _data; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "PopupItem";
    std::shared_ptr<PopupFillData> _data;
};

} // namespace Ui::Windows
