#pragma once

// The close buttons of the organiser windows (stations, crates and the like). Every close first
// asks for a save, then leaves the window: to the root window, or one window back.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/popups/keys/PopupFillEnums.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>

namespace Saves {
class ISaveBridge;
}

namespace Ui::Organizers {

class RootButtonPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::Button> RootButton;
    Platform::Engine::Ref<Platform::Ui::RectTransform> Transform;
};

class RootButtonSimplePanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::Button> RootButton;
};

// What ARootButtonPanel keeps.
struct ARootButtonPanelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Saves::ISaveBridge& _saveBridge;
};

// Both build "ClosePanel" under the window that shows them, with its "CloseButton" that guidance
// points at from the play screen; a window that already holds them gets them unchanged.
class ARootButtonPanel : public Tarvesk::Windows::APanelBuilder,
                         public Platform::Di::IDisposable,
                         private Platform::Di::Keeps<ARootButtonPanelNeeds> {
public:
    static constexpr const char* ElementName = "ClosePanel";
    static constexpr const char* ButtonName = "CloseButton";

    using Keeps::Keeps;

    std::string PanelName() const override { return ElementName; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

protected:
    // Called once for each window the panel is built under, before its elements are made.
    virtual void OnBuild() = 0;
    // Where the elements lie: the panel's transform, and the button's.
    virtual Platform::Engine::SceneObject* PanelObject() = 0;
    Platform::Ui::Button& Button(const Platform::Engine::Ref<Platform::Ui::Button>& button);
    void Subscribe(Platform::Ui::Button& button);
    void Close(ECloseType type);

private:
    virtual void OnButton() = 0;

    Platform::CompositeDisposable _disposable;
    Platform::Ui::Button* _button = nullptr;
};

// Leaves to the root window unless a window sets another way out (SetAction).
class RootButtonPanel final : public ARootButtonPanel {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using ARootButtonPanel::ARootButtonPanel;

    void SetAction(ECloseType type) { _actionType = type; }
    ECloseType Action() const { return _actionType; }

private:
    void OnBuild() override;
    Platform::Engine::SceneObject* PanelObject() override;
    void OnButton() override { Close(_actionType); }

    bool _initialized = false;
    ECloseType _actionType = ECloseType::Root;
};

// Always to the root window; its click is subscribed with each window it is built under.
class RootButtonSimplePanel final : public ARootButtonPanel {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using ARootButtonPanel::ARootButtonPanel;

private:
    void OnBuild() override;
    Platform::Engine::SceneObject* PanelObject() override { return nullptr; }
    void OnButton() override { Close(ECloseType::Root); }
};

} // namespace Ui::Organizers
