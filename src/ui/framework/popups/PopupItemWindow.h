#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/popups/generic/GenericWindows.h"

#include <string>

namespace Ui::Windows {

// The centred popup of fill records ("Root.PopupItem"), over a background.
class PopupItemWindow final : public AGenericPopupWindow {
public:
    using Injection = AGenericPopupWindow::Interfaces;

    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;

private:
    std::string _name = "PopupItem";
};

} // namespace Ui::Windows
