#pragma once

#include "platform/ecs/Component.h"
#include "ui/inventory/dropboxes/keys/DropboxId.h"

#include <string>
#include <string_view>

namespace Ecs::Duderos {

// The hand-written members of Ecs.Duderos.DropboxIdComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct DropboxIdComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "DropboxId[" + Value.ToString() + "]"; }
};

} // namespace Ecs::Duderos
