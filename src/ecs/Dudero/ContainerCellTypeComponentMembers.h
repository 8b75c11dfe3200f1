#pragma once

#include "persistence/saves/keys/EContainerCellType.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Duderos {

// The hand-written members of Ecs.Duderos.ContainerCellTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ContainerCellTypeComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return "ContainerCellType[" + ::Ui::Organizers::ToString(Type) + "]";
    }
    operator ::Ui::Organizers::EContainerCellType() const { return Type; }
};

} // namespace Ecs::Duderos
