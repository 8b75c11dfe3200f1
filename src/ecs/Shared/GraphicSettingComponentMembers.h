#pragma once

#include "persistence/saves/keys/EGraphicSetting.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Shared {

// The hand-written members of Ecs.Shared.GraphicSettingComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct GraphicSettingComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "GraphicSetting[" + ::Ecs::Shared::ToString(Value) + "]";
    }
};

} // namespace Ecs::Shared
