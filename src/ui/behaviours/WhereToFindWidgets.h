#pragma once

// The two entries of the where-to-find list: an item source (icon and colour) and a location (name,
// description, danger level, pictures and a pointer arrow).

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/framework/styles/UiSpriteGradient.h"
#include "ui/hud/widgets/StatusWidgets.h"

#include <vector>

namespace Ui::Behaviours {

class WhereToFindItemWidget final : public Dudero::ButtonWidget,
                                    public Ecs::Duderos::IOnIconChangedListener,
                                    public Ecs::Duderos::IOnColorChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // The icon shows exactly while there is a picture.
    void OnIconChanged(DuderoEntity& element) override;
    // The gradient's bottom colour, rebuilt by switching its object off and on.
    void OnColorChanged(DuderoEntity& element) override;
    // Hidden, the icon goes too.
    void OnVisibleChanged(DuderoEntity& element) override;

    void SetParts(Platform::Engine::Ref<Ui::Styles::UiSpriteGradient> gradient,
                  Platform::Engine::Ref<Platform::Ui::Image> icon) {
        _gradient = std::move(gradient);
        _icon = std::move(icon);
    }

private:
    Platform::Engine::Ref<Ui::Styles::UiSpriteGradient> _gradient;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
};

class WhereToFindLocationWidget final : public Dudero::ButtonWidget,
                                        public Ecs::Duderos::IOnIconChangedListener,
                                        public Ecs::Duderos::IOnLevelChangedListener,
                                        public Ecs::Duderos::IOnColorChangedListener,
                                        public Ecs::Duderos::IOnBooleanChangedListener,
                                        public Ecs::Duderos::IOnFlagChangedListener,
                                        public Ecs::Duderos::IOnLocalizationValueChangedListener,
                                        public Ecs::Duderos::IOnLabelChangedListener {
public:
    struct Parts {
        Platform::Engine::Ref<Platform::Ui::Label> entryName{};
        Platform::Engine::Ref<Platform::Ui::Label> entryDescription{};
        Platform::Engine::Ref<Ui::Hud::Behaviours::LevelMeterBehaviour> level{};
        Platform::Engine::Ref<Platform::Engine::SceneObject> itemContainer{};
        Platform::Engine::Ref<Platform::Engine::SceneObject> locationContainer{};
        std::vector<Platform::Engine::Ref<Platform::Ui::Image>> images{};
        Platform::Engine::Ref<Platform::Engine::SceneObject> arrow{};
    };

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnColorChanged(DuderoEntity& element) override;
    // True: a location (its container and level shown, the item's hidden); false the reverse.
    void OnBooleanChanged(DuderoEntity& element) override;
    // The arrow shows exactly while the flag is set.
    void OnFlagChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    void OnLabelChanged(DuderoEntity& element) override;

    void SetParts(Parts parts) { _parts = std::move(parts); }

private:
    Parts _parts;
};

} // namespace Ui::Behaviours
