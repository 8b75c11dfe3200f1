/*
 * Connects the popup's scene elements to its presenter and model. An id given to the window
 * reaches the presenter, directly or through the panel; showing the panel then starts the model,
 * and hiding it clears the model. Changes to the presenter's name and colour go out to the title
 * element, while a click on the close button comes back through the presenter's OnClose to the
 * model. Offers are separate pooled elements, each redrawn by its widget when its GenericObject is
 * written.
 */
#include "ui/inventory/dropboxes/SelectDropboxCountWindow.h"

#include "core/strings/StringExtensions.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/common/BackgroundPanels.h"

#include <memory>
#include <string>

namespace Ui::Dropboxes {

namespace {

using ::Ecs::Duderos::DuderoContextExtensions;

template <typename T>
using Changed = Dudero::Delegate<void(const T&)>;

} // namespace

// The base class creates the element; this widget then listens on it, which is how a written
// GenericObject reaches OnGenericObjectChanged.
DuderoEntity* SelectDropboxCountWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    element->AddOnGenericObjectChangedListener(this);
    return element;
}

void SelectDropboxCountWidget::OnGenericObjectChanged(DuderoEntity& element) {
    const auto data = element.genericObject().Value.As<SelectDropboxCountData>();
    if (!data)
        throw Platform::Exception("[SelectDropboxCountWidget] '" + element.name().Value +
                                      "' was given a GenericObject that is not a drop box stack offer",
                                  "Write a Ui::Dropboxes::SelectDropboxCountData into the element's GenericObject.");
    // A Count of 5 reads "x5". Here and below, a part whose reference gives null is skipped and
    // the others are still drawn.
    if (Platform::Ui::Label* label = _countText.Get())
        label->Text(Zelk::Extensions::StringExtensions::FormatFrom("x{0}", data->Count));
    if (Platform::Ui::Image* frame = _iconFrame.Get()) frame->SetColor(data->Color);
    if (Platform::Ui::Image* icon = _icon.Get()) icon->SetSprite(data->Icon);
    if (Platform::Ui::Label* label = _realPrice.Get()) label->Text(data->RealPrice);
    if (Platform::Ui::Label* label = _fakePrice.Get()) label->Text(data->FakePrice);
    // Runs for true and false alike, because a pooled widget may have shown a former price for its
    // previous offer. The label's text is set above even when it ends up hidden.
    for (const auto& object : _objects)
        if (Platform::Engine::SceneObject* shown = object.Get()) shown->SetActive(data->HasFakePrice);
}

void SelectDropboxCountWidget::SetParts(Platform::Ui::Image& icon, Platform::Ui::Image& iconFrame,
                                        Platform::Ui::Label& countText, Platform::Ui::Label& realPrice,
                                        Platform::Ui::Label& fakePrice) {
    _icon = Platform::Ui::TemplateParts::RefTo(icon);
    _iconFrame = Platform::Ui::TemplateParts::RefTo(iconFrame);
    _countText = Platform::Ui::TemplateParts::RefTo(countText);
    _realPrice = Platform::Ui::TemplateParts::RefTo(realPrice);
    _fakePrice = Platform::Ui::TemplateParts::RefTo(fakePrice);
}

void SelectDropboxCountWidget::AddFakePriceObject(Platform::Engine::SceneObject& object) {
    _objects.push_back(object.GetRef());
}

// Resolves the panel's element by name on each call; both null checks come first because the base
// pool takes references.
DuderoEntity* SelectDropboxCountWidgetPool::Get(std::string_view name, std::string_view panelName,
                                                Platform::Engine::SceneObject* container) {
    DuderoEntity* panel = DuderoContextExtensions::Find(_dudero, std::string(panelName));
    if (panel == nullptr || container == nullptr) return nullptr;
    return ACanvasElementPool::Get(name, *panel, *container);
}

// Parking comes first, so the element is already out of the panel when the pool can hand it out
// again.
void SelectDropboxCountWidgetPool::Return(DuderoEntity& element) {
    Park(element);
    Dudero::ADuderoPool<SelectDropboxCountWidget>::Return(element);
}

// Joins the panel's name and the suffix: a panel named "Popup" with ".CloseButton" looks up
// "Popup.CloseButton". It relies on BindViews having set PanelName, and callers must accept null.
DuderoEntity* SelectDropboxCountPanel::Child(std::string_view suffix) const {
    return DuderoContextExtensions::Find(_dudero, _presenter.PanelName.Value() + std::string(suffix));
}

void SelectDropboxCountPanel::Open(const DropboxId& id) { _presenter.DropboxId.Value(id); }

void SelectDropboxCountPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    // Must precede the Child(".CloseButton") call below, which reads PanelName at once. An unnamed
    // or absent element gives an empty name, leaving the bare suffix as the lookup key.
    _presenter.PanelName.Value(UiElement() != nullptr && UiElement()->hasName() ? UiElement()->name().Value
                                                                                : std::string());
    SelectDropboxCountPanelView* view = GetView<SelectDropboxCountPanelView>();
    Platform::Ui::RectTransform* container = view != nullptr ? view->ElementsContainer.Get() : nullptr;
    _presenter.ElementsContainer.Value(container != nullptr ? &container->Owner() : nullptr);
    // The title element is looked up anew at each change rather than kept as a pointer, so a
    // change arriving while it does not exist is simply dropped.
    _presenter.DropboxName.Subscribe(Changed<std::string>::Of(*this,
                                                              [this](const std::string& name) {
                                                                  if (DuderoEntity* text = Child(".DropboxName"))
                                                                      text->ReplaceLocalizationValue(name);
                                                              }),
                                     false);
    _presenter.DropboxColor.Subscribe(Changed<Platform::Color>::Of(*this,
                                                                   [this](const Platform::Color& color) {
                                                                       if (DuderoEntity* text = Child(".DropboxName"))
                                                                           text->ReplaceColor(color);
                                                                   }),
                                      false);
    if (DuderoEntity* close = Child(".CloseButton")) {
        // The empty list is added only when the element has none, so subscribers already present
        // are not replaced.
        if (!close->hasOnClickedSubscribers()) close->AddOnClickedSubscribers({});
        DuderoContextExtensions::SubscribeOnClick(*close, [this](DuderoEntity&) { _presenter.OnClose.Fire(); });
    }
}

// Completes the close path: the button fires the presenter's event, and this subscription passes
// it to the model, so the view side never calls the model's OnClose itself.
void SelectDropboxCountPanel::BindModels() {
    _presenter.OnClose.Subscribe(Dudero::Delegate<void()>::Of(*this, [this] { _model.OnClose(); }));
}

// IsActive turns true only after the model's OnInitialize has returned, so whoever reacts to it
// finds the model started.
void SelectDropboxCountPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    _model.OnInitialize();
    _presenter.IsActive.Value(true);
}

// Mirrors OnShowBegin: IsActive drops first and the model is cleared last, so it is not emptied
// while the popup still counts as active.
void SelectDropboxCountPanel::OnHide() {
    APanelBuilder::OnHide();
    _presenter.IsActive.Value(false);
    _model.Clear();
}

// Ends the presenter as well, although the panel holds it only by reference; it should not be used
// after this.
void SelectDropboxCountPanel::Dispose() {
    _disposable.Dispose();
    _presenter.Dispose();
}

void SelectDropboxCountWindow::AddControllers() {
    AddController<::Ui::Hud::BackgroundPanel>();
    // A borrowed pointer to the controller just added; until this runs it is null, and Open takes
    // its other branch.
    _panel = &AddController<SelectDropboxCountPanel>();
}

// The id is recorded before either branch, so Opened() is right even when the window is opened
// before its controllers exist.
void SelectDropboxCountWindow::Open(const DropboxId& id) {
    _opened = id;
    if (_panel != nullptr)
        _panel->Open(id);
    else
        _presenter.DropboxId.Value(id);
}

} // namespace Ui::Dropboxes
