#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "ui/elements/AWidget.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Ui::Blueprints {

// A row of level stars: how many slots it shows, which picture they share and how many of them
// are lit. Each star is an image whose parent object is its slot. Its element's Level is the
// number of slots shown.
class RecipeLevelStarBehaviour final : public Dudero::AWidget, public Ecs::Duderos::IOnLevelChangedListener {
public:
    // Lights the first n stars, or with Inverted every star but those.
    bool Inverted = false;

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Parameter; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLevelChanged(DuderoEntity& element) override;

    // Scene assets set the stars, in row order.
    void SetStars(std::vector<Platform::Engine::Ref<Platform::Ui::Image>> stars);

    // Shows the slots of the first n stars and hides the rest.
    void SetCount(std::int32_t n);
    void SetImage(const Platform::Ui::SpriteRef& sprite);
    // Star i is shown exactly when (i below n) differs from Inverted.
    void SetActiveCount(std::int32_t n);

private:
    static bool Below(std::size_t i, std::int32_t n) { return n > 0 && i < static_cast<std::size_t>(n); }

    std::vector<Platform::Engine::Ref<Platform::Ui::Image>> _stars;
};

} // namespace Ui::Blueprints
