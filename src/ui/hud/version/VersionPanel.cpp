/*
 * Puts the application's version on screen as a single text fed by a presenter property. The
 * initializer's task loads the panel, builds it under the message panels' root and then asks the
 * opener to show it. BindViews connects the label element to the presenter's text and Activate
 * writes that text. Showing and hiding switch the elements and record the state in IsActive, which
 * the opener reads to drop repeated requests.
 */
#include "ui/hud/version/VersionPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/TextWidgets.h"

namespace Ui::VersionPanel {

using Ecs::Duderos::DuderoContextExtensions;

VersionPanelPresenter::~VersionPanelPresenter() { Dispose(); }

void VersionPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    DuderoEntity* panel = UiElement();
    if (panel == nullptr) throw Platform::Exception("[VersionPanel] Views bound before the panel's element exists");
    // The label is found by name: a panel element named "X" looks for "X.VersionLabel". Only the
    // name is kept, and each use looks the element up again, so no pointer to it has to stay
    // valid.
    _label = panel->name().Value + std::string(LabelName);
    _dudero = &context;
    _presenter.Version.Subscribe(Dudero::Delegate<void(const std::string&)>::Of(
                                     *this,
                                     [this](const std::string& text) {
                                         if (_dudero == nullptr) return;
                                         if (DuderoEntity* label = DuderoContextExtensions::Find(*_dudero, _label))
                                             label->ReplaceLabel(text);
                                     }),
                                 false);
}

void VersionPanel::Activate() {
    APanelBuilder::Activate();
    // Version "1.2" reads "v1.2"; the subscription made in BindViews carries the text on to the
    // label.
    _presenter.Version.Value(std::string(Prefix) + _application.Version());
}

// No window shows the label: its elements tell on their own whether it is up.
void VersionPanel::SetElementsActive(bool active) {
    if (DuderoEntity* element = UiElement()) element->isActive(active);
    // Before BindViews has run there is no context to search, so only the panel's own element is
    // switched.
    if (_dudero == nullptr) return;
    if (DuderoEntity* label = DuderoContextExtensions::Find(*_dudero, _label)) label->isActive(active);
}

void VersionPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    SetElementsActive(true);
    _presenter.IsActive->Value(true);
}

void VersionPanel::OnHide() {
    APanelBuilder::OnHide();
    SetElementsActive(false);
    _presenter.IsActive->Value(false);
}

Platform::Tasks::Task<> VersionUiOpener::Show() {
    // Not built yet: the initializer shows it once it is.
    if (_versionPresenter.IsActive->Value() || _panel.UiElement() == nullptr) co_return;
    co_await _panel.Show();
}

Platform::Tasks::Task<> VersionUiOpener::Hide() {
    if (!_versionPresenter.IsActive->Value()) co_return;
    co_await _panel.Hide();
}

// Own ties the running task to the token that the destructor cancels.
void VersionPanelInitializer::Initialize() { Building().Own(_lifetime.Token()); }

Platform::Tasks::Task<> VersionPanelInitializer::Building() {
    // The order matters: the panel is loaded before its hierarchy is built, and Show returns
    // without doing anything while the panel has no element.
    co_await _versionPanel.LoadPanel();
    DuderoEntity* root = _dudero.uiMessagePanelRootEntity();
    if (root == nullptr)
        throw Platform::Exception("[VersionPanelInitializer] The scene has no root element for message panels");
    _versionPanel.BuildHierarchy(_dudero, root);
    co_await _versionOpener.Show();
}

void BuildVersionPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                           Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<VersionPanelView>(tweens, scheduler);
    // The label sits on a child object, with the text widget and the label it drives side by side.
    Platform::Engine::SceneObject& labelObject = Platform::Ui::TemplateParts::ChildRect(object, "VersionLabel").Owner();
    auto& text = labelObject.AddBehaviour<Dudero::TextWidget>();
    auto& label = labelObject.AddBehaviour<Platform::Ui::Label>();
    // The label only tells: touches go through it to the play screen below.
    label.RaycastTarget(false);
    text.SetLabel(label);
    view.Elements.push_back(Platform::Ui::TemplateParts::RefTo<Dudero::AUiElementBehaviour>(text));
}

} // namespace Ui::VersionPanel
