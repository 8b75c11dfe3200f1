#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

// Whether the developer aids show: the overlay and the cheats buttons of the panels.

namespace Zelk::Debugging {

enum class EDebugType : std::int32_t { Disabled = 0, EnabledInDebugBuild = 1, EnabledAlways = 2 };

class DebugSettings {
public:
    static constexpr const char* FileName = "debug_settings.json";

    DebugSettings() = default;
    explicit DebugSettings(EDebugType state, bool debugBuild = false)
        : _debugMenuState(state), _debugBuild(debugBuild) {}

    // A missing file leaves the class's own state; a damaged one is a data error naming it.
    static DebugSettings Load(const std::filesystem::path& file);
    static DebugSettings Parse(std::string_view text, std::string_view fileName);

    EDebugType DebugMenuState() const { return _debugMenuState; }
    // The build the game runs as, told by whoever knows it (the application); a release build until then.
    void DebugBuild(bool value) { _debugBuild = value; }

    bool IsEnabled() const { return IsEnabled(_debugBuild); }
    bool IsEnabled(bool isDebugBuild) const {
        return _debugMenuState == EDebugType::EnabledAlways ||
               (_debugMenuState == EDebugType::EnabledInDebugBuild && isDebugBuild);
    }

private:
    EDebugType _debugMenuState = EDebugType::EnabledInDebugBuild;
    bool _debugBuild = false;
};

} // namespace Zelk::Debugging
