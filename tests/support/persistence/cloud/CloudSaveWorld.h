/*
 * Joins the cloud save services to a local HTTP server and an in-memory store, so a test can
 * script answers, start a task and drive frames until it ends. The facade works through the load
 * and save services, which are given the HTTP client, the settings and the scheduler. Each loop
 * update also runs the scheduler, so work queued there moves on only while frames are run.
 */
#pragma once

// The cloud save over a loopback service: the game's HTTP client, the main-thread scheduler run by
// the frame loop, the services, the facade over a store in memory, and a data folder of its own.

#include "persistence/cloud/ServerLoadService.h"
#include "persistence/cloud/ServerSaveLoadFacade.h"
#include "persistence/cloud/ServerSaveService.h"
#include "persistence/cloud/ServerSaveSettings.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/http/HttpClient.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "support/engine/HeadlessEngine.h"
#include "support/engine/TempFolder.h"
#include "support/http/LoopbackServer.h"
#include "support/persistence/MemoryDataService.h"

#include <chrono>
#include <string>
#include <thread>

namespace Support::Persistence {

inline Support::Http::ScriptedAnswer LoopbackAnswer(std::string body, int status = 200) {
    Support::Http::ScriptedAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

struct CloudSaveWorld {
    CloudSaveWorld()
        : application(Platform::Engine::ApplicationSettings{"1.2.3", false, folder.Path(), 30}),
          http(engine.loop, engine.network, Platform::Http::HttpSettings{}), scheduler(engine.time) {
        // The callback keeps this pointer, so the world must not be copied or moved to another
        // address while its loop can still run.
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
        settings._prodAndroid = {server.Url("/save"), server.Url("/data"), server.Url("/download")};
        settings.SaveToServerTimeout = 1;
        settings.LoadFromServerTimeout = 1;
    }

    // Frames until the task is done, for at most the wall-clock limit.
    template <typename T>
    void Run(const Platform::Tasks::Task<T>& task, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        // A steady clock keeps changes of the system time from stretching or cutting the wait.
        // Reaching the limit raises no error: Run simply returns with the task unfinished.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!task.IsDone() && std::chrono::steady_clock::now() < end) {
            engine.loop.RunFrame();
            // Without the pause the loop would spin at full speed and leave less time to the
            // thread that answers the request.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    template <typename T>
    T Await(Platform::Tasks::Task<T> task) {
        Run(task);
        return task.Result();
    }

    // Changes only the reachability the engine reports; the loopback server keeps running.
    void Offline() { engine.network.Set(Platform::Engine::ENetworkReachability::None); }

    // Members are built in this order whatever the initialiser list says, and destroyed in
    // reverse. Folder and engine must stay above application, http and scheduler, and those above
    // the services and the facade that are built from them.
    Support::Engine::TempFolder folder;
    Support::Http::LoopbackServer server;
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Application application;
    Platform::Http::HttpClient http;
    Platform::Tasks::MainThreadScheduler scheduler;
    Zelk::ServerSave::ServerSaveSettings settings;
    Support::Persistence::MemoryDataService data;
    Zelk::ServerSave::ServerSaveService saveService{http, settings, scheduler};
    Zelk::ServerSave::ServerLoadService loadService{http, settings, scheduler};
    Zelk::ServerSave::ServerSaveLoadFacade facade{data, loadService, saveService, engine.network, application};
};

} // namespace Support::Persistence
