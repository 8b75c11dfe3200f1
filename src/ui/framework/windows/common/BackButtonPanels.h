#pragma once

// The back buttons of the organiser windows: one window back, after asking for a save. The full
// panel is one element ("ClosePanel") that moves from window to window; the simple one only
// subscribes its button.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <memory>
#include <string>

namespace Saves {
class ISaveBridge;
}

namespace Ui::Organizers {

class BackButtonPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::EventProperty<> OnButton;
    // While true the close button cannot be pressed.
    Dudero::MutableProperty<bool> IsButtonBlocked{false};

    void Dispose() override {
        OnButton.Dispose();
        IsButtonBlocked.Dispose();
    }
};

// What BackButtonPanelModel keeps.
struct BackButtonPanelModelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Saves::ISaveBridge& _saveBridge;
};

class BackButtonPanelModel final : private Platform::Di::Keeps<BackButtonPanelModelNeeds> {
public:
    using Keeps::Keeps;

    // A save request (merged, written a few ticks later), then one window back.
    void OnButton();
};

// What BackButtonPanel keeps.
struct BackButtonPanelNeeds {
    BackButtonPanelModel& _model;
    BackButtonPanelPresenter& _presenter;
};

class BackButtonPanel final : public Tarvesk::Windows::APanelBuilder,
                              public Platform::Di::IDisposable,
                              private Platform::Di::Keeps<BackButtonPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    static constexpr const char* ElementName = "ClosePanel";
    static constexpr const char* ButtonName = "CloseButton";

    using Keeps::Keeps;
    ~BackButtonPanel() override { _disposable->Dispose(); }

    std::string PanelName() const override { return ElementName; }
    // Built once under the first window; a later window gets the same elements, renamed and moved.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable->Dispose(); }

    // The panel element's full name at its last build; empty before the first.
    const std::string& Panel() const { return _panel; }

private:
    void FirstBuild(DuderoContext& context, DuderoEntity& parent);
    void Move(DuderoContext& context, DuderoEntity& element, DuderoEntity& parent);
    void BindElements(DuderoContext& context);
    void BindModel();
    void Block(bool blocked);

    std::string _panel;
    DuderoContext* _context = nullptr;
    std::shared_ptr<Platform::CompositeDisposable> _disposable = std::make_shared<Platform::CompositeDisposable>();
};

class BackButtonSimplePanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;
};

// What BackButtonSimplePanel keeps.
struct BackButtonSimplePanelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Saves::ISaveBridge& _saveBridge;
};

// Its element only, under the first window that builds it; its button goes one window back.
class BackButtonSimplePanel final : public Tarvesk::Windows::APanelBuilder,
                                    public Platform::Di::IDisposable,
                                    private Platform::Di::Keeps<BackButtonSimplePanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    using Keeps::Keeps;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

private:
    void Close();

    Platform::CompositeDisposable _disposable;
};

} // namespace Ui::Organizers
