#include "ui/hud/updates/ShowUpdateStartupWindow.h"

#include "persistence/saves/upgrade/IUpdateVersionProvider.h"
#include "platform/engine/Application.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/updates/UpdateGameVersionInfo.h"

namespace Ui::Hud::Startup {

ShowUpdateStartupWindow::ShowUpdateStartupWindow(const ShowUpdateStartupWindowNeeds& needs,
                                                 const Platform::Engine::IApplication& application)
    : Keeps(needs), _running(application.Version()), _key(KeyPrefix + _running) {}

bool ShowUpdateStartupWindow::IsAvailable() {
    return _version.IsUpdate() && _news.Has(_running) && _statistics.GetEntry(_key).Count == 0;
}

void ShowUpdateStartupWindow::Show() {
    _statistics.IncrementValue(_key, 1.0);
    // Asked again here: the table is the content's, but the queue may show a member it collected
    // before, so a missing entry opens nothing.
    const UpdateGameVersionInfo::UpdateGameVersionInfoEntry* entry = _news.Get(_running);
    if (entry == nullptr) return;
    _opener.OpenWindow<UpdateGameVersionInfo::UpdateGameVersionInfoWindow>(*entry,
                                                                           Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace Ui::Hud::Startup
