#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"

namespace Ecs::RemoteContent {
class IPreDownloadingController;
}

namespace Ecs::RemoteContent::Tests {

// What TestDownloadingController keeps besides the controller.
struct TestDownloadingControllerNeeds {
    Platform::Tasks::MainThreadScheduler& _scheduler;
    const Platform::Engine::INetworkStatus& _network;
};

// A download of 100 MB played on the download entity for the cheat panel, without the asset
// system: 0.0002 of progress every 50 ms while the internet is reachable.
class TestDownloadingController final : private Platform::Di::Keeps<TestDownloadingControllerNeeds> {
public:
    static constexpr float Size = 100.0f;
    static constexpr float Step = 0.0002f;

    TestDownloadingController(const TestDownloadingControllerNeeds& needs, IPreDownloadingController& controller)
        : Keeps(needs), _controller(controller) {}
    ~TestDownloadingController();
    TestDownloadingController(const TestDownloadingController&) = delete;
    TestDownloadingController& operator=(const TestDownloadingController&) = delete;

    // Clearing it stops the download at its next step.
    bool IsPlaying = false;

    // Runs until the progress reaches 1 or IsPlaying is cleared; ends with the controller.
    Platform::Tasks::Task<> StartDownload();

private:
    Platform::Tasks::Task<> Play();

    IPreDownloadingController& _controller;
    Platform::Tasks::CancellationSource _lifetime; // last
};

} // namespace Ecs::RemoteContent::Tests
