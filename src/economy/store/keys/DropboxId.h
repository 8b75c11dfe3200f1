#pragma once

#include "core/ids/AId.h"

namespace Ecs::Shared {

// The id of a drop box.
struct DropboxId : Gaming::AId<DropboxId, std::string> {
    using AId::AId;

    // The empty id.
    static DropboxId None() { return DropboxId(); }
};

} // namespace Ecs::Shared
