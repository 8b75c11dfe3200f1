#pragma once

#include "ecs/Dudero/DuderoTexts.h"
#include "platform/ecs/Component.h"
#include "ui/elements/keys/EUiType.h"

#include <string>
#include <string_view>

namespace Ecs::Duderos {

// The hand-written members of Ecs.Duderos.UiTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct UiTypeComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "[" + ::Ecs::Duderos::Texts::UiTypeText(Value) + "]";
    }
    operator ::Ecs::Duderos::EUiType() const { return Value; }
};

} // namespace Ecs::Duderos
