#pragma once

// Least form of the cloud save's helpers: only the flag that says the running save came from the
// cloud, which the cloud save sets when it replaces the local file. The cloud save completes it.

#include "platform/engine/Preferences.h"

namespace Zelk::ServerSave {

struct ServerSaveUtils {
    // 1 for true, 0 for false; an absent entry reads as false.
    static constexpr const char* IsRestoredKey = "ServerSave.IsRestored";

    static bool IsRestoredSave(const Platform::Engine::IPreferences& preferences) {
        return preferences.GetInt(IsRestoredKey, 0) == 1;
    }
};

} // namespace Zelk::ServerSave
