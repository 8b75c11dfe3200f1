#pragma once

#include "items/storekeeper/BonusSetId.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"

#include <span>

namespace Ecs::Storekeeper {

// How the interface draws one bonus set.
struct SetStyle {
    ::Storekeeper::BonusSetId SetId;
    Platform::Color Color;
    Platform::Ui::SpriteRef Icon;
};

// The bonus-set styles of the style configuration, in its order. The configuration binds its list
// under this; a scene without one has no styles.
class ISetStyles {
public:
    virtual ~ISetStyles() = default;
    virtual std::span<const SetStyle> SetStyles() const = 0;
};

} // namespace Ecs::Storekeeper
