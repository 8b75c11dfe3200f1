#pragma once

#include "core/ids/AStringId.h"

namespace Ecs::Shared {

// The id of a drop box.
struct DropboxId : Ecs::Keys::AStringId<DropboxId> {
    using AStringId::AStringId;

    // The empty id.
    static DropboxId None() { return DropboxId(); }
};

} // namespace Ecs::Shared
