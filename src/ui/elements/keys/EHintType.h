#pragma once

// Least stand-in: the Dudero components need this type now; the hint widgets complete it.

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Duderos {

// Which kind of information panel a press and hold on an element asks for.
enum class EHintType : std::int32_t {
    ResourceInfo = 0,
    DropboxInfo = 1,
    DropboxItemInfo = 2,
    ItemInfo = 3,
};

inline std::string ToString(EHintType value) {
    static constexpr Ecs::Keys::EnumMember members[] = {
        {0, "ResourceInfo"}, {1, "DropboxInfo"}, {2, "DropboxItemInfo"}, {3, "ItemInfo"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Duderos
