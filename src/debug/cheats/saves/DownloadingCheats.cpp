#include "debug/cheats/saves/DownloadingCheats.h"

#include "debug/cheats/CheatDrawers.h"
#include "startup/remotecontent/IPreDownloadBundleSystem.h"
#include "startup/remotecontent/TestDownloadingController.h"

#include <utility>

namespace Ui::Cheats {

DownloadingCheats::~DownloadingCheats() { *_alive = false; }

void DownloadingCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("Downloading", "UiIcons.DownloadInProgress", false);
    drawer.BeginHorizontalGroup("DownloadingUpdate");
    drawer.BuildButton([this] { StartDownload(); }).SetLabel("Start\nDownload").SetFontSize(28).Apply();
    drawer.BuildButton([this] { RealDownload(); }).SetLabel("Real\nDownload").SetFontSize(28).Apply();
    drawer.BuildButton([this] { StopDownload(); }).SetLabel("Stop\nDownload").SetFontSize(28).Apply();
    drawer.EndGroup();
    drawer.EndFolder();
}

void DownloadingCheats::StartDownload() {
    if (_isDownloading) return;
    _isDownloading = true;
    _running = Run(*this, _alive, ++_starts);
}

Platform::Tasks::Task<> DownloadingCheats::Run(DownloadingCheats& self, std::shared_ptr<bool> alive,
                                               std::uint64_t start) {
    co_await self._test.StartDownload();
    if (*alive && self._starts == start) self._isDownloading = false;
}

void DownloadingCheats::RealDownload() { _preDownload.StartLoad(); }

void DownloadingCheats::StopDownload() {
    _test.IsPlaying = false;
    _isDownloading = false;
}

} // namespace Ui::Cheats
