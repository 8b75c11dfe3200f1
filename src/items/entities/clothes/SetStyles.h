#pragma once

#include "platform/di/Injection.h"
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

namespace Ui::Styles {
class StyleConfig;
}

namespace Ecs::Storekeeper {

// What StyleConfigSetStyles keeps.
struct StyleConfigSetStylesNeeds {
    const ::Ui::Styles::StyleConfig& _style;
};

// The style configuration's bonus-set styles, as the scenes that draw bonus sets bind them.
class StyleConfigSetStyles final : public ISetStyles, private Platform::Di::Keeps<StyleConfigSetStylesNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISetStyles>;
    using Keeps::Keeps;
    std::span<const SetStyle> SetStyles() const override;
};

} // namespace Ecs::Storekeeper
