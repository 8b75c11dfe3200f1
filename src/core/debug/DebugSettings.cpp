/*
 * Turns the settings JSON into a DebugSettings value. Load and Parse differ only in where the JSON
 * comes from; both end in FromJson, which reads the state's name and has StateNamed map it.
 */
#include "core/debug/DebugSettings.h"

#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Zelk::Debugging {

namespace DebugSettingsFile {

// The match is exact and case-sensitive; another spelling throws, with the file and the accepted
// names in the message.
EDebugType StateNamed(const std::string& name, std::string_view fileName) {
    if (name == "Disabled") return EDebugType::Disabled;
    if (name == "EnabledInDebugBuild") return EDebugType::EnabledInDebugBuild;
    if (name == "EnabledAlways") return EDebugType::EnabledAlways;
    throw Platform::DataException(std::string(fileName) + ", field \"_debugMenuState\": unknown state \"" + name +
                                  "\" (Disabled, EnabledInDebugBuild or EnabledAlways)");
}

DebugSettings FromJson(const nlohmann::json& json, std::string_view fileName) {
    ::Databases::Content::Fields fields(json, std::string(fileName));
    std::string state = "EnabledInDebugBuild";
    fields.Read("_debugMenuState", state);
    fields.Done();
    // The debug build flag keeps its default of false here, as the file does not set it.
    return DebugSettings(StateNamed(state, fileName));
}

} // namespace DebugSettingsFile

DebugSettings DebugSettings::Load(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return {};
    return DebugSettingsFile::FromJson(::Databases::Content::ReadFile(file), file.generic_string());
}

DebugSettings DebugSettings::Parse(std::string_view text, std::string_view fileName) {
    // With exceptions turned off the parser returns a discarded value, which the next line turns
    // into a DataException naming the file.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw Platform::DataException(std::string(fileName) + ": not JSON");
    return DebugSettingsFile::FromJson(json, fileName);
}

} // namespace Zelk::Debugging
