#pragma once

// The content-download screen as the map opens it, and the scenes that ship with the installation.
// For now a window under its name only: its panels come with the download screens.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"

#include <array>
#include <string_view>

namespace Map::Ui {

struct DownloadKeys {
    // Scenes that need no download.
    static constexpr std::array<std::string_view, 3> LocalScenes{"Base", "Forest", "House"};

    static constexpr bool IsLocal(std::string_view scene) {
        for (std::string_view local : LocalScenes)
            if (local == scene) return true;
        return false;
    }
};

class DownloadWindow final : public Tarvesk::Windows::StandInWindow<> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;

    DownloadWindow() : Tarvesk::Windows::StandInWindow<>("Download") {}
};

} // namespace Map::Ui
