#pragma once

#include "ui/framework/styles/StyleRecords.h"

#include <span>

namespace Ecs::Storekeeper {

// How the interface draws one bonus set: the style configuration's own record.
using SetStyle = ::Ui::Styles::SetStyle;

// The bonus-set styles of the style configuration, in its order. The configuration binds its list
// under this; a scene without one has no styles.
class ISetStyles {
public:
    virtual ~ISetStyles() = default;
    virtual std::span<const SetStyle> SetStyles() const = 0;
};

} // namespace Ecs::Storekeeper
