#pragma once

// The cheats popup: a window over the current one into which a cheat draws a list or a choice, with
// a header, an icon and a close button. Its content is drawn anew for each opening and destroyed
// when the popup begins to hide.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>
#include <string_view>
#include <utility>

namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui {

class IIconDatabase;

class CheatsPopupPanelView final : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    Platform::Engine::Ref<Platform::Ui::Label> Header;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;
    // Receives the popup's content.
    Platform::Engine::Ref<Platform::Engine::SceneObject> Container;
};

class CheatsPopupPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // The popup's content rectangle, once its panel is built.
    Dudero::MutableProperty<Platform::Engine::Ref<Platform::Engine::SceneObject>> Container;

    void Dispose() override { Container.Dispose(); }
};

// What CheatsPopupPanel keeps.
struct CheatsPopupPanelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    IIconDatabase& _icons;
    CheatsPopupPanelPresenter& _presenter;
};

class CheatsPopupPanel final : public Tarvesk::Windows::APanelBuilder,
                               public Platform::Di::IDisposable,
                               private Platform::Di::Keeps<CheatsPopupPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~CheatsPopupPanel() override;

    // The first call initializes the panel, then builds its element as every panel does.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Publishes the content rectangle and listens to the close button.
    void Initialize();
    void Open(const std::string& header, const std::string& icon);
    // One window back.
    void OnClose();
    // Destroys every child of the container: what was drawn for one opening.
    static void ClearContent(Platform::Engine::SceneObject& container);
    void Dispose() override;

protected:
    // The drawn content goes with the hide.
    void OnHideBegin() override;

private:
    bool _initialized = false;
    Platform::CompositeDisposable _disposable;
};

// "CheatsPopup": the background, the background that goes back when touched, and the panel.
class CheatsPopupWindow final : public Tarvesk::Windows::APrebuildWindow,
                                public Tarvesk::Windows::IPopUp,
                                public Tarvesk::Windows::IOpenWindow<std::pair<std::string, std::string>> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow,
                                               Tarvesk::Windows::IOpenWindow<std::pair<std::string, std::string>>>;

    const std::string& Name() const override { return _name; }
    // The header first, then the icon's name.
    void Open(const std::pair<std::string, std::string>& headerAndIcon) override;

protected:
    void AddControllers() override;

private:
    std::string _name = "CheatsPopup";
    CheatsPopupPanel* _panel = nullptr;
};

inline constexpr std::string_view CheatsPopupPanelAddress = "Ui/CheatsPopupPanel";

// The popup's layout: the header with its icon, the close button and the content's column.
void BuildCheatsPopupPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler);

void RegisterCheatsPopupPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui
