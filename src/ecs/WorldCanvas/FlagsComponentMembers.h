#pragma once

#include "platform/ecs/Component.h"
#include "ui/hud/keys/WorldCanvas/EAliasVisibleFlag.h"
#include "ui/hud/keys/WorldCanvas/EHealthBarFlag.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Ecs::WorldCanvas {

// The hand-written members of Ecs.WorldCanvas.FlagsComponent.
// A bit past the end of the array (or of no array) reads as clear.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct FlagsComponentMembers : Fields {
    using Fields::Values;

    bool IsSet(int flag) const {
        return Values && flag >= 0 && static_cast<std::size_t>(flag) < Values->size() &&
               (*Values)[static_cast<std::size_t>(flag)];
    }
    bool IsSet(EHealthBarFlag flag) const { return IsSet(static_cast<int>(flag)); }
    bool IsSet(EAliasVisibleFlag flag) const { return IsSet(static_cast<int>(flag)); }
};

} // namespace Ecs::WorldCanvas
