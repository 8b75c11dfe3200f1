#pragma once

#include "core/ids/AId.h"

namespace Zelk::Scenes {

// A scene's address.
struct SceneId : Gaming::AId<SceneId, std::string> {
    using AId::AId;

    // The empty id.
    static SceneId None() { return SceneId(); }
};

} // namespace Zelk::Scenes
