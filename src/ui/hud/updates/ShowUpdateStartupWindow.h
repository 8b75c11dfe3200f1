#pragma once

// The start-up queue's member that shows an update's news once, on the first start of the new
// version that has news.

#include "platform/di/Injection.h"
#include "ui/hud/startup/StartupQueue.h"

#include <cstdint>
#include <string>

namespace Ecs::Upgrade {
class IUpdateVersionProvider;
}

namespace Platform::Engine {
class IApplication;
}

namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::UpdateGameVersionInfo {
class UpdateGameVersionInfoDatabase;
}

namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Hud::Startup {

// What ShowUpdateStartupWindow keeps.
struct ShowUpdateStartupWindowNeeds {
    const Ecs::Upgrade::IUpdateVersionProvider& _version;
    const UpdateGameVersionInfo::UpdateGameVersionInfoDatabase& _news;
    Zelk::Statistics::IStatistics& _statistics;
    Tarvesk::Windows::IWindowOpener& _opener;
};

class ShowUpdateStartupWindow final : public IStartupWindow, private Platform::Di::Keeps<ShowUpdateStartupWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStartupWindow>;

    static constexpr const char* KeyPrefix = "ShowUpdateInfo.";

    ShowUpdateStartupWindow(const ShowUpdateStartupWindowNeeds& needs,
                            const Platform::Engine::IApplication& application);

    // After an update, when the running version has news not shown yet.
    bool IsAvailable() override;
    bool IsOnlyFirst() const override { return false; }
    std::int32_t Order() const override { return 1000; }
    // Counts the news as shown, then opens it.
    void Show() override;

    const std::string& Key() const { return _key; }

private:
    std::string _running;
    std::string _key;
};

} // namespace Ui::Hud::Startup
