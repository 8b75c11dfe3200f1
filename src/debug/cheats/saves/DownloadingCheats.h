#pragma once

// A simulated content download and the real one, from the panel.

#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Ecs::RemoteContent {
class IPreDownloadBundleSystem;
}
namespace Ecs::RemoteContent::Tests {
class TestDownloadingController;
}

namespace Ui::Cheats {

// What DownloadingCheats keeps.
struct DownloadingCheatsNeeds {
    Ecs::RemoteContent::Tests::TestDownloadingController& _test;
    Ecs::RemoteContent::IPreDownloadBundleSystem& _preDownload;
};

// A second start while a simulation runs is ignored; a stop lets a new one start at once while
// the old one winds down at its next step.
class DownloadingCheats final : public ICheat, private Platform::Di::Keeps<DownloadingCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;
    ~DownloadingCheats() override;

    static constexpr std::string_view Name = "Ui.Cheats.DownloadingCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    void StartDownload();
    void RealDownload();
    void StopDownload();
    bool IsDownloading() const { return _isDownloading; }

private:
    // The simulation, awaited; alive tells it whether the cheat is still there when it ends, and
    // only the latest start's run clears the flag: one stopped and outrun by a new start does not.
    static Platform::Tasks::Task<> Run(DownloadingCheats& self, std::shared_ptr<bool> alive, std::uint64_t start);

    bool _isDownloading = false;
    std::uint64_t _starts = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Platform::Tasks::Task<> _running;
};

} // namespace Ui::Cheats
