#pragma once

#include "ecs/Dudero/DuderoTexts.h"
#include "platform/ecs/Component.h"
#include "ui/framework/popups/keys/EPopupBlock.h"

#include <string>
#include <string_view>

namespace Ecs::Duderos {

// The hand-written members of Ecs.Duderos.PopupBlockTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct PopupBlockTypeComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return "PopupBlockType[" + ::Ecs::Duderos::Texts::PopupBlockText(Type) + "]";
    }
};

} // namespace Ecs::Duderos
