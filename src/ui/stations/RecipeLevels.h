#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/core/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/ElementHandle.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"

#include <cstdint>
#include <vector>

namespace Platform::Ui {
class Button;
}

namespace Ui::Blueprints {

// One level's button of the level selector, with the objects shown when it is picked or not.
class RecipeLevelButtonBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Button> Button;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Selected;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Unselected;

    void SetSelected(bool selected);
};

// The level selector of a recipe: one button per level, each with its row of stars (level i shows
// i + 1). Its element's Level is how many levels there are and Index the one picked; a click writes
// Index and reports the change.
class RecipeLevelsBehaviour final : public Dudero::AWidget,
                                    public Ecs::Duderos::IOnLevelChangedListener,
                                    public Ecs::Duderos::IOnIndexChangedListener {
public:
    std::vector<Platform::Engine::Ref<RecipeLevelButtonBehaviour>> Buttons;
    // One row per button, in the same order.
    std::vector<Platform::Engine::Ref<RecipeLevelStarBehaviour>> Stars;
    Platform::Ui::SpriteRef SelectedStar;
    Platform::Ui::SpriteRef UnselectedStar;

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Selector; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLevelChanged(DuderoEntity& element) override { DrawLevels(element); }
    void OnIndexChanged(DuderoEntity& element) override { Select(element); }

    void OnClicked(std::int32_t index);
    void DrawLevels(DuderoEntity& element);
    void Select(DuderoEntity& element);

protected:
    void OnDestroy() override;

private:
    struct Click {
        Platform::Engine::Ref<Platform::Ui::Button> button;
        Platform::Event<>::Token token;
    };

    void RemoveClicks();

    Dudero::ElementHandle _entity;
    std::vector<Click> _clicks;
};

} // namespace Ui::Blueprints
