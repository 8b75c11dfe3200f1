#pragma once

#include "persistence/saves/keys/EFpsSetting.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Shared {

// The hand-written members of Ecs.Shared.FpsSettingComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct FpsSettingComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "FpsSetting[" + ::Ecs::Shared::ToString(Value) + "]";
    }
};

} // namespace Ecs::Shared
