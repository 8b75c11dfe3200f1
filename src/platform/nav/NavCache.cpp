#include "platform/nav/NavCache.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

namespace Platform::Nav {

namespace {

constexpr std::string_view Format = "varnholt.navcache";
constexpr int Version = 1;
constexpr std::size_t MaxVertices = 1u << 24;
constexpr std::size_t MaxFileBytes = 256u << 20;
// Coordinates beyond this are not a location.
constexpr double MaxCoordinate = 1.0e6;

using Json = nlohmann::json;

Platform::Result<float> ReadFloat(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number())
        return Platform::Fail(std::string("settings need the number \"") + key + "\"");
    const double number = it->get<double>();
    if (!std::isfinite(number) || std::fabs(number) > 1.0e6)
        return Platform::Fail(std::string("settings \"") + key + "\" is out of range");
    return static_cast<float>(number);
}

Platform::Result<std::int32_t> ReadInt(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer())
        return Platform::Fail(std::string("settings need the integer \"") + key + "\"");
    const std::int64_t number = it->get<std::int64_t>();
    if (number < 0 || number > std::numeric_limits<std::int32_t>::max())
        return Platform::Fail(std::string("settings \"") + key + "\" is out of range");
    return static_cast<std::int32_t>(number);
}

Platform::Result<std::size_t> ReadCount(const Json& object, const char* key, std::size_t limit) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_unsigned() || it->get<std::uint64_t>() > limit)
        return Platform::Fail(std::string("graph needs \"") + key + "\" of at most " + std::to_string(limit));
    return static_cast<std::size_t>(it->get<std::uint64_t>());
}

Platform::Result<NavCacheData::Graph> ReadGraph(const Json& node) {
    if (!node.is_object() || !node.contains("settings") || !node["settings"].is_object())
        return Platform::Fail("graph needs an object \"settings\"");
    const Json& s = node["settings"];
    NavCacheData::Graph graph;
    NavSettings& settings = graph.settings;
    const auto colliders = s.find("rasterizeColliders");
    if (colliders == s.end() || !colliders->is_boolean())
        return Platform::Fail("settings need the flag \"rasterizeColliders\"");
    settings.rasterizeColliders = colliders->get<bool>();
    // In this order, so the first missing field is the one named.
    static constexpr std::pair<const char*, float NavSettings::*> Floats[] = {
        {"agentRadius", &NavSettings::agentRadius}, {"agentHeight", &NavSettings::agentHeight},
        {"agentClimb", &NavSettings::agentClimb},   {"maxSlope", &NavSettings::maxSlope},
        {"cellSize", &NavSettings::cellSize},       {"cellHeight", &NavSettings::cellHeight},
    };
    static constexpr std::pair<const char*, std::int32_t NavSettings::*> Ints[] = {
        {"tileSize", &NavSettings::tileSize},
        {"maxTiles", &NavSettings::maxTiles},
        {"maxPolysPerTile", &NavSettings::maxPolysPerTile},
        {"maxSearchNodes", &NavSettings::maxSearchNodes},
    };
    for (const auto& [key, field] : Floats) {
        const auto value = ReadFloat(s, key);
        if (!value) return Platform::Fail(value.Error());
        settings.*field = *value;
    }
    for (const auto& [key, field] : Ints) {
        const auto value = ReadInt(s, key);
        if (!value) return Platform::Fail(value.Error());
        settings.*field = *value;
    }
    if (const std::string invalid = settings.Validate(); !invalid.empty())
        return Platform::Fail("settings: " + invalid);
    const auto vertexCount = ReadCount(node, "vertexCount", MaxVertices);
    if (!vertexCount) return Platform::Fail(vertexCount.Error());
    const auto triangleCount = ReadCount(node, "triangleCount", MaxVertices * 2);
    if (!triangleCount) return Platform::Fail(triangleCount.Error());
    const auto vertices = node.find("vertices");
    const auto triangles = node.find("triangles");
    if (vertices == node.end() || !vertices->is_array() || vertices->size() != *vertexCount * 3)
        return Platform::Fail("\"vertices\" must hold three numbers for each of the " + std::to_string(*vertexCount) +
                              " vertices");
    if (triangles == node.end() || !triangles->is_array() || triangles->size() != *triangleCount * 3)
        return Platform::Fail("\"triangles\" must hold three indices for each of the " +
                              std::to_string(*triangleCount) + " triangles");
    graph.mesh.vertices.reserve(*vertexCount * 3);
    for (const Json& value : *vertices) {
        if (!value.is_number() || !std::isfinite(value.get<double>()) || std::fabs(value.get<double>()) > MaxCoordinate)
            return Platform::Fail("a vertex coordinate is not a finite number within 1e6");
        graph.mesh.vertices.push_back(static_cast<float>(value.get<double>()));
    }
    graph.mesh.triangles.reserve(*triangleCount * 3);
    for (const Json& value : *triangles) {
        if (!value.is_number_unsigned() || value.get<std::uint64_t>() >= *vertexCount)
            return Platform::Fail("a triangle index names no vertex");
        graph.mesh.triangles.push_back(static_cast<std::int32_t>(value.get<std::uint64_t>()));
    }
    return graph;
}

} // namespace

Platform::Result<NavCacheData> ParseNavCache(std::string_view text) {
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return Platform::Fail("not a JSON object (cut short or damaged)");
    const auto format = root.find("format");
    const auto version = root.find("version");
    if (format == root.end() || !format->is_string() || format->get<std::string>() != Format)
        return Platform::Fail("not a navigation cache");
    if (version == root.end() || !version->is_number_integer() || version->get<std::int64_t>() != Version)
        return Platform::Fail("unknown cache version");
    const auto graphs = root.find("graphs");
    if (graphs == root.end() || !graphs->is_array() || graphs->empty() || graphs->size() > 32)
        return Platform::Fail("\"graphs\" must list 1 to 32 graphs");
    NavCacheData data;
    for (const Json& node : *graphs) {
        auto graph = ReadGraph(node);
        if (!graph) return Platform::Fail("graph " + std::to_string(data.graphs.size()) + ": " + graph.Error());
        data.graphs.push_back(std::move(graph).Value());
    }
    return data;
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

Platform::Result<NavCacheData> LoadNavCacheFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Platform::Fail("cannot open \"" + path + "\"");
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<std::uint64_t>(size) > MaxFileBytes)
        return Platform::Fail("\"" + path + "\" is not a readable cache of at most 256 MiB");
    file.seekg(0, std::ios::beg);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!file.read(text.data(), size)) return Platform::Fail("cannot read \"" + path + "\"");
    auto data = ParseNavCache(text);
    if (!data) return Platform::Fail("\"" + path + "\": " + data.Error());
    return data;
}

} // namespace Platform::Nav
