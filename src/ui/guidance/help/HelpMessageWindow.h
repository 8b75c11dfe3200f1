#pragma once

// The help message window ("HelpMessage"), a pop-up the message queue opens with a help message.
// The helper names it by its class from below the screen that draws it, so the class lives here
// while its panels come from above: the bound content adds the background and the help panel and
// takes the message. A scene without the content gets a window with no panels.

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AContentWindow.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <string>
#include <vector>

namespace Ui::HelpMessage {

class IHelpMessageWindowContent;

class HelpMessageWindow final
    : public Tarvesk::Windows::AContentWindow<Tarvesk::Windows::AWindow, IHelpMessageWindowContent>,
      public Tarvesk::Windows::IPopUp,
      public Tarvesk::Windows::IOpenWindow<DeferredMessageEntity*> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<DeferredMessageEntity*>>;

    explicit HelpMessageWindow(const std::vector<IHelpMessageWindowContent*>& content) : AContentWindow(content) {}
    HelpMessageWindow() : HelpMessageWindow(std::vector<IHelpMessageWindowContent*>{}) {}

    const std::string& Name() const override { return _name; }

    void Open(DeferredMessageEntity* const& message) override;

private:
    std::string _name = "HelpMessage";
};

// What the help screen adds to its window.
class IHelpMessageWindowContent {
public:
    virtual ~IHelpMessageWindowContent() = default;
    // The window's panels, in drawing order.
    virtual void AddControllers(HelpMessageWindow::Panels& panels) = 0;
    // Before the window shows.
    virtual void OnWindowOpen(DeferredMessageEntity* message) = 0;
};

inline void HelpMessageWindow::Open(DeferredMessageEntity* const& message) {
    if (IHelpMessageWindowContent* content = Content(); content != nullptr) content->OnWindowOpen(message);
}

} // namespace Ui::HelpMessage
