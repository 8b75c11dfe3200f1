/*
 * Reads the map's zoom settings from JSON and turns a zoom height into a fraction. Load reads the
 * file and hands it to Parse, so both apply the same checks.
 */
#include "world/map/camera/MapConfig.h"

#include "platform/math/Mathf.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Ecs::Maps {

namespace Content = ::Databases::Content;

namespace {

IntRange ReadRange(Content::Fields& root, const char* name) {
    const nlohmann::json* object = root.Object(name);
    // The next statement dereferences object, so this counts on Refuse not returning.
    if (object == nullptr) root.Refuse(name, "missing");
    Content::Fields fields(*object, root.Where(), root.Path(name));
    IntRange range;
    fields.Required("Min", range.Min);
    fields.Required("Max", range.Max);
    fields.Done();
    // Equal bounds are accepted; ZoomFraction handles such a range.
    if (range.Min > range.Max) {
        root.Refuse(name, "Min " + std::to_string(range.Min) + " is above Max " + std::to_string(range.Max));
    }
    return range;
}

} // namespace

float MapConfig::ZoomFraction(float height) const {
    const float min = static_cast<float>(Zoom.Min);
    const float max = static_cast<float>(Zoom.Max);
    // An empty range would divide by zero below.
    if (min == max) return 0.0f;
    // For 20..60 a height of 30 gives 10 / 40 = 0.25, and 70 gives 1.25, which is held to 1.
    return Platform::Mathf::Clamp01((height - min) / (max - min));
}

std::shared_ptr<MapConfig> MapConfig::Parse(const nlohmann::json& document, const std::string& fileName) {
    Content::Fields root(document, fileName);
    auto config = std::make_shared<MapConfig>();
    config->Zoom = ReadRange(root, "Zoom");
    root.Required("ZoomSpeed", config->ZoomSpeed);
    // Comparisons do not catch NaN reliably, so the speed is tested for being finite.
    if (!std::isfinite(config->ZoomSpeed)) root.Refuse("ZoomSpeed", "not a finite number");
    config->IconSpace = ReadRange(root, "IconSpace");
    config->IconWidth = ReadRange(root, "IconWidth");
    root.Done();
    return config;
}

std::shared_ptr<MapConfig> MapConfig::Load(const std::filesystem::path& file) {
    return Parse(Content::ReadFile(file), file.generic_string());
}

} // namespace Ecs::Maps
