#pragma once

// One level-reward row of the arena board: the item's icon and name, its quantity, the level it
// belongs to (counted from 1), a mark once claimed and a lock until the level is completed.

#include "core/pools/AMonoFactory.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Rect.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/inventory/keys/ACellDrawerView.h"

namespace Platform::Ui {
class Image;
class Label;
} // namespace Platform::Ui

namespace Ui::Arena {

class ArenaRewardWidget final : public Dudero::ButtonWidget,
                                public Ui::Inventory::IHinted,
                                public Ecs::Duderos::IOnIndexChangedListener,
                                public Ecs::Duderos::IOnLevelChangedListener,
                                public Ecs::Duderos::IOnIconChangedListener,
                                public Ecs::Duderos::IOnLocalizationValueChangedListener,
                                public Ecs::Duderos::IOnBooleanChangedListener,
                                public Ecs::Duderos::IOnFlagChangedListener {
public:
    class Factory;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Its rectangle with the lower-left corner in world space.
    Platform::Rect ContentRect() const override;

    // The quantity: shown only above 1.
    void OnIndexChanged(DuderoEntity& element) override;
    // The level, shown counted from 1.
    void OnLevelChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    // The item's localized name.
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    // Claimed: the mark shows.
    void OnBooleanChanged(DuderoEntity& element) override;
    // Available: background and name shown, lock hidden, the button pressable; the reverse otherwise.
    void OnFlagChanged(DuderoEntity& element) override;

    // Scene assets set the parts.
    struct Parts {
        Platform::Ui::Image* BorderImage = nullptr;
        Platform::Ui::Image* Icon = nullptr;
        Platform::Ui::Image* Mark = nullptr;
        Platform::Engine::SceneObject* Background = nullptr;
        Platform::Engine::SceneObject* LockImage = nullptr;
        Platform::Ui::Label* LevelLabel = nullptr;
        Platform::Ui::Label* NameLabel = nullptr;
        Platform::Ui::Label* QuantityLabel = nullptr;
    };
    void SetParts(const Parts& parts);

private:
    static void SetActive(Platform::Engine::SceneObject* object, bool active);

    Platform::Engine::Ref<Platform::Ui::Image> _borderImage;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Image> _mark;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _background;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _lockImage;
    Platform::Engine::Ref<Platform::Ui::Label> _levelLabel;
    Platform::Engine::Ref<Platform::Ui::Label> _nameLabel;
    Platform::Engine::Ref<Platform::Ui::Label> _quantityLabel;
};

// Makes reward rows from the scene's row template, under the given transform.
class ArenaRewardWidget::Factory final : public Zelk::AMonoFactory<ArenaRewardWidget> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::IPrefabFactory<ArenaRewardWidget>>;

    explicit Factory(const Zelk::AMonoFactoryNeeds& needs) : AMonoFactory(needs) {}
};

} // namespace Ui::Arena
