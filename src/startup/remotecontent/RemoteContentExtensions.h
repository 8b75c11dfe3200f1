#pragma once

#include "platform/engine/AssetReference.h"

#include <string_view>

namespace Ecs::RemoteContent::Extensions {

struct RemoteContentExtensions {
    // Whether the reference's asset id, read as a GUID, is the all-zero one. A text that is no
    // GUID (an unset reference) counts as empty too.
    static bool GuidIsEmpty(const Platform::Engine::AssetReference& reference);
    static bool GuidNotIsEmpty(const Platform::Engine::AssetReference& reference) { return !GuidIsEmpty(reference); }

    // The GUID's 32 hex digits read from the forms "N", "D", "B" and "P"; false for any other text.
    static bool TryReadGuid(std::string_view text, bool& allZero);
};

} // namespace Ecs::RemoteContent::Extensions
