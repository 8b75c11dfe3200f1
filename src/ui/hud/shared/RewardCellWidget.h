#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"

namespace Ui::Hud {

// A reward cell: its picture, level stars and the count of its index, which a localized format
// can word; a flagged cell shows only a big "+" count.
class RewardCellWidget final : public Dudero::AWidget,
                               public Ecs::Duderos::IOnIconChangedListener,
                               public Ecs::Duderos::IOnLevelChangedListener,
                               public Ecs::Duderos::IOnIndexChangedListener,
                               public Ecs::Duderos::IOnBooleanChangedListener,
                               public Ecs::Duderos::IOnFlagChangedListener,
                               public Ecs::Duderos::IOnLocalizationValueChangedListener {
public:
    static constexpr const char* CountKey = "Ui.DeathPanel.CellsBrokeCount";

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Cell; }
    // The element gets the count's localization key, the listeners and Boolean false.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnIndexChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;
    void OnFlagChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;

    // Scene assets set these.
    void SetParts(Platform::Engine::Ref<Platform::Ui::Image> image, Platform::Engine::Ref<Platform::Ui::Label> count,
                  Platform::Engine::Ref<Platform::Ui::Label> bigCount,
                  Platform::Engine::Ref<Ui::Blueprints::RecipeLevelStarBehaviour> stars) {
        _image = std::move(image);
        _count = std::move(count);
        _bigCount = std::move(bigCount);
        _stars = std::move(stars);
    }

private:
    // The localized value as a format of the index.
    void WriteFormatted(const DuderoEntity& element);

    Platform::Engine::Ref<Platform::Ui::Image> _image;
    Platform::Engine::Ref<Platform::Ui::Label> _count;
    Platform::Engine::Ref<Platform::Ui::Label> _bigCount;
    Platform::Engine::Ref<Ui::Blueprints::RecipeLevelStarBehaviour> _stars;
};

} // namespace Ui::Hud
