/*
 * Plays a pretend download by writing size, progress and status through the pre-downloading
 * controller. StartDownload launches the Play coroutine, which advances step by step, waits while
 * the internet is away and leaves through EndDownloading.
 */
#include "startup/remotecontent/TestDownloadingController.h"

#include "startup/remotecontent/IPreDownloadingController.h"
#include "startup/scenes/TaskAwaiter.h"
#include "ui/download/keys/DownloadKeys.h"

namespace Ecs::RemoteContent::Tests {

using Extensions::AsyncAwaitExtensions;

TestDownloadingController::~TestDownloadingController() {
    // Cancelling comes first, so that the scheduler then has the cancelled waits to destroy. Play
    // uses this object's members and must not resume after it is gone.
    _lifetime.Cancel();
    _scheduler.DestroyCancelled();
}

Platform::Tasks::Task<> TestDownloadingController::StartDownload() {
    Platform::Tasks::Task<> play = Play();
    if (!play.IsDone()) play.Own(_lifetime.Token());
    return play;
}

Platform::Tasks::Task<> TestDownloadingController::Play() {
    IsPlaying = true;
    const Platform::Engine::AsyncHandleBase none;
    float progress = 0.0f;
    bool finished = false;
    if (!_network.IsReachable()) co_await AsyncAwaitExtensions::WaitInternetConnection(none, _scheduler, _network);
    while (true) {
        if (finished || !IsPlaying) {
            _controller.EndDownloading();
            co_return;
        }
        _controller.StartDownload(Size);
        bool done = false;
        while (!done && IsPlaying) {
            _controller.UpdateProgress(progress);
            co_await _scheduler.WaitMilliseconds(Ui::Download::DownloadKeys::PauseTime);
            if (!_network.IsReachable()) done = true;
            // The progress lives outside the loop, so after an outage the download goes on from
            // where it stood. From 0 to 1 takes about 5000 steps of 0.0002.
            progress += Step;
            if (progress >= 1.0f) done = true;
        }
        if (!_network.IsReachable()) co_await AsyncAwaitExtensions::WaitInternetConnection(none, _scheduler, _network);
        finished = progress >= 1.0f;
    }
}

} // namespace Ecs::RemoteContent::Tests
