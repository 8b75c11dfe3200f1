#pragma once

// The mutant attack window ("MutantAttack"), opened by the message queue with the message of an
// attack that reached the base (Defense) or was won (Win). The incidents name it by its class from
// below the attack's screen, so the class lives here while its panels come from above: the bound
// content adds the background and the attack's panel and takes the message. A scene without the
// content gets a window with no panels that only records the message it was opened with.

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AContentWindow.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <string>
#include <vector>

namespace Ui::MutantAttack {

class IMutantAttackWindowContent;

class MutantAttackWindow final
    : public Tarvesk::Windows::AContentWindow<Tarvesk::Windows::AWindow, IMutantAttackWindowContent>,
      public Tarvesk::Windows::IOpenWindow<DeferredMessageEntity*> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<DeferredMessageEntity*>>;

    explicit MutantAttackWindow(const std::vector<IMutantAttackWindowContent*>& content) : AContentWindow(content) {}
    MutantAttackWindow() : MutantAttackWindow(std::vector<IMutantAttackWindowContent*>{}) {}

    const std::string& Name() const override { return _name; }

    void Open(DeferredMessageEntity* const& message) override;

    // Whether the last open had a message, for a scene without the content.
    bool OpenedWithMessage = false;

private:
    std::string _name = "MutantAttack";
};

// What the mutant attack screen adds to its window.
class IMutantAttackWindowContent {
public:
    virtual ~IMutantAttackWindowContent() = default;
    // The window's panels, in drawing order.
    virtual void AddControllers(MutantAttackWindow::Panels& panels) = 0;
    // Before the window shows; the message stays with the screen until it hides.
    virtual void OnWindowOpen(DeferredMessageEntity* message) = 0;
};

inline void MutantAttackWindow::Open(DeferredMessageEntity* const& message) {
    OpenedWithMessage = message != nullptr;
    if (IMutantAttackWindowContent* content = Content(); content != nullptr) content->OnWindowOpen(message);
}

} // namespace Ui::MutantAttack
