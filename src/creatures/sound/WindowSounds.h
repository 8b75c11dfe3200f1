#pragma once

#include "creatures/sound/SoundDatabaseAsset.h"
#include "platform/di/Injection.h"
#include "services/databases/ADatabase.h"

#include <string>

namespace Ecs::Sound {

using IWindowSounds = ::Databases::IDatabase<std::string, const WindowSoundsTypes::Entry*>;

// What WindowSounds keeps.
struct WindowSoundsNeeds {
    const SoundDatabaseAsset& _asset;
};

// The window sound table by window name, filled from the sound asset's rows in their order.
class WindowSounds final : public ::Databases::ADatabase<std::string, const WindowSoundsTypes::Entry*>,
                           private Platform::Di::Keeps<WindowSoundsNeeds> {
public:
    using Entry = WindowSoundsTypes::Entry;
    using Data = WindowSoundsTypes::Data;
    using Injection = Platform::Di::Interfaces<IWindowSounds>;

    // Two rows of one window stop the construction.
    explicit WindowSounds(const WindowSoundsNeeds& needs) : ADatabase("Ecs.Sound.WindowSounds"), Keeps(needs) {
        for (const Entry& entry : _asset.WindowSounds.All) Add(entry.Window, &entry);
    }
};

} // namespace Ecs::Sound
