#pragma once

// The text popup through which a cheat asks the tester for a value: a header, a text field, a button
// that hands the field's text to the cheat's action and closes, and a close button that only closes.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <functional>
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
namespace Ui::Styles {
class UiButtonBehaviour;
}

namespace Ui::TestHelpers {

// What to do with the entered text.
using TextInputAction = std::function<void(const std::string&)>;

class PopupTextInputPanelView final : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;

    Platform::Engine::Ref<Platform::Ui::Label> Header;
    Platform::Engine::Ref<Platform::Ui::InputField> Input;
    Platform::Engine::Ref<Ui::Styles::UiButtonBehaviour> Button;
    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;

    // The tester types at once: the field takes the focus whenever the view is enabled.
    void OnEnable() override { Focus(); }
    // Only a field that is shown takes it: one enabled with the view is not active yet, so the
    // panel asks again once it is shown.
    void Focus();
};

// What PopupTextInputPanel keeps.
struct PopupTextInputPanelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

class PopupTextInputPanel final : public Tarvesk::Windows::APanelBuilder,
                                  public Platform::Di::IDisposable,
                                  private Platform::Di::Keeps<PopupTextInputPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~PopupTextInputPanel() override;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Initialize();
    void Set(TextInputAction action, std::string defaultValue = {});
    // Hands the field's text to the action, then closes.
    void OnClick();
    // One window back.
    void Close();
    void Dispose() override { _disposable.Dispose(); }

protected:
    // The field starts with the text given with the action.
    void OnShowBegin() override;
    void OnShow() override;

private:
    bool _initialized = false;
    TextInputAction _action;
    std::string _inputText;
    Platform::CompositeDisposable _disposable;
};

// "PopupTextInput": the background that goes back when touched, then the panel. Opened with an
// action alone (an empty field) or with an action and the field's starting text.
class PopupTextInputWindow final : public Tarvesk::Windows::AWindow,
                                   public Tarvesk::Windows::IPopUp,
                                   public Tarvesk::Windows::IOpenWindow<TextInputAction>,
                                   public Tarvesk::Windows::IOpenWindow<std::pair<TextInputAction, std::string>> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp,
                                               Tarvesk::Windows::IOpenWindow<TextInputAction>,
                                               Tarvesk::Windows::IOpenWindow<std::pair<TextInputAction, std::string>>>;

    const std::string& Name() const override { return _name; }
    void Open(const TextInputAction& action) override;
    void Open(const std::pair<TextInputAction, std::string>& actionAndText) override;

protected:
    void AddControllers() override;

private:
    PopupTextInputPanel& Panel() const;

    std::string _name = "PopupTextInput";
    PopupTextInputPanel* _panel = nullptr;
};

inline constexpr std::string_view PopupTextInputPanelAddress = "Ui/PopupTextInputPanel";

// The layout: the header, the text field with its label, the styled button and the close button.
void BuildPopupTextInputPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler);

// The templates of the test helpers the interface assets name.
void RegisterTestHelperToolPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::TestHelpers
