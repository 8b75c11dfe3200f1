#pragma once

// The quest list's pooled button: its view (the marks, the caption, the additional-info row), the
// wrapper that rides on the view's object, the factory that makes one from a copy of the view
// template its container binds, and the pool that hands them out again.

#include "core/pools/APrefabPool.h"
#include "platform/di/Factory.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/quests/keys/QuestId.h"
#include "ui/framework/styles/keys/ETextType.h"

#include <string_view>

class QuestEntity;

namespace Zelk::Localization {
class LocalizationBehaviour;
}
namespace Ui::Styles {
class StyleConfig;
}

namespace Ui::Hud {

// Every part is set in the view template, which is expected to carry them all; a missing one fails
// naming the button and the field instead of being skipped.
class QuestListButtonBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Engine::SceneObject> _completeMark;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _unavailableMark;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _noticeMark;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _select;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _trackMark;
    Platform::Engine::Ref<Platform::Ui::Label> _captionLabel;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Caption;
    // Gives the label and frame colours by text type.
    const Styles::StyleConfig* _styleConfig = nullptr;
    Platform::Engine::Ref<Platform::Ui::Image> _background;
    Platform::Engine::Ref<Platform::Ui::Image> _border;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _addGroup;
    Platform::Engine::Ref<Platform::Ui::Image> _addIcon;
    Platform::Engine::Ref<Platform::Ui::Label> _addLabel1;
    Platform::Engine::Ref<Platform::Ui::Label> _addLabel2;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _label1Localization;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _label2Localization;
    Platform::Engine::Ref<Platform::Ui::Image> _backgroundUnavailable;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Platform::Ui::Button> Button;
    bool _isMain = false;

    bool IsMain() const { return _isMain; }
    // The caption is orange for the main quest line, grey otherwise.
    void IsMain(bool value);
    bool IsSelected() const;
    void IsSelected(bool value);

    // The marks from the quest's flags, on the normal background, without additional info.
    void SetState(const QuestEntity& quest);
    void SetUnavailable();
    void HideNoticeMark();
    // Shows the additional-info row: each label in its type's colour with its key, the icon only
    // with a sprite.
    void SetAddInfo(Styles::ETextType type1, std::string_view key1, Styles::ETextType type2, std::string_view key2,
                    const Platform::Ui::SpriteRef& sprite);

private:
    const Platform::Color& ColorOf(Styles::ETextType type) const;
};

class QuestListButton final : public Platform::Engine::ABehaviour, public Zelk::IPoolablePrefab {
public:
    class Factory;
    class Pool;

    // Puts the view under the parent, keeping its local placement.
    QuestListButton(QuestListButtonBehaviour& view, Platform::Engine::SceneObject* parent);

    Ecs::Quests::QuestId Id;

    // None once the view's object is gone.
    QuestListButtonBehaviour* View() const { return _view.Get(); }
    Platform::Ui::Button* Button() const;
    void Button(Platform::Engine::Ref<Platform::Ui::Button> button);
    // Under the new parent as its last child.
    void SetParent(Platform::Engine::SceneObject* parent) override;
    void Clear() override {}

private:
    Platform::Engine::Ref<QuestListButtonBehaviour> _view;
};

// Makes a button from a parent: a new copy of the view template its container binds, and the button
// on the view's object. Shaped as the container's factories are, so its binding takes a parent.
class QuestListButton::Factory final : public Platform::Di::Factory<QuestListButton, Platform::Engine::SceneObject*>,
                                       public Zelk::IPrefabFactory<QuestListButton> {
public:
    using FactoryBase::FactoryBase;

    QuestListButton& Create(Platform::Engine::SceneObject* parent) override;
};

class QuestListButton::Pool final : public Zelk::APrefabPool<QuestListButton> {
public:
    explicit Pool(QuestListButton::Factory& factory) : APrefabPool(factory) {}
};

} // namespace Ui::Hud
