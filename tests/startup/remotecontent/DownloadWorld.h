#pragma once

// The content download over the headless engine: a project's Shared context, the asset system
// with a device whose free storage tests set, the scheduler and an analytics recorder.

#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "services/analytics/AnalyticsController.h"
#include "startup/remotecontent/IPreDownloadingController.h"
#include "startup/remotecontent/PreDownloadingController.h"
#include "support/engine/FakeAssetSystem.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <cstdint>
#include <string>
#include <vector>

class SharedEntity;

namespace Support::RemoteContent {

// Every write of the download entity as text, forwarded to the real controller.
class RecordingController final : public Ecs::RemoteContent::IPreDownloadingController {
public:
    explicit RecordingController(Ecs::RemoteContent::IPreDownloadingController& inner) : _inner(inner) {}

    void StartDownload(float total) override;
    void UpdateProgress(float progress) override;
    void SetStatus(Ecs::RemoteContent::EDownloadStatus status) override;
    void EndDownloading() override;

    std::vector<std::string> calls;
    // The headless clock's milliseconds at each progress write.
    std::vector<std::int64_t> progressTimes;
    const Platform::Engine::ITime* time = nullptr;

private:
    Ecs::RemoteContent::IPreDownloadingController& _inner;
};

struct DownloadWorld {
    // 10 ms frames: a 50 ms pause is five of them.
    static constexpr double FrameSeconds = 0.01;

    DownloadWorld();
    ~DownloadWorld();

    void Frames(int count);
    SharedEntity& Entity();
    // "<status> on|off" at each write of the entity's status, with its Downloading flag then.
    std::vector<std::string>& StatusWrites() { return _writes; }
    std::string State();
    std::vector<std::string>& Events() { return provider.calls; }

    Platform::Engine::EngineTime time;
    Platform::Engine::HeadlessFrameClock clock{FrameSeconds};
    Platform::Engine::Application application{Platform::Engine::ApplicationSettings{"1.4.2", false, {}, 30}};
    Platform::Engine::FrameLoop loop{time, clock, application};
    Platform::Engine::NetworkStatus network;
    Platform::Engine::DeviceInfo device{{}};
    Platform::Engine::SceneHost host;
    Support::Engine::FakeAssetSystem assets{host, &network, &device};
    Platform::Tasks::MainThreadScheduler scheduler{time};
    ::Contexts contexts;
    ::Shared::SharedContextProvider shared{contexts.shared()};
    Support::Analytics::RecordingAnalyticsProvider provider;
    Zelk::Analytics::AnalyticsController analytics{provider, time};
    Ecs::RemoteContent::PreDownloadingController inner{shared};
    RecordingController controller{inner};

private:
    std::vector<std::string> _writes;
    std::uint64_t _replaced = 0;
    std::uint64_t _added = 0;
    std::uint64_t _removed = 0;
};

} // namespace Support::RemoteContent
