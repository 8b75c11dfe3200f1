#pragma once

// The death window ("DeadWindow"), opened by the message queue with the message of a death or of a
// lost mutant attack. The incidents name it by its class from below the death screen, so the class
// lives here while its one panel comes from above: the bound content adds it and takes the message.
// Opening it does not make the creatures stand still. A scene without the content gets a window
// with no panels that only records the message it was opened with.

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AContentWindow.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <string>
#include <vector>

namespace Ui::Death {

class IDeadWindowContent;

class DeadWindow final : public Tarvesk::Windows::AContentWindow<Tarvesk::Windows::AWindow, IDeadWindowContent>,
                         public Tarvesk::Windows::INoPauseWindow,
                         public Tarvesk::Windows::IOpenWindow<DeferredMessageEntity*> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::INoPauseWindow,
                                               Tarvesk::Windows::IOpenWindow<DeferredMessageEntity*>>;

    explicit DeadWindow(const std::vector<IDeadWindowContent*>& content) : AContentWindow(content) {}
    DeadWindow() : DeadWindow(std::vector<IDeadWindowContent*>{}) {}

    const std::string& Name() const override { return _name; }

    void Open(DeferredMessageEntity* const& message) override;

    // Whether the last open had a message, for a scene without the content.
    bool OpenedWithMessage = false;

private:
    std::string _name = "DeadWindow";
};

// What the death screen adds to its window.
class IDeadWindowContent {
public:
    virtual ~IDeadWindowContent() = default;
    // The window's panels, in drawing order.
    virtual void AddControllers(DeadWindow::Panels& panels) = 0;
    // Before the window shows; the message stays with the screen until it closes.
    virtual void OnWindowOpen(DeferredMessageEntity* message) = 0;
};

inline void DeadWindow::Open(DeferredMessageEntity* const& message) {
    OpenedWithMessage = message != nullptr;
    if (IDeadWindowContent* content = Content(); content != nullptr) content->OnWindowOpen(message);
}

} // namespace Ui::Death
