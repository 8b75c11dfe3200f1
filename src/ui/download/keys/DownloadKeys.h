#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Ui::Download {

// What the content download and its screens agree on: how often progress is sampled, and the
// scenes that ship with the installation and never wait for the download.
struct DownloadKeys {
    static constexpr std::int32_t UpdateCountInSecond = 20;
    // Milliseconds between two progress samples; none when nothing is sampled.
    static constexpr std::int32_t PauseTime = UpdateCountInSecond == 0 ? 0 : 1000 / UpdateCountInSecond;
    static constexpr std::array<std::string_view, 3> LocalScenes{"Base", "Forest", "House"};

    static constexpr bool IsLocal(std::string_view scene) {
        for (std::string_view local : LocalScenes)
            if (local == scene) return true;
        return false;
    }
};

} // namespace Ui::Download
