#pragma once

// The full-screen text input's panel: a caption and a description over one text field and an
// accept button, which hands the text to the opener's callback and goes back.

#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/shared/AOwnedElementPanel.h"

#include <functional>
#include <string>
#include <string_view>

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

namespace Ui::InputFullscreen {

// What receives the accepted text.
using TextCallback = std::function<void(const std::string&)>;

class InputFullscreenPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    ~InputFullscreenPanelPresenter() override;

    Dudero::EventProperty<void> OnClose;
    Dudero::EventProperty<void> OnAccept;
    // Localization keys.
    Dudero::MutableProperty<std::string> Caption;
    // The text in the field.
    Dudero::MutableProperty<std::string> InputText;
    Dudero::MutableProperty<std::string> Description;
    // The opener's callback; may be empty.
    Dudero::MutableProperty<TextCallback> OnChangeName;

    void Dispose() override;
};

// What InputFullscreenPanelModel keeps.
struct InputFullscreenPanelModelNeeds {
    InputFullscreenPanelPresenter& _presenter;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

class InputFullscreenPanelModel final : private Platform::Di::Keeps<InputFullscreenPanelModelNeeds> {
public:
    using Keeps::Keeps;

    // The callback, when there is one, with the field's text; then one window back.
    void OnAccept();
    void OnClose();
};

// Its template's children: "AcceptButton", "InputField", "Caption" and "Description".
class InputFullscreenPanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What InputFullscreenPanel keeps.
struct InputFullscreenPanelNeeds {
    InputFullscreenPanelPresenter& _presenter;
    InputFullscreenPanelModel& _model;
};

class InputFullscreenPanel final : public Hud::AOwnedElementPanel,
                                   private Platform::Di::Keeps<InputFullscreenPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;

    // Called before the window shows: the views take the values when the panel activates.
    void Open(TextCallback action, std::string caption, std::string description, std::string inputText);
    void Activate() override;

protected:
    Tarvesk::Windows::IElementsPanelView& OwnView() const override;
    void Bind(DuderoContext& context) override;

private:
    bool _presenterBound = false;
};

inline constexpr std::string_view InputFullscreenPanelAddress = "Ui/InputFullscreenPanel";

// The panel's layout: the caption, the description, the text field and the accept button.
InputFullscreenPanelView& BuildInputFullscreenPanelView(Platform::Engine::SceneObject& object,
                                                        Platform::Tween::TweenManager& tweens,
                                                        Platform::Tasks::MainThreadScheduler& scheduler);
void RegisterInputFullscreenPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::InputFullscreen
