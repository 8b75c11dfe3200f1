#pragma once

#include <cstdint>
#include <string>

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

// The member's name, which the screens build their icon and text keys from; a value no member has
// reads as its number.
inline std::string ToString(EDownloadStatus status) {
    switch (status) {
    case EDownloadStatus::None:
        return "None";
    case EDownloadStatus::InProgress:
        return "InProgress";
    case EDownloadStatus::Failed:
        return "Failed";
    case EDownloadStatus::Succeeded:
        return "Succeeded";
    case EDownloadStatus::NotInternetConnection:
        return "NotInternetConnection";
    case EDownloadStatus::NotEnoughSpace:
        return "NotEnoughSpace";
    }
    return std::to_string(static_cast<std::int32_t>(status));
}

} // namespace Ecs::RemoteContent
