#pragma once

// Fake windows that are also interface elements: each makes its element under the root when the
// stack first hands it out, as a window does.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "support/ui/framework/windows/FakeWindows.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/keys/IUiElement.h"

#include <string>
#include <utility>

namespace Support::Windows {

class ElementWindow : public FakeWindow, public Dudero::IUiElement {
public:
    ElementWindow(std::string name, CallLog& log, Platform::Tasks::MainThreadScheduler& scheduler,
                  DuderoContext& dudero)
        : FakeWindow(std::move(name), log, scheduler), _dudero(dudero) {}
    void Initialize() override {
        FakeWindow::Initialize();
        element = Ecs::Duderos::DuderoContextExtensions::Create(_dudero, *_dudero.uiRootEntity(), Name(),
                                                                Ecs::Duderos::EUiType::Window);
    }
    DuderoEntity* BuildHierarchy(DuderoContext&, DuderoEntity*) override { return element; }

    DuderoEntity* element = nullptr;

private:
    DuderoContext& _dudero;
};

// The heads-up display as an element: the main window, multi-touch, creatures running.
class HudElementWindow final : public ElementWindow,
                               public Tarvesk::Windows::IMainWindow,
                               public Tarvesk::Windows::INoPauseWindow,
                               public Tarvesk::Windows::IMultitouchWindow {
public:
    HudElementWindow(CallLog& log, Platform::Tasks::MainThreadScheduler& scheduler, DuderoContext& dudero)
        : ElementWindow("Hud", log, scheduler, dudero) {}
};

class PopupElementWindow final : public ElementWindow, public Tarvesk::Windows::IPopUp {
public:
    PopupElementWindow(CallLog& log, Platform::Tasks::MainThreadScheduler& scheduler, DuderoContext& dudero)
        : ElementWindow("Popup", log, scheduler, dudero) {}
};

} // namespace Support::Windows
