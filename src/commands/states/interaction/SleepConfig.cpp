/*
 * Reads the bed's numbers from JSON into a shared SleepConfig, refusing a bad value under its
 * field's name; Load only reads the file and hands it to Parse.
 */
#include "commands/states/interaction/SleepConfig.h"

#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Stations {

namespace Content = ::Databases::Content;

namespace {

// The finite test is needed beside the sign test, because NaN < 0.0f is false and would slip
// through. 0 passes, -0.5 is refused.
void ReadAmount(Content::Fields& root, const char* name, float& value) {
    root.Required(name, value);
    if (!std::isfinite(value) || value < 0.0f) root.Refuse(name, "not a finite number of 0 or more");
}

} // namespace

std::shared_ptr<SleepConfig> SleepConfig::Parse(const nlohmann::json& document, const std::string& fileName) {
    Content::Fields root(document, fileName);
    auto config = std::make_shared<SleepConfig>();
    // Delay goes through two checks: a 0 passes ReadAmount and is refused by the stricter one that
    // follows.
    ReadAmount(root, "Delay", config->Delay);
    // The bed's popup counts the sleep down: a sleep of no time leaves it no time to show.
    if (const Platform::Result<> lasts = Content::Positive<float>()(config->Delay); !lasts)
        root.Refuse("Delay", lasts.Error());
    ReadAmount(root, "Health", config->Health);
    ReadAmount(root, "Stamina", config->Stamina);
    ReadAmount(root, "Psyche", config->Psyche);
    ReadAmount(root, "Immunity", config->Immunity);
    root.Done();
    return config;
}

std::shared_ptr<SleepConfig> SleepConfig::Load(const std::filesystem::path& file) {
    return Parse(Content::ReadFile(file), file.generic_string());
}

} // namespace Stations
