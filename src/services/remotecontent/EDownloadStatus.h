#pragma once

#include <cstdint>

namespace Ecs::RemoteContent {

// The outcome of the latest step of a content download.
enum class EDownloadStatus : std::int32_t {
    None = 0,
    InProgress = 1,
    Failed = 2,
    Succeeded = 3,
    NotInternetConnection = 4,
    NotEnoughSpace = 5,
};

} // namespace Ecs::RemoteContent
