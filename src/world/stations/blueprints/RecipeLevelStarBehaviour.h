#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Ui::Blueprints {

// A row of level stars: how many slots it shows, which picture they share and how many of them
// are lit. Each star is an image whose parent object is its slot.
class RecipeLevelStarBehaviour final : public Platform::Engine::ABehaviour {
public:
    // Lights the first n stars, or with Inverted every star but those.
    bool Inverted = false;

    // Scene assets set the stars, in row order.
    void SetStars(std::vector<Platform::Engine::Ref<Platform::Ui::Image>> stars) { _stars = std::move(stars); }

    // Shows the slots of the first n stars and hides the rest.
    void SetCount(std::int32_t n) {
        for (std::size_t i = 0; i < _stars.size(); ++i) {
            Platform::Ui::Image* star = _stars[i].Get();
            if (star == nullptr) continue;
            if (Platform::Engine::SceneObject* slot = star->Owner().Parent()) slot->SetActive(Below(i, n));
        }
    }

    void SetImage(const Platform::Ui::SpriteRef& sprite) {
        for (const auto& each : _stars) {
            if (Platform::Ui::Image* star = each.Get()) star->SetSprite(sprite);
        }
    }

    // Star i is shown exactly when (i below n) differs from Inverted.
    void SetActiveCount(std::int32_t n) {
        for (std::size_t i = 0; i < _stars.size(); ++i) {
            if (Platform::Ui::Image* star = _stars[i].Get()) star->Owner().SetActive(Below(i, n) != Inverted);
        }
    }

private:
    static bool Below(std::size_t i, std::int32_t n) { return n > 0 && i < static_cast<std::size_t>(n); }

    std::vector<Platform::Engine::Ref<Platform::Ui::Image>> _stars;
};

} // namespace Ui::Blueprints
