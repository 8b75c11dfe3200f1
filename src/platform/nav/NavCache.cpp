#include "platform/nav/NavCache.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace Platform::Nav {

namespace {

constexpr std::string_view Format = "varnholt.navcache";
constexpr int Version = 1;
constexpr std::size_t MaxVertices = 1u << 24;
constexpr std::size_t MaxFileBytes = 256u << 20;
// Coordinates beyond this are not a location.
constexpr double MaxCoordinate = 1.0e6;

using Json = nlohmann::json;

bool ReadFloat(const Json& object, const char* key, float& value, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) {
        error = std::string("settings need the number \"") + key + "\"";
        return false;
    }
    const double number = it->get<double>();
    if (!std::isfinite(number) || std::fabs(number) > 1.0e6) {
        error = std::string("settings \"") + key + "\" is out of range";
        return false;
    }
    value = static_cast<float>(number);
    return true;
}

bool ReadInt(const Json& object, const char* key, std::int32_t& value, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) {
        error = std::string("settings need the integer \"") + key + "\"";
        return false;
    }
    const std::int64_t number = it->get<std::int64_t>();
    if (number < 0 || number > std::numeric_limits<std::int32_t>::max()) {
        error = std::string("settings \"") + key + "\" is out of range";
        return false;
    }
    value = static_cast<std::int32_t>(number);
    return true;
}

bool ReadCount(const Json& object, const char* key, std::size_t limit, std::size_t& count, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_unsigned() || it->get<std::uint64_t>() > limit) {
        error = std::string("graph needs \"") + key + "\" of at most " + std::to_string(limit);
        return false;
    }
    count = static_cast<std::size_t>(it->get<std::uint64_t>());
    return true;
}

bool ReadGraph(const Json& node, NavCacheData::Graph& graph, std::string& error) {
    if (!node.is_object() || !node.contains("settings") || !node["settings"].is_object()) {
        error = "graph needs an object \"settings\"";
        return false;
    }
    const Json& s = node["settings"];
    NavSettings& settings = graph.settings;
    const auto colliders = s.find("rasterizeColliders");
    if (colliders == s.end() || !colliders->is_boolean()) {
        error = "settings need the flag \"rasterizeColliders\"";
        return false;
    }
    settings.rasterizeColliders = colliders->get<bool>();
    if (!ReadFloat(s, "agentRadius", settings.agentRadius, error) ||
        !ReadFloat(s, "agentHeight", settings.agentHeight, error) ||
        !ReadFloat(s, "agentClimb", settings.agentClimb, error) ||
        !ReadFloat(s, "maxSlope", settings.maxSlope, error) || !ReadFloat(s, "cellSize", settings.cellSize, error) ||
        !ReadFloat(s, "cellHeight", settings.cellHeight, error) || !ReadInt(s, "tileSize", settings.tileSize, error) ||
        !ReadInt(s, "maxTiles", settings.maxTiles, error) ||
        !ReadInt(s, "maxPolysPerTile", settings.maxPolysPerTile, error) ||
        !ReadInt(s, "maxSearchNodes", settings.maxSearchNodes, error)) {
        return false;
    }
    if (const std::string invalid = settings.Validate(); !invalid.empty()) {
        error = "settings: " + invalid;
        return false;
    }
    std::size_t vertexCount = 0;
    std::size_t triangleCount = 0;
    if (!ReadCount(node, "vertexCount", MaxVertices, vertexCount, error) ||
        !ReadCount(node, "triangleCount", MaxVertices * 2, triangleCount, error)) {
        return false;
    }
    const auto vertices = node.find("vertices");
    const auto triangles = node.find("triangles");
    if (vertices == node.end() || !vertices->is_array() || vertices->size() != vertexCount * 3) {
        error = "\"vertices\" must hold three numbers for each of the " + std::to_string(vertexCount) + " vertices";
        return false;
    }
    if (triangles == node.end() || !triangles->is_array() || triangles->size() != triangleCount * 3) {
        error = "\"triangles\" must hold three indices for each of the " + std::to_string(triangleCount) + " triangles";
        return false;
    }
    graph.mesh.vertices.reserve(vertexCount * 3);
    for (const Json& value : *vertices) {
        if (!value.is_number() || !std::isfinite(value.get<double>()) ||
            std::fabs(value.get<double>()) > MaxCoordinate) {
            error = "a vertex coordinate is not a finite number within 1e6";
            return false;
        }
        graph.mesh.vertices.push_back(static_cast<float>(value.get<double>()));
    }
    graph.mesh.triangles.reserve(triangleCount * 3);
    for (const Json& value : *triangles) {
        if (!value.is_number_unsigned() || value.get<std::uint64_t>() >= vertexCount) {
            error = "a triangle index names no vertex";
            return false;
        }
        graph.mesh.triangles.push_back(static_cast<std::int32_t>(value.get<std::uint64_t>()));
    }
    return true;
}

} // namespace

bool ParseNavCache(std::string_view text, NavCacheData& out, std::string& error) {
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object (cut short or damaged)";
        return false;
    }
    const auto format = root.find("format");
    const auto version = root.find("version");
    if (format == root.end() || !format->is_string() || format->get<std::string>() != Format) {
        error = "not a navigation cache";
        return false;
    }
    if (version == root.end() || !version->is_number_integer() || version->get<std::int64_t>() != Version) {
        error = "unknown cache version";
        return false;
    }
    const auto graphs = root.find("graphs");
    if (graphs == root.end() || !graphs->is_array() || graphs->empty() || graphs->size() > 32) {
        error = "\"graphs\" must list 1 to 32 graphs";
        return false;
    }
    NavCacheData data;
    for (const Json& node : *graphs) {
        NavCacheData::Graph graph;
        if (!ReadGraph(node, graph, error)) {
            error = "graph " + std::to_string(data.graphs.size()) + ": " + error;
            return false;
        }
        data.graphs.push_back(std::move(graph));
    }
    out = std::move(data);
    return true;
}

std::string WriteNavCache(const NavCacheData& data) {
    Json graphs = Json::array();
    for (const NavCacheData::Graph& graph : data.graphs) {
        const NavSettings& s = graph.settings;
        Json settings = {{"agentRadius", s.agentRadius},
                         {"agentHeight", s.agentHeight},
                         {"agentClimb", s.agentClimb},
                         {"maxSlope", s.maxSlope},
                         {"cellSize", s.cellSize},
                         {"cellHeight", s.cellHeight},
                         {"tileSize", s.tileSize},
                         {"maxTiles", s.maxTiles},
                         {"maxPolysPerTile", s.maxPolysPerTile},
                         {"maxSearchNodes", s.maxSearchNodes},
                         {"rasterizeColliders", s.rasterizeColliders}};
        graphs.push_back({{"settings", std::move(settings)},
                          {"vertexCount", graph.mesh.vertices.size() / 3},
                          {"vertices", graph.mesh.vertices},
                          {"triangleCount", graph.mesh.triangles.size() / 3},
                          {"triangles", graph.mesh.triangles}});
    }
    const Json root = {{"format", Format}, {"version", Version}, {"graphs", std::move(graphs)}};
    return root.dump();
}

bool LoadNavCacheFile(const std::string& path, NavCacheData& out, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open \"" + path + "\"";
        return false;
    }
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<std::uint64_t>(size) > MaxFileBytes) {
        error = "\"" + path + "\" is not a readable cache of at most 256 MiB";
        return false;
    }
    file.seekg(0, std::ios::beg);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!file.read(text.data(), size)) {
        error = "cannot read \"" + path + "\"";
        return false;
    }
    if (!ParseNavCache(text, out, error)) {
        error = "\"" + path + "\": " + error;
        return false;
    }
    return true;
}

} // namespace Platform::Nav
