/*
 * Splits a star row over two scene levels: the element's Level switches the slots, the parents of
 * the star images, while direct calls set the picture and the lit state on the stars themselves.
 * Showing slots and lighting stars therefore act on different objects.
 */
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"

#include "ecs/Dudero/DuderoEntity.h"

#include <utility>

namespace Ui::Blueprints {

DuderoEntity* RecipeLevelStarBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddLevel(0);
    element->AddOnLevelChangedListener(this);
    return element;
}

void RecipeLevelStarBehaviour::OnLevelChanged(DuderoEntity& element) { SetCount(element.level().Value); }

void RecipeLevelStarBehaviour::SetStars(std::vector<Platform::Engine::Ref<Platform::Ui::Image>> stars) {
    _stars = std::move(stars);
}

void RecipeLevelStarBehaviour::SetCount(std::int32_t n) {
    // With three stars, n = 2 shows slots 0 and 1 and hides slot 2; zero or less hides each slot.
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        Platform::Ui::Image* star = _stars[i].Get();
        if (star == nullptr) continue;
        if (Platform::Engine::SceneObject* slot = star->Owner().Parent()) slot->SetActive(Below(i, n));
    }
}

void RecipeLevelStarBehaviour::SetImage(const Platform::Ui::SpriteRef& sprite) {
    for (const auto& each : _stars) {
        if (Platform::Ui::Image* star = each.Get()) star->SetSprite(sprite);
    }
}

void RecipeLevelStarBehaviour::SetActiveCount(std::int32_t n) {
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        // For n = 2 of three, stars 0 and 1 light, or just star 2 when Inverted.
        if (Platform::Ui::Image* star = _stars[i].Get()) star->Owner().SetActive(Below(i, n) != Inverted);
    }
}

} // namespace Ui::Blueprints
