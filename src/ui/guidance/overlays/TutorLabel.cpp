/*
 * Turns the tutorial step held by a presenter into one line of text and shows it in a panel's
 * elements. A Refresh event, heard once BindModels has run, makes the model write Step and
 * ActiveTutor; the callbacks set up in BindViews then pass those values to child elements found by
 * name. The presenter is the shared state, and its IsActive flag also tells the initializer
 * whether a show or hide is needed. The last function builds the scene objects these elements live
 * on.
 */
#include "ui/guidance/overlays/TutorLabel.h"

#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"

#include <cstdlib>

namespace Ui::TutorLabel {

using Ecs::Duderos::DuderoContextExtensions;

TutorLabelPresenter::~TutorLabelPresenter() { Dispose(); }

// Pads but never cuts the index: -7 with step "Move" at position 0 gives "-007_Move[0]", and 1234
// keeps its four digits.
std::string TutorLabelModel::Body(bool hasTutor, int index, std::string_view stepName, int arrayIndex) {
    if (!hasTutor) return "NULL";
    // At least three digits, the sign before them, as "{0:000}" writes a number.
    const long long magnitude = std::llabs(static_cast<long long>(index));
    // The magnitude was widened to long long first because negating the lowest int would overflow
    // an int.
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    std::string body = index < 0 ? "-" : "";
    body += digits;
    body += '_';
    body += stepName;
    body += '[';
    body += std::to_string(arrayIndex);
    body += ']';
    return body;
}

// Only Refresh leads here, so the step values must be in the presenter before it is fired. Without
// a step the line still carries the prefix and reads "Tutorial: NULL".
void TutorLabelModel::OnRefresh() {
    _presenter.ActiveTutor.Value(Ecs::Shared::SharedContextExtensions::IsTutorialActive(_shared.Context()));
    std::string text(Prefix);
    text += Body(_presenter.HasTutor.Value(), _presenter.Index.Value(), _presenter.StepName.Value(),
                 _presenter.ArrayIndex.Value());
    _presenter.Step.Value(std::move(text));
}

TutorLabelPanel::~TutorLabelPanel() { Dispose(); }

// Also called by the destructor, so a second call must do nothing. Once _disposed is set, Child
// gives null and a late property callback changes no element.
void TutorLabelPanel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_refresh != 0) _presenter.Refresh.Unsubscribe(_refresh);
    _refresh = 0;
}

// Adds the suffix to the panel element's own name, so "P" and ".TutorLabel" look up
// "P.TutorLabel". The search is repeated on every call, so no entity pointer is kept that could
// outlive its entity.
DuderoEntity* TutorLabelPanel::Child(std::string_view name) const {
    if (_name.empty() || _disposed || _dudero == nullptr) return nullptr;
    return DuderoContextExtensions::Find(*_dudero, _name + std::string(name));
}

// The name and context are stored before the subscriptions are made, because Child returns null
// without them and the callbacks would then do nothing.
void TutorLabelPanel::BindViews(DuderoContext& context) {
    APanelBuilder::BindViews(context);
    DuderoEntity* panel = UiElement();
    if (panel == nullptr) throw Platform::Exception("[TutorLabelPanel] Views bound before the panel's element exists");
    _name = panel->name().Value;
    _dudero = &context;
    using Dudero::Delegate;
    _presenter.Step.Subscribe(Delegate<void(const std::string&)>::Of(*this,
                                                                     [this](const std::string& text) {
                                                                         if (DuderoEntity* e = Child(".TutorLabel"))
                                                                             e->ReplaceLabel(text);
                                                                     }),
                              false);
    _presenter.ActiveTutor.Subscribe(
        Delegate<void(const bool&)>::Of(
            *this,
            [this](const bool& active) {
                if (DuderoEntity* e = Child(".TutorLabelColor"))
                    e->ReplaceColor(Platform::Color{1.0f, 1.0f, 1.0f, active ? ActiveAlpha : InactiveAlpha});
            }),
        false);
    _presenter.Visible.Subscribe(Delegate<void(const bool&)>::Of(*this,
                                                                 [this](const bool& visible) {
                                                                     if (DuderoEntity* e = Child(".Background"))
                                                                         e->isVisible(visible);
                                                                 }),
                                 false);
}

void TutorLabelPanel::BindModels() {
    // A nonzero token means the subscription exists; a second one would format the text twice per
    // Refresh.
    if (_refresh != 0) return;
    _refresh = _presenter.Refresh.Subscribe([this] {
        if (!_disposed) _model.OnRefresh();
    });
}

void TutorLabelPanel::OnShowBegin() {
    _presenter.IsActive->Value(true);
    // Visible is fired without being written, so the background gets its current state on showing
    // even if the value never changed.
    _presenter.Visible.Fire();
}

void TutorLabelPanel::OnHideBegin() { _presenter.IsActive->Value(false); }

// Tests the flag OnShowBegin sets, so a panel shown by another route also counts as active.
Platform::Tasks::Task<> TutorLabelPanelInitializer::Show() {
    if (_presenter.IsActive->Value()) co_return;
    co_await _panel.Show();
}

Platform::Tasks::Task<> TutorLabelPanelInitializer::Hide() {
    if (!_presenter.IsActive->Value()) co_return;
    co_await _panel.Hide();
}

// The child names repeat the words BindViews looks up after the dot, so a rename has to be made in
// both places.
void BuildTutorLabelPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                              Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<TutorLabelPanelView>(tweens, scheduler);
    // Lists the widget among the view's elements and returns the same object, so that making and
    // listing fit in one expression.
    const auto widget = [&view](auto& made) -> decltype(made)& {
        view.Elements.push_back(Platform::Ui::TemplateParts::RefTo<Dudero::AUiElementBehaviour>(made));
        return made;
    };
    const auto child = [&object](const char* name) -> Platform::Engine::SceneObject& {
        return Platform::Ui::TemplateParts::ChildRect(object, name).Owner();
    };
    // The label only tells: touches go through it to whatever lies below.
    const auto untouchable = [](auto& graphic) -> decltype(graphic)& {
        graphic.RaycastTarget(false);
        return graphic;
    };
    auto& background = widget(child("Background").AddBehaviour<Dudero::VisibleWidget>());
    untouchable(background.Owner().AddBehaviour<Platform::Ui::Image>());
    auto& text = widget(child("TutorLabel").AddBehaviour<Dudero::TextWidget>());
    text.SetLabel(untouchable(text.Owner().AddBehaviour<Platform::Ui::Label>()));
    auto& tint = widget(child("TutorLabelColor").AddBehaviour<Dudero::CountWidget>());
    tint.SetCount(untouchable(tint.Owner().AddBehaviour<Platform::Ui::Label>()));
}

} // namespace Ui::TutorLabel
