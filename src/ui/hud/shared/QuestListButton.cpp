#include "ui/hud/shared/QuestListButton.h"

namespace Ui::Hud {

QuestListButton::QuestListButton(QuestListButtonBehaviour& view, Platform::Engine::SceneObject* parent)
    : _view(view.Owner().GetBehaviourRefTo(view)) {
    view.Owner().SetParent(parent);
}

Platform::Ui::Button* QuestListButton::Button() const {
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
    view->Owner().SetAsLastSibling();
}

QuestListButton& QuestListButton::Factory::Create(Platform::Engine::SceneObject* parent) {
    QuestListButtonBehaviour& view = _view(parent);
    return view.Owner().AddBehaviour<QuestListButton>(view, parent);
}

} // namespace Ui::Hud
