/*
 * Runs the text popup from opening to closing and builds its layout. The window adds a background
 * and the panel, and its Open overloads hand the action and starting text to the panel, which
 * keeps them until the next Open. When shown, the panel writes that text into the field and gives
 * it the focus; the OK button passes the field's text to the action and goes one window back. The
 * layout builder fills the view's references that the panel reads, and it is registered as a
 * template under the panel's address.
 */
#include "debug/testhelpers/PopupTextInput.h"

#include "core/ui/UiReactiveExtension.h"
#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/testhelpers/TestHelperPanel.h"

namespace Ui::TestHelpers {

// Called both when the view is enabled and when the panel is shown, so a field that already has
// the focus is not selected a second time.
void PopupTextInputPanelView::Focus() {
    Platform::Ui::InputField* field = Input.Get();
    if (field != nullptr && field->IsInteractable() && !field->IsFocused()) field->OnSelect();
}

// The click handlers hold this, so their subscriptions must end before the panel does, even if
// Dispose was not called earlier.
PopupTextInputPanel::~PopupTextInputPanel() { _disposable.Dispose(); }

DuderoEntity* PopupTextInputPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The hierarchy may be built more than once, but the handlers are added only the first time; a
    // second subscription would run the action twice for one press.
    if (!_initialized) Initialize();
    return APanelBuilder::BuildHierarchy(context, parent);
}

void PopupTextInputPanel::Initialize() {
    // Set before the view is looked up, so a panel without a view is not tried again on the next
    // build.
    _initialized = true;
    auto* view = GetView<PopupTextInputPanelView>();
    if (view == nullptr) return;
    using Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable;
    // The OK button is reached in two steps, the styled behaviour and then the Button it refers
    // to; if either is null, no handler is added.
    Styles::UiButtonBehaviour* styled = view->Button.Get();
    if (Platform::Ui::Button* button = styled != nullptr ? styled->Button.Get() : nullptr)
        OnClickSubscribeDisposable(*button, [this] { OnClick(); }).AddTo(_disposable);
    if (Platform::Ui::Button* close = view->CloseButton.Get())
        OnClickSubscribeDisposable(*close, [this] { Close(); }).AddTo(_disposable);
}

void PopupTextInputPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    auto* view = GetView<PopupTextInputPanelView>();
    // Written on each showing, so text typed last time does not linger. Set has to run before this
    // for the new starting text to appear.
    if (Platform::Ui::InputField* field = view != nullptr ? view->Input.Get() : nullptr) field->Text(_inputText);
}

void PopupTextInputPanel::OnShow() {
    APanelBuilder::OnShow();
    if (auto* view = GetView<PopupTextInputPanelView>()) view->Focus();
}

// Replaces both values together: an action given alone brings an empty starting text, not the one
// from the previous opening.
void PopupTextInputPanel::Set(TextInputAction action, std::string defaultValue) {
    _action = std::move(action);
    _inputText = std::move(defaultValue);
}

void PopupTextInputPanel::OnClick() {
    auto* view = GetView<PopupTextInputPanelView>();
    Platform::Ui::InputField* field = view != nullptr ? view->Input.Get() : nullptr;
    // Taken before the call: the action may open another window over this one.
    const std::string text = field != nullptr ? field->Text() : std::string();
    // An empty std::function would throw when called, so without an action the button only closes.
    // With no field the action gets an empty string.
    if (_action) _action(text);
    Close();
}

void PopupTextInputPanel::Close() { _windowOpener.BackWindow(); }

void PopupTextInputWindow::AddControllers() {
    AddController<Hud::BackgroundBackPanel>();
    // Kept so that Open can reach the panel; until this runs, Panel throws.
    _panel = &AddController<PopupTextInputPanel>();
}

PopupTextInputPanel& PopupTextInputWindow::Panel() const {
    if (_panel == nullptr)
        throw Platform::Exception("[PopupTextInputWindow] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    return *_panel;
}

void PopupTextInputWindow::Open(const TextInputAction& action) { Panel().Set(action); }

void PopupTextInputWindow::Open(const std::pair<TextInputAction, std::string>& actionAndText) {
    Panel().Set(actionAndText.first, actionAndText.second);
}

// Positions count from the top left of a 900 by 500 panel. The input spans 20 to 880, leaving 20
// on each side; the OK button is centred, as 296 + 308 + 296 = 900; the header ends at 780, 20
// short of the close button at 800.
void BuildPopupTextInputPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Engine::SceneObject;
    using Platform::Ui::TemplateParts::RefTo;
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    rect.SizeDelta({900.0f, 500.0f});
    auto& view = object.AddBehaviour<PopupTextInputPanelView>(tweens, scheduler);
    auto& header = PlaceTopLeft(object, "Header", {20.0f, -20.0f}, {760.0f, 80.0f}).AddBehaviour<Platform::Ui::Label>();
    // The labels take no pointer hits, so a press on a caption reaches the control beneath it; the
    // Image on each control gives the press something to hit.
    header.RaycastTarget(false);
    header.Text("Enter value");
    view.Header = RefTo(header);
    SceneObject& input = PlaceTopLeft(object, "Input", {20.0f, -140.0f}, {860.0f, 100.0f});
    input.AddBehaviour<Platform::Ui::Image>();
    auto& field = input.AddBehaviour<Platform::Ui::InputField>();
    auto& text = PlaceTopLeft(input, "Text", {10.0f, 0.0f}, {840.0f, 100.0f}).AddBehaviour<Platform::Ui::Label>();
    text.RaycastTarget(false);
    field.TextComponent(&text);
    view.Input = RefTo(field);
    SceneObject& button = PlaceTopLeft(object, "Button", {296.0f, -300.0f}, {308.0f, 120.0f});
    button.AddBehaviour<Platform::Ui::Image>();
    auto& styled = button.AddBehaviour<Styles::UiButtonBehaviour>();
    // The panel subscribes through this reference; left unset, the OK button would get no click
    // handler.
    styled.Button = RefTo(button.AddBehaviour<Platform::Ui::Button>());
    auto& label = PlaceTopLeft(button, "Label", {0.0f, 0.0f}, {308.0f, 120.0f}).AddBehaviour<Platform::Ui::Label>();
    label.RaycastTarget(false);
    label.Text("OK");
    styled._buttonText = RefTo(label);
    view.Button = RefTo(styled);
    SceneObject& close = PlaceTopLeft(object, "CloseButton", {800.0f, -20.0f}, {80.0f, 80.0f});
    close.AddBehaviour<Platform::Ui::Image>();
    view.CloseButton = RefTo(close.AddBehaviour<Platform::Ui::Button>());
}

void RegisterTestHelperToolPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler) {
    // The template holds the tween manager and the scheduler by reference, so both must live as
    // long as the template can be built.
    assets.RegisterTemplate(std::string(PopupTextInputPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildPopupTextInputPanelView(object, tweens, scheduler);
                            });
}

} // namespace Ui::TestHelpers
