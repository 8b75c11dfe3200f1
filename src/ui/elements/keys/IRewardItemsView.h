#pragma once

#include "platform/engine/SceneObject.h"

#include <span>

namespace Ui::Hud {
class IconCountableViewBehaviour;
}

namespace Dudero {

// A view that shows reward items in its row of item cells.
class IRewardItemsView {
public:
    virtual ~IRewardItemsView() = default;
    // The cells in their order; a view without cells gives none.
    virtual std::span<const Platform::Engine::Ref<Ui::Hud::IconCountableViewBehaviour>> Items() const = 0;
};

} // namespace Dudero
