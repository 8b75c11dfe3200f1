#pragma once

#include "core/ids/AStringId.h"

namespace Zelk::Scenes {

// A scene's address.
struct SceneId : Ecs::Keys::AStringId<SceneId> {
    using AStringId::AStringId;

    // The empty id.
    static SceneId None() { return SceneId(); }
};

} // namespace Zelk::Scenes
