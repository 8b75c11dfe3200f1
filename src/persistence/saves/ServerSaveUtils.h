#pragma once

// The cloud save's small helpers: its three preference flags, the internet check, the save file's
// path and the byte comparison of two saves.

#include "platform/engine/DeviceStatus.h"
#include "platform/engine/Preferences.h"

#include <filesystem>
#include <string_view>

namespace Platform::Engine {
class IApplication;
}

namespace Zelk::ServerSave {

struct ServerSaveUtils {
    // 1 for true, 0 for false; an absent entry reads as false.
    // Set once a cloud check has answered for the signed-in account: from then on game saves upload.
    static constexpr std::string_view HasLoadedKey = "ServerSave.HasLoaded";
    // Set when the running save came from the cloud, which the cloud save sets when it replaces the
    // local file.
    static constexpr std::string_view IsRestoredKey = "ServerSave.IsRestored";
    // Set when a cloud save has replaced the local file: the restored save still needs its
    // after-restore steps, which the next project start runs once.
    static constexpr std::string_view IsLoadedKey = "ServerSave.IsLoaded";

    static bool IsInternetAvailable(const Platform::Engine::INetworkStatus& network) { return network.IsReachable(); }

    // The save file as the data service writes it, in the persistent data folder.
    static std::filesystem::path SavePath(const Platform::Engine::IApplication& application);

    // Same length and the same byte at every index.
    static bool Compare(std::string_view a, std::string_view b) { return a == b; }

    static void SetLoadedServerSave(Platform::Engine::IPreferences& preferences, bool value) {
        preferences.SetInt(HasLoadedKey, value ? 1 : 0);
    }
    static bool HasLoadedServerSave(const Platform::Engine::IPreferences& preferences) {
        return preferences.GetInt(HasLoadedKey, 0) == 1;
    }
    static void SetRestoredSave(Platform::Engine::IPreferences& preferences, bool value) {
        preferences.SetInt(IsRestoredKey, value ? 1 : 0);
    }
    static bool IsRestoredSave(const Platform::Engine::IPreferences& preferences) {
        return preferences.GetInt(IsRestoredKey, 0) == 1;
    }
    static void SetServerSaveLoaded(Platform::Engine::IPreferences& preferences, bool value) {
        preferences.SetInt(IsLoadedKey, value ? 1 : 0);
    }
    static bool IsServerSaveLoaded(const Platform::Engine::IPreferences& preferences) {
        return preferences.GetInt(IsLoadedKey, 0) == 1;
    }
};

} // namespace Zelk::ServerSave
