#pragma once

#include "platform/engine/AsyncHandle.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/engine/SceneHost.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {

// What a scene address stands for: the installers its container runs (opaque here) and the
// objects it holds, created when the scene is activated.
struct SceneDescription {
    std::any installers;
    std::function<void(Scene&)> populate;
};

// The record of a loaded scene; its handle finds the scene in the host while it is loaded.
enum class ELoadSceneMode : std::uint8_t { Single, Additive };

struct LoadedScene {
    std::string name;
    std::int32_t sceneHandle = 0;
    bool activated = false;
    ELoadSceneMode mode = ELoadSceneMode::Additive;
};

enum class EAssetOperation : std::uint8_t {
    LoadScene,
    ActivateScene,
    UnloadScene,
    LoadAsset,
    Instantiate,
    LoadCatalog,
    GetDownloadSize,
    DownloadGroup,
    UnloadUnusedAssets,
};

// How one operation runs: the frames it takes and whether it fails, and with what message.
struct LoadPlan {
    int frames = 1;
    bool fail = false;
    std::string error;
};

// The addressable-asset system, headless: everything it serves was registered by address or key.
// Every operation completes over frames through a handle, advanced by Advance once a frame
// (the frame loop's frame begin); an operation of 0 frames is done when it is returned.
// Catalogue loads and downloads fail while the network is unreachable, downloads also when they
// exceed the free storage. A test fake scripts other delays and failures through Plan.
class AssetSystem {
public:
    explicit AssetSystem(SceneHost& host, const INetworkStatus* network = nullptr, const IDeviceInfo* device = nullptr);
    virtual ~AssetSystem() = default;
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;

    void RegisterScene(std::string address, SceneDescription description);
    bool HasScene(std::string_view address) const { return _scenes.find(address) != _scenes.end(); }
    void RegisterAsset(std::string key, std::any asset);
    void RegisterTemplate(std::string key, std::function<void(SceneObject&)> build);
    // A downloadable group of the content catalogue and its size; downloaded once, then on the device.
    void RegisterContentGroup(std::string label, std::int64_t bytes);
    bool IsGroupOnDevice(std::string_view label) const;
    // Forgets every downloaded group, as clearing the engine's download cache does: each must be
    // downloaded again. A group of no bytes ships with the game and stays.
    void ClearDownloadedGroups();
    // Frames an operation takes unless Plan says otherwise.
    void DefaultFrames(int frames) { _defaultFrames = frames < 0 ? 0 : frames; }
    // Frames a group download takes, as a slow connection would; 0 or less: the default frames.
    void DownloadFrames(int frames) { _downloadFrames = frames < 0 ? 0 : frames; }
    // The bytes a catalogue load reports to download.
    void ContentCatalogBytes(std::int64_t bytes) { _catalogBytes = bytes < 0 ? 0 : bytes; }

    // Loads a registered scene. Activated on load, the scene joins the host when the load is done
    // (in Single mode after every other scene was unloaded); otherwise ActivateAsync adds it.
    // Among operations finishing in the same frame, higher priorities finish first.
    AsyncHandle<LoadedScene> LoadSceneAsync(std::string_view address, ELoadSceneMode mode = ELoadSceneMode::Additive,
                                            bool activateOnLoad = true, int priority = 100);
    // Activates a scene loaded without activation; also updates that load's record.
    AsyncHandle<LoadedScene> ActivateAsync(const AsyncHandle<LoadedScene>& load);
    AsyncHandle<Unit> UnloadSceneAsync(const LoadedScene& scene);
    // false when the scene is not loaded.
    [[nodiscard]] bool UnloadSceneImmediate(const LoadedScene& scene);
    // Forgets loaded assets that no valid load handle refers to any more.
    AsyncHandle<Unit> UnloadUnusedAssets();
    std::size_t LoadedAssetCount() const;

    // Loads a registered asset, or an object template (answering its build) without building it.
    AsyncHandle<std::any> LoadAssetAsync(std::string_view key);
    // Builds a registered object template as a new root of the active scene, or under parent. The
    // template's placement is local to the parent, or, with worldPositionStays, where it lands in the world.
    AsyncHandle<Ref<SceneObject>> InstantiateAsync(std::string_view key, SceneObject* parent = nullptr,
                                                   bool worldPositionStays = false);

    AsyncHandle<std::string> LoadContentCatalogAsync(std::string_view address);
    // Bytes still to download for the group: 0 once it is on the device.
    AsyncHandle<std::int64_t> GetDownloadSizeAsync(std::string_view label);
    AsyncHandle<Unit> DownloadDependenciesAsync(std::string_view label);

    void Advance();
    std::size_t PendingCount() const { return _pending.size(); }
    SceneHost& Host() { return _host; }

protected:
    virtual LoadPlan Plan(EAssetOperation operation, std::string_view key);

private:
    struct Pending {
        std::shared_ptr<AsyncState> state;
        LoadPlan plan;
        int priority = 0;
        int elapsed = 0;
        std::function<void()> succeed; // makes the result; may throw to fail the operation
    };
    struct LoadedAsset {
        std::vector<std::weak_ptr<AsyncState>> handles;
        bool loaded = false;
    };
    struct ContentGroup {
        std::int64_t bytes = 0;
        bool onDevice = false;
    };

    template <typename T>
    AsyncHandle<T> Start(EAssetOperation operation, std::string_view key, int priority,
                         std::function<void(AsyncResultState<T>&)> succeed);
    template <typename T>
    static AsyncHandle<T> FailedAtOnce(std::string error);
    void Complete(Pending& pending);
    void ActivateScene(AsyncResultState<LoadedScene>& record, ELoadSceneMode mode);

    SceneHost& _host;
    const INetworkStatus* _network;
    const IDeviceInfo* _device;
    int _defaultFrames = 1;
    int _downloadFrames = 0;
    std::int64_t _catalogBytes = 0;
    std::map<std::string, SceneDescription, std::less<>> _scenes;
    std::map<std::string, std::any, std::less<>> _assets;
    std::map<std::string, std::function<void(SceneObject&)>, std::less<>> _templates;
    std::map<std::string, ContentGroup, std::less<>> _groups;
    std::map<std::string, LoadedAsset, std::less<>> _loaded;
    std::vector<Pending> _pending;
    std::vector<Pending> _finishing; // reused each frame
};

} // namespace Platform::Engine
