/*
 * Drives a quest button's look by switching the parts of its view on and off and recolouring them,
 * and pairs the view with a pooled wrapper on the same object. The view's methods fetch parts
 * through one checked lookup, so a missing part throws where it is first needed, and parts handled
 * before it keep their new state. The wrapper is more lenient: it holds a reference to the view
 * and does nothing once that is gone.
 */
#include "ui/hud/shared/QuestListButton.h"

#include "ecs/Quest/QuestEntity.h"
#include "platform/core/Exception.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/styles/StyleConfig.h"

#include <string>

namespace Ui::Hud {

namespace {

using Styles::ETextType;

template <typename T>
T& Part(const Platform::Engine::Ref<T>& part, const QuestListButtonBehaviour& button, const char* field) {
    if (T* live = part.Get()) return *live;
    throw Platform::Exception("[QuestListButtonBehaviour] '" + button.Owner().Name() + "' has no " + field,
                              "Set every part in the button's view template");
}

void ShowPart(const Platform::Engine::Ref<Platform::Engine::SceneObject>& part, const QuestListButtonBehaviour& button,
              const char* field, bool shown) {
    Part(part, button, field).SetActive(shown);
}

// For a reference to a SceneObject the plain overload above is an exact match and wins over this
// template. Here the part is a graphic, so the object it sits on is switched.
template <typename TGraphic>
void ShowPart(const Platform::Engine::Ref<TGraphic>& part, const QuestListButtonBehaviour& button, const char* field,
              bool shown) {
    Part(part, button, field).Owner().SetActive(shown);
}

} // namespace

const Platform::Color& QuestListButtonBehaviour::ColorOf(ETextType type) const {
    if (_styleConfig == nullptr)
        throw Platform::Exception("[QuestListButtonBehaviour] '" + Owner().Name() + "' has no _styleConfig",
                                  "Set every part in the button's view template");
    return _styleConfig->GetColor(type);
}

void QuestListButtonBehaviour::IsMain(bool value) {
    // Stored first, so the flag keeps its new value even if the label or the style config is
    // missing and the next line throws.
    _isMain = value;
    Part(_captionLabel, *this, "_captionLabel").SetColor(ColorOf(value ? ETextType::Orange : ETextType::GrayB7B7B7));
}

bool QuestListButtonBehaviour::IsSelected() const { return Part(_select, *this, "_select").ActiveSelf(); }

void QuestListButtonBehaviour::IsSelected(bool value) {
    // The select mark is itself the stored state: the getter reads it back, and no separate field
    // has to be kept in step.
    ShowPart(_select, *this, "_select", value);
    Part(_background, *this, "_background").SetColor(ColorOf(value ? ETextType::Black : ETextType::Black192));
    Part(_border, *this, "_border").SetColor(ColorOf(value ? ETextType::Orange : ETextType::GrayBorder949494));
}

void QuestListButtonBehaviour::SetState(const QuestEntity& quest) {
    ShowPart(_completeMark, *this, "_completeMark", quest.isComplete() || quest.isReadyToComplete());
    ShowPart(_trackMark, *this, "_trackMark", quest.isTracked());
    ShowPart(_noticeMark, *this, "_noticeMark", quest.isShowNotice());
    // The wrapper's Clear does nothing, so a reused button can still show the unavailable look or
    // an old info row. These four lines undo both, which is why SetAddInfo has to come after
    // SetState.
    ShowPart(_unavailableMark, *this, "_unavailableMark", false);
    ShowPart(_background, *this, "_background", true);
    ShowPart(_backgroundUnavailable, *this, "_backgroundUnavailable", false);
    ShowPart(_addGroup, *this, "_addGroup", false);
}

void QuestListButtonBehaviour::SetUnavailable() {
    ShowPart(_completeMark, *this, "_completeMark", false);
    ShowPart(_trackMark, *this, "_trackMark", false);
    ShowPart(_noticeMark, *this, "_noticeMark", false);
    ShowPart(_unavailableMark, *this, "_unavailableMark", true);
    ShowPart(_background, *this, "_background", false);
    ShowPart(_backgroundUnavailable, *this, "_backgroundUnavailable", true);
}

void QuestListButtonBehaviour::HideNoticeMark() { ShowPart(_noticeMark, *this, "_noticeMark", false); }

void QuestListButtonBehaviour::SetAddInfo(ETextType type1, std::string_view key1, ETextType type2,
                                          std::string_view key2, const Platform::Ui::SpriteRef& sprite) {
    Platform::Ui::Image& icon = Part(_addIcon, *this, "_addIcon");
    // Without a sprite the icon's object is hidden and the image keeps its previous sprite,
    // unseen.
    icon.Owner().SetActive(sprite != nullptr);
    if (sprite != nullptr) icon.SetSprite(sprite);
    Part(_addLabel1, *this, "_addLabel1").SetColor(ColorOf(type1));
    Part(_label1Localization, *this, "_label1Localization").SetKey(key1);
    Part(_addLabel2, *this, "_addLabel2").SetColor(ColorOf(type2));
    Part(_label2Localization, *this, "_label2Localization").SetKey(key2);
    // The row is shown last, so a missing label or icon throws before a half-filled row is
    // switched on.
    ShowPart(_addGroup, *this, "_addGroup", true);
}

QuestListButton::QuestListButton(QuestListButtonBehaviour& view, Platform::Engine::SceneObject* parent)
    : _view(view.Owner().GetBehaviourRefTo(view)) {
    view.Owner().SetParent(parent);
}

Platform::Ui::Button* QuestListButton::Button() const {
    // None has two causes here: the view is gone, or its button reference is empty.
    const QuestListButtonBehaviour* view = _view.Get();
    return view != nullptr ? view->Button.Get() : nullptr;
}

void QuestListButton::Button(Platform::Engine::Ref<Platform::Ui::Button> button) {
    if (QuestListButtonBehaviour* view = _view.Get()) view->Button = std::move(button);
}

void QuestListButton::SetParent(Platform::Engine::SceneObject* parent) {
    QuestListButtonBehaviour* view = _view.Get();
    if (view == nullptr) return;
    view->Owner().SetParent(parent);
    // Moving to the end makes the buttons under one parent follow the order of these calls,
    // wherever a reused button stood before.
    view->Owner().SetAsLastSibling();
}

QuestListButton& QuestListButton::Factory::Create(Platform::Engine::SceneObject* parent) {
    QuestListButtonBehaviour& view = ProductContainer().Resolve<QuestListButtonBehaviour>();
    // The wrapper goes on the view's own object. The view and the parent are its constructor's
    // arguments, and that constructor does the parenting.
    return view.Owner().AddBehaviour<QuestListButton>(view, parent);
}

} // namespace Ui::Hud
