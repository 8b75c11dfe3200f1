/*
 * Runs every asynchronous request through one path: a public method checks its key, then Start
 * wraps the work in a closure and queues it with a plan. Advance counts frames, gathers what is
 * due and has Complete run the closures, where a thrown exception becomes a failed handle. The
 * real work therefore happens at completion, so closures copy the names they need and check again
 * whatever may have changed since the request. Registered scenes, assets, templates and groups are
 * not removed, which lets closures look them up again without a check.
 */
#include "platform/engine/AssetSystem.h"

#include "platform/engine/WorldPose.h"

#include <algorithm>
#include <exception>

namespace Platform::Engine {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

} // namespace

// The host, network and device are kept by address and not owned, so they must outlive this
// object. A null network or device skips the checks that would ask it.
AssetSystem::AssetSystem(SceneHost& host, const INetworkStatus* network, const IDeviceInfo* device)
    : _host(host), _network(network), _device(device) {}

void AssetSystem::RegisterScene(std::string address, SceneDescription description) {
    if (address.empty()) throw Exception("[AssetSystem] A scene address can't be empty");
    if (!_scenes.emplace(std::move(address), std::move(description)).second) {
        // The address was moved into the emplace call, so the message can't quote it.
        throw Exception("[AssetSystem] Scene address registered twice");
    }
}

void AssetSystem::RegisterAsset(std::string key, std::any asset) {
    // The key is copied, not moved, so that it can still be quoted when the insertion is refused.
    if (!_assets.emplace(key, std::move(asset)).second)
        throw Exception("[AssetSystem] Asset " + Quoted(key) + " registered twice");
}

void AssetSystem::RegisterTemplate(std::string key, std::function<void(SceneObject&)> build) {
    if (!_templates.emplace(key, std::move(build)).second) {
        throw Exception("[AssetSystem] Template " + Quoted(key) + " registered twice");
    }
}

void AssetSystem::RegisterContentGroup(std::string label, std::int64_t bytes) {
    if (bytes < 0) throw Exception("[AssetSystem] Content group " + Quoted(label) + " has a negative size");
    // Registering a label again replaces its size and its on-device state, instead of throwing as
    // the other registrations do. A group of 0 bytes is on the device from the start.
    _groups.insert_or_assign(std::move(label), ContentGroup{bytes, bytes == 0});
}

bool AssetSystem::IsGroupOnDevice(std::string_view label) const {
    // An unknown label answers false, the same as a group not yet downloaded.
    auto it = _groups.find(label);
    return it != _groups.end() && it->second.onDevice;
}

void AssetSystem::ClearDownloadedGroups() {
    for (auto& [label, group] : _groups) group.onDevice = group.bytes == 0;
}

LoadPlan AssetSystem::Plan(EAssetOperation operation, std::string_view /*key*/) {
    LoadPlan plan;
    // With default frames 1 and download frames 30, a group download takes 30 frames and every
    // other operation 1. With download frames 0, downloads take 1 as well.
    plan.frames = operation == EAssetOperation::DownloadGroup && _downloadFrames > 0 ? _downloadFrames : _defaultFrames;
    return plan;
}

// For requests refused before they start: the handle is returned already done, Plan is not asked
// and nothing joins the pending list.
template <typename T>
AsyncHandle<T> AssetSystem::FailedAtOnce(std::string error) {
    auto state = std::make_shared<AsyncResultState<T>>();
    state->done = true;
    state->status = EAsyncStatus::Failed;
    state->percentComplete = 1.0f;
    state->error = std::move(error);
    return AsyncHandle<T>(std::move(state));
}

// Creates the result state shared by the returned handle and the pending entry. The entry sees it
// as a plain AsyncState, and the typed part survives inside the closure, so operations of
// different result types fit in one list.
template <typename T>
AsyncHandle<T> AssetSystem::Start(EAssetOperation operation, std::string_view key, int priority,
                                  std::function<void(AsyncResultState<T>&)> succeed) {
    auto state = std::make_shared<AsyncResultState<T>>();
    Pending pending;
    pending.state = state;
    pending.plan = Plan(operation, key);
    if (pending.plan.frames < 0) pending.plan.frames = 0;
    // A plan that fails without a message gets one here, so the handle's error is not left empty.
    if (pending.plan.fail && pending.plan.error.empty()) {
        pending.plan.error = "Operation on " + Quoted(key) + " failed";
    }
    pending.priority = priority;
    // A plain pointer is enough for the closure, because the same Pending holds the shared pointer
    // that keeps the state alive.
    AsyncResultState<T>* raw = state.get();
    pending.succeed = [raw, succeed = std::move(succeed)] { succeed(*raw); };
    // A zero-frame operation runs its closure here, before the caller has its handle, so code
    // following Start must cope with a finished state. It also means that queued operations have
    // at least 1 frame, so Advance can divide by the frame count.
    if (pending.plan.frames == 0) {
        Complete(pending);
    } else {
        _pending.push_back(std::move(pending));
    }
    return AsyncHandle<T>(std::move(state));
}

// Ends an operation. A planned failure doesn't run the closure, so it has none of the closure's
// effects. Otherwise the closure's exception text becomes the error.
void AssetSystem::Complete(Pending& pending) {
    AsyncState& state = *pending.state;
    if (pending.plan.fail) {
        state.status = EAsyncStatus::Failed;
        state.error = pending.plan.error;
    } else {
        try {
            pending.succeed();
            state.status = EAsyncStatus::Succeeded;
        } catch (const std::exception& error) {
            state.status = EAsyncStatus::Failed;
            state.error = error.what();
        }
    }
    state.percentComplete = 1.0f;
    // Set last, once the status, error and progress are final; a failed operation also reports
    // full progress.
    state.done = true;
}

void AssetSystem::Advance() {
    _finishing.clear();
    // Only operations that existed when the frame began advance; completions may start new ones.
    const std::size_t count = _pending.size();
    // Index where the next unfinished operation goes. Survivors slide down over finished and
    // released ones in their original order: of five entries with the second finished, the last
    // three move to places 1 to 3, kept ends at 4 and the erase below drops the fifth slot.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Pending& pending = _pending[i];
        // Neither kept nor finished, so the closure of a released operation is not run.
        if (pending.state->released) continue; // dropped by its owner
        ++pending.elapsed;
        // An operation of 4 frames reports 0.25, 0.5 and 0.75, then completes on its fourth
        // Advance.
        const float fraction = static_cast<float>(pending.elapsed) / static_cast<float>(pending.plan.frames);
        if (pending.elapsed >= pending.plan.frames) {
            // Set aside instead of completed here: a closure may start operations, and growing
            // _pending would invalidate the reference held by this loop.
            _finishing.push_back(std::move(pending));
            continue;
        }
        pending.state->percentComplete = fraction;
        DownloadStatus& download = pending.state->download;
        // Estimated from the frames passed, not from real transfers: 1000 bytes at 1 of 4 frames
        // show 250.
        download.downloadedBytes = static_cast<std::int64_t>(static_cast<double>(download.totalBytes) * fraction);
        if (kept != i) _pending[kept] = std::move(pending);
        ++kept;
    }
    // Keep what started during this frame's completions in the next call, not this one.
    _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(kept),
                   _pending.begin() + static_cast<std::ptrdiff_t>(count));
    // Stable, so equal priorities finish in the order they were started: A 100, B 0, C 100 run as
    // A, C, B. Unloading unused assets has priority 0, so it follows the loads of priority 100
    // that finish in the same frame.
    std::stable_sort(_finishing.begin(), _finishing.end(),
                     [](const Pending& a, const Pending& b) { return a.priority > b.priority; });
    for (Pending& pending : _finishing) Complete(pending);
    // Destroys the closures with the handles and references they captured, but keeps the vector's
    // capacity for the next frame.
    _finishing.clear();
}

// Adds the scene named by the record to the host and writes its handle back. LoadSceneAsync passes
// its own state as the record, ActivateAsync that of the earlier load.
void AssetSystem::ActivateScene(AsyncResultState<LoadedScene>& record, ELoadSceneMode mode) {
    // The name passed HasScene when the load was requested, so the entry exists.
    auto it = _scenes.find(record.result.name);
    if (mode == ELoadSceneMode::Single) {
        const auto scenes = _host.Scenes();
        const std::vector<Scene*> loaded(scenes.begin(), scenes.end()); // unloading changes the list
        for (Scene* scene : loaded) _host.UnloadSceneImmediate(*scene);
    }
    Scene& scene = _host.AddScene(record.result.name, it->second.installers);
    // Filled in before populate runs, so the record already points to the scene while its objects
    // are created; the catch block resets both fields.
    record.result.sceneHandle = scene.Handle();
    record.result.activated = true;
    // Just added, so it is loaded and can't be refused.
    if (mode == ELoadSceneMode::Single) (void)_host.SetActiveScene(scene);
    if (it->second.populate) {
        try {
            it->second.populate(scene);
        } catch (...) {
            _host.UnloadSceneImmediate(scene); // a half-built scene is not left behind
            record.result.sceneHandle = 0;
            record.result.activated = false;
            // Passed on so that Complete marks the operation as failed. Scenes unloaded above for
            // Single mode are not brought back.
            throw;
        }
    }
}

AsyncHandle<LoadedScene> AssetSystem::LoadSceneAsync(std::string_view address, ELoadSceneMode mode, bool activateOnLoad,
                                                     int priority) {
    if (!HasScene(address)) return FailedAtOnce<LoadedScene>("Unknown scene address " + Quoted(address));
    // The address is a view whose text may be gone when the closure runs frames later.
    std::string name(address);
    return Start<LoadedScene>(EAssetOperation::LoadScene, address, priority,
                              [this, name, mode, activateOnLoad](AsyncResultState<LoadedScene>& state) {
                                  // Without activation the record holds just the name and mode,
                                  // with handle 0; ActivateAsync later needs both to add the
                                  // scene.
                                  state.result.name = name;
                                  state.result.mode = mode;
                                  if (activateOnLoad) ActivateScene(state, mode);
                              });
}

AsyncHandle<LoadedScene> AssetSystem::ActivateAsync(const AsyncHandle<LoadedScene>& load) {
    const LoadedScene& loaded = load.Result();
    if (loaded.activated) return FailedAtOnce<LoadedScene>("Scene " + Quoted(loaded.name) + " is already activated");
    // The activation writes the load's own record, so both handles see the scene once it is active.
    return Start<LoadedScene>(EAssetOperation::ActivateScene, loaded.name, 100,
                              [this, load](AsyncResultState<LoadedScene>& state) {
                                  AsyncResultState<LoadedScene>& record = load.Mutable();
                                  // Checked again because two activations of one load can be
                                  // queued before either finishes; the first adds the scene and
                                  // the second fails here.
                                  if (record.result.activated) throw Exception("Scene is already activated");
                                  // Uses the mode chosen at load time, so a Single load unloads
                                  // the other scenes now, not when its load finished.
                                  ActivateScene(record, record.result.mode);
                                  state.result = record.result;
                              });
}

AsyncHandle<Unit> AssetSystem::UnloadSceneAsync(const LoadedScene& loaded) {
    // Refuses a scene that is already gone; the closure looks it up once more, as it can be
    // unloaded while this operation waits.
    if (_host.FindSceneByHandle(loaded.sceneHandle) == nullptr) {
        return FailedAtOnce<Unit>("Scene " + Quoted(loaded.name) + " is not loaded");
    }
    // Copied out because the caller's record may not live until completion. Unloading doesn't
    // change that record: its handle and activated flag stay as they were.
    const std::int32_t handle = loaded.sceneHandle;
    const std::string name = loaded.name;
    return Start<Unit>(EAssetOperation::UnloadScene, name, 100, [this, handle, name](AsyncResultState<Unit>&) {
        Scene* scene = _host.FindSceneByHandle(handle);
        if (scene == nullptr) throw Exception("Scene " + Quoted(name) + " is not loaded");
        _host.UnloadSceneImmediate(*scene);
    });
}

// Works at once, without a plan, a handle or a wait for Advance.
bool AssetSystem::UnloadSceneImmediate(const LoadedScene& loaded) {
    Scene* scene = _host.FindSceneByHandle(loaded.sceneHandle);
    if (scene == nullptr) return false;
    _host.UnloadSceneImmediate(*scene);
    return true;
}

AsyncHandle<Unit> AssetSystem::UnloadUnusedAssets() {
    return Start<Unit>(EAssetOperation::UnloadUnusedAssets, {}, 0, [this](AsyncResultState<Unit>&) {
        for (auto it = _loaded.begin(); it != _loaded.end();) {
            // A load handle stops counting once its state is gone, it was released or its load
            // failed. A load still pending under a live handle keeps its entry.
            std::erase_if(it->second.handles, [](const std::weak_ptr<AsyncState>& handle) {
                auto state = handle.lock();
                return !state || state->released || state->status == EAsyncStatus::Failed;
            });
            // Drops the loaded mark but not the registration, so the key can be loaded again.
            it = it->second.handles.empty() ? _loaded.erase(it) : std::next(it);
        }
    });
}

std::size_t AssetSystem::LoadedAssetCount() const {
    // Entries are made when a load is requested, so the map's size would also count loads that are
    // pending or failed.
    return static_cast<std::size_t>(
        std::count_if(_loaded.begin(), _loaded.end(), [](const auto& entry) { return entry.second.loaded; }));
}

AsyncHandle<std::any> AssetSystem::LoadAssetAsync(std::string_view key) {
    // An object template is an asset too: loading it readies it for later instantiations without
    // building an object, and answers its build.
    const bool asset = _assets.find(key) != _assets.end();
    if (!asset && _templates.find(key) == _templates.end()) {
        return FailedAtOnce<std::any>("Unknown asset key " + Quoted(key));
    }
    std::string name(key);
    auto handle =
        Start<std::any>(EAssetOperation::LoadAsset, key, 100, [this, name, asset](AsyncResultState<std::any>& state) {
            if (asset) {
                state.result = _assets.find(name)->second;
            } else {
                // For a template the std::any holds a std::function<void(SceneObject&)>, the type
                // a caller must cast to.
                state.result = _templates.find(name)->second;
            }
            // Reached on success alone; a failed load leaves the entry unmarked until unused
            // assets are unloaded.
            _loaded[name].loaded = true;
        });
    // Each handle keeps the asset in memory until it is released and unused assets are unloaded.
    _loaded[name].handles.push_back(handle.WeakState());
    return handle;
}

AsyncHandle<Ref<SceneObject>> AssetSystem::InstantiateAsync(std::string_view key, SceneObject* parent,
                                                            bool worldPositionStays) {
    if (_templates.find(key) == _templates.end()) {
        return FailedAtOnce<Ref<SceneObject>>("Unknown template key " + Quoted(key));
    }
    std::string name(key);
    // A reference instead of the pointer, because the parent may be destroyed before the operation
    // completes. The hasParent flag tells that case from a request without a parent, which would
    // otherwise build the object as a root.
    Ref<SceneObject> parentRef = parent != nullptr ? parent->GetRef() : Ref<SceneObject>{};
    const bool hasParent = parent != nullptr;
    return Start<Ref<SceneObject>>(
        EAssetOperation::Instantiate, key, 100,
        [this, name, parentRef, hasParent, worldPositionStays](AsyncResultState<Ref<SceneObject>>& state) {
            SceneObject* under = parentRef.Get();
            if (hasParent && under == nullptr) throw Exception("The parent of " + Quoted(name) + " was destroyed");
            // The object exists before its build runs, so a failing build has to destroy it below.
            SceneObject& object = under != nullptr ? under->CreateChild(name) : _host.CreateObject(name);
            try {
                _templates.find(name)->second(object);
                // Matters just under a parent, as a root's local placement is its world one. With
                // an unrotated, unscaled parent at x = 10 and a template at x = 3, the object ends
                // at world x 3 with the flag and 13 without.
                if (worldPositionStays && under != nullptr) {
                    // The template's own placement is read as a world one.
                    PlaceInWorld(object, {object.LocalPosition(), object.LocalRotation(), object.LocalScale()});
                }
            } catch (...) {
                object.Destroy();
                throw;
            }
            state.result = object.GetRef();
        });
}

AsyncHandle<std::string> AssetSystem::LoadContentCatalogAsync(std::string_view address) {
    std::string name(address);
    // Fixed at the request, so a later ContentCatalogBytes call doesn't alter a load under way.
    const std::int64_t total = _catalogBytes;
    auto handle = Start<std::string>(
        EAssetOperation::LoadCatalog, address, 100, [this, name, total](AsyncResultState<std::string>& state) {
            // Network and storage are asked at completion, so a load started online fails if the
            // network is gone in the frame it finishes.
            if (_network != nullptr && !_network->IsReachable()) {
                throw Exception("Unable to load the content catalogue " + Quoted(name) + ": no network");
            }
            // The shift turns bytes into whole units of 1,048,576, rounding down: 3,145,728 bytes
            // give 3, refused with 2 free and accepted with 3.
            if (_device != nullptr && (total >> 20) > _device->FreeStorageMegabytes()) {
                throw Exception("Unable to load the content catalogue " + Quoted(name) + ": not enough free storage");
            }
            state.result = name;
            state.download.downloadedBytes = total;
        });
    if (AsyncState* state = handle.State(); state != nullptr) {
        // The state exists only after Start, so the total is set here; Advance derives the
        // downloaded bytes of the following frames from it.
        state->download.totalBytes = total;
        if (state->done && state->status == EAsyncStatus::Succeeded) state->download.downloadedBytes = total;
    }
    return handle;
}

AsyncHandle<std::int64_t> AssetSystem::GetDownloadSizeAsync(std::string_view label) {
    if (_groups.find(label) == _groups.end())
        return FailedAtOnce<std::int64_t>("Unknown content group " + Quoted(label));
    std::string name(label);
    return Start<std::int64_t>(EAssetOperation::GetDownloadSize, label, 100,
                               [this, name](AsyncResultState<std::int64_t>& state) {
                                   const ContentGroup& group = _groups.find(name)->second;
                                   // Read at completion, so a download that finishes while this
                                   // request waits makes the answer 0.
                                   state.result = group.onDevice ? 0 : group.bytes;
                               });
}

AsyncHandle<Unit> AssetSystem::DownloadDependenciesAsync(std::string_view label) {
    auto group = _groups.find(label);
    if (group == _groups.end()) return FailedAtOnce<Unit>("Unknown content group " + Quoted(label));
    std::string name(label);
    // A group already on the device has nothing left to fetch, yet the request still goes through
    // Start and its checks like any other.
    const std::int64_t total = group->second.onDevice ? 0 : group->second.bytes;
    auto handle =
        Start<Unit>(EAssetOperation::DownloadGroup, label, 100, [this, name, total](AsyncResultState<Unit>& state) {
            if (_network != nullptr && !_network->IsReachable()) {
                throw Exception("Unable to download " + Quoted(name) + ": no network");
            }
            if (_device != nullptr && (total >> 20) > _device->FreeStorageMegabytes()) {
                throw Exception("Unable to download " + Quoted(name) + ": not enough free storage");
            }
            // Set on success alone, so a failed or released download leaves the group to be
            // fetched again in full.
            _groups.find(name)->second.onDevice = true;
            state.download.downloadedBytes = total;
        });
    if (AsyncState* state = handle.State(); state != nullptr) {
        // A zero-frame download that failed keeps its total with 0 bytes downloaded.
        state->download.totalBytes = total;
        if (state->done && state->status == EAsyncStatus::Succeeded) state->download.downloadedBytes = total;
    }
    return handle;
}

} // namespace Platform::Engine
