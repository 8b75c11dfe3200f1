#pragma once

// The quest list's pooled button: a wrapper that rides on its button view's object, the factory
// that makes one from the view template and the pool that hands them out again.

#include "core/pools/APrefabPool.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "progression/quests/keys/QuestId.h"

#include <functional>

namespace Ui::Hud {

// Least form of the quest-list button's view, which the quest screens complete.
class QuestListButtonBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Button> Button;
};

class QuestListButton final : public Platform::Engine::ABehaviour, public Zelk::IPoolablePrefab {
public:
    class Factory;
    class Pool;

    // Puts the view under the parent, keeping its local placement.
    QuestListButton(QuestListButtonBehaviour& view, Platform::Engine::SceneObject* parent);

    Ecs::Quests::QuestId Id;

    Platform::Ui::Button* Button() const;
    void Button(Platform::Engine::Ref<Platform::Ui::Button> button);
    // Under the new parent as its last child.
    void SetParent(Platform::Engine::SceneObject* parent) override;
    void Clear() override {}

private:
    Platform::Engine::Ref<QuestListButtonBehaviour> _view;
};

class QuestListButton::Factory final : public Zelk::IPrefabFactory<QuestListButton> {
public:
    // Makes a copy of the view template under the parent.
    using Template = std::function<QuestListButtonBehaviour&(Platform::Engine::SceneObject* parent)>;

    explicit Factory(Template view) : _view(std::move(view)) {}
    QuestListButton& Create(Platform::Engine::SceneObject* parent) override;

private:
    Template _view;
};

class QuestListButton::Pool final : public Zelk::APrefabPool<QuestListButton> {
public:
    explicit Pool(Factory& factory) : APrefabPool(factory) {}
};

} // namespace Ui::Hud
