#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/popups/keys/PopupFillData.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <memory>
#include <string>

namespace Ui::Windows {

class AGenericPopupPanel;

// A window of fill records: it hands the record it opens with to its generic panel before it shows.
class AGenericPopupWindow : public Tarvesk::Windows::AWindow,
                            public Tarvesk::Windows::IPopUp,
                            public Tarvesk::Windows::IOpenWindow<std::shared_ptr<PopupFillData>> {
public:
    using Interfaces = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp,
                                                Tarvesk::Windows::IOpenWindow<std::shared_ptr<PopupFillData>>>;

    void Open(const std::shared_ptr<PopupFillData>& data) override;

protected:
    // Called from AddControllers with the panel that shows the records.
    void ShowsWith(AGenericPopupPanel& panel) { _panel = &panel; }

private:
    AGenericPopupPanel* _panel = nullptr;
};

// The fullscreen popup of fill records ("Root.FullscreenGeneric"), over the shop screens'
// background and the top border.
class FullscreenGenericWindow final : public AGenericPopupWindow {
public:
    using Injection = AGenericPopupWindow::Interfaces;

    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;

private:
    std::string _name = "FullscreenGeneric";
};

// The message box of the scene's popup signal ("Root.PopUpWindow"); the help messages' window
// derives from it.
class PopUpWindow : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IPopUp {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp>;

    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;

private:
    std::string _name = "PopUpWindow";
};

} // namespace Ui::Windows
