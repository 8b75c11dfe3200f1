/*
 * Turns the JSON text of a navigation cache into checked graphs of settings and mesh, and writes
 * such graphs back as JSON. LoadNavCacheFile reads the text under a size limit, then ParseNavCache
 * checks the header and takes each graph through ReadGraph, DropDegenerate and CheckBuildWork.
 * That order matters, as the later steps index the mesh without checking it again. The first
 * failure ends the whole load, and its message gains the graph's number and the path on its way
 * up. WriteNavCache uses the same keys as the reading side, so the two must change together.
 */
#include "platform/nav/NavCache.h"

#include "platform/core/JsonReader.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Platform::Nav {

namespace {

constexpr std::string_view Format = "varnholt.navcache";
// ParseNavCache accepts exactly this number, so raising it makes every cache written before
// unreadable.
constexpr int Version = 1;
// 16,777,216 vertices. Each index below that fits the std::int32_t the mesh stores, and three
// times the count stays far from overflowing.
constexpr std::size_t MaxVertices = 1u << 24;
// 268,435,456 bytes, the 256 MiB that the message in ReadNavCacheText names; change both together.
constexpr std::size_t MaxFileBytes = 256u << 20;
// Coordinates beyond this are not a location.
constexpr double MaxCoordinate = 1.0e6;

using Json = nlohmann::json;

Platform::Result<float> ReadFloat(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number())
        return Platform::Fail(std::string("settings need the number \"") + key + "\"");
    // The range is tested on the double, before the narrowing to float.
    const double number = it->get<double>();
    if (!std::isfinite(number) || std::fabs(number) > 1.0e6)
        return Platform::Fail(std::string("settings \"") + key + "\" is out of range");
    return static_cast<float>(number);
}

Platform::Result<std::int32_t> ReadInt(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer())
        return Platform::Fail(std::string("settings need the integer \"") + key + "\"");
    // An unsigned value too large for std::int64_t turns negative here, so the test for less than
    // zero refuses it as well.
    const std::int64_t number = it->get<std::int64_t>();
    if (number < 0 || number > std::numeric_limits<std::int32_t>::max())
        return Platform::Fail(std::string("settings \"") + key + "\" is out of range");
    return static_cast<std::int32_t>(number);
}

// A negative or fractional number is not unsigned and is refused with the same message as a
// missing key or a count above limit.
Platform::Result<std::size_t> ReadCount(const Json& object, const char* key, std::size_t limit) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_unsigned() || it->get<std::uint64_t>() > limit)
        return Platform::Fail(std::string("graph needs \"") + key + "\" of at most " + std::to_string(limit));
    return static_cast<std::size_t>(it->get<std::uint64_t>());
}

Platform::Result<NavCacheData::Graph> ReadGraph(const Json& node) {
    // operator[] on a const object must not be used with a missing key, so contains comes first.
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
    // field points to a member of NavSettings, so settings.*field fills whichever one the row
    // names. Another setting of these types takes a row in its table and an entry in
    // WriteNavCache.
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
    // Runs once all the fields are in, and before CheckBuildWork divides by the tile size they
    // give.
    if (const Platform::Result<> valid = settings.Validate(); !valid)
        return Platform::Fail("settings: " + valid.Error());
    const auto vertexCount = ReadCount(node, "vertexCount", MaxVertices);
    if (!vertexCount) return Platform::Fail(vertexCount.Error());
    const auto triangleCount = ReadCount(node, "triangleCount", MaxVertices * 2);
    if (!triangleCount) return Platform::Fail(triangleCount.Error());
    const auto vertices = node.find("vertices");
    const auto triangles = node.find("triangles");
    // The stated count must agree with the array: 4 vertices need exactly 12 numbers. This also
    // means the loops below read whole triples.
    if (vertices == node.end() || !vertices->is_array() || vertices->size() != *vertexCount * 3)
        return Platform::Fail("\"vertices\" must hold three numbers for each of the " + std::to_string(*vertexCount) +
                              " vertices");
    if (triangles == node.end() || !triangles->is_array() || triangles->size() != *triangleCount * 3)
        return Platform::Fail("\"triangles\" must hold three indices for each of the " +
                              std::to_string(*triangleCount) + " triangles");
    graph.mesh.vertices.reserve(*vertexCount * 3);
    for (const Json& value : *vertices) {
        // The type is tested first because get<double> throws on a value such as a string.
        if (!value.is_number() || !std::isfinite(value.get<double>()) || std::fabs(value.get<double>()) > MaxCoordinate)
            return Platform::Fail("a vertex coordinate is not a finite number within 1e6");
        graph.mesh.vertices.push_back(static_cast<float>(value.get<double>()));
    }
    graph.mesh.triangles.reserve(*triangleCount * 3);
    for (const Json& value : *triangles) {
        // Each index must lie below vertexCount, which lets VertexAt go without a bounds check. A
        // graph with no vertices can therefore hold no triangles, though an empty one passes this
        // function.
        if (!value.is_number_unsigned() || value.get<std::uint64_t>() >= *vertexCount)
            return Platform::Fail("a triangle index names no vertex");
        graph.mesh.triangles.push_back(static_cast<std::int32_t>(value.get<std::uint64_t>()));
    }
    return graph;
}

// Vertices lie flat as x, y, z, so index 2 reads elements 6, 7 and 8. The index must already have
// been checked, as ReadGraph does.
Vector3 VertexAt(const SourceMesh& mesh, std::int32_t index) {
    const auto at = static_cast<std::size_t>(index) * 3;
    return {mesh.vertices[at], mesh.vertices[at + 1], mesh.vertices[at + 2]};
}

// Corners repeated or in a line: nothing to walk on, and Recast makes nothing of them.
bool IsDegenerate(const SourceMesh& mesh, std::size_t triangle) {
    const std::int32_t a = mesh.triangles[triangle * 3];
    const std::int32_t b = mesh.triangles[triangle * 3 + 1];
    const std::int32_t c = mesh.triangles[triangle * 3 + 2];
    // Settles repeated indices without arithmetic. Different indices at the same place are caught
    // by the area test below.
    if (a == b || b == c || a == c) return true;
    const Vector3 pa = VertexAt(mesh, a);
    const Vector3 ab = VertexAt(mesh, b) - pa;
    const Vector3 ac = VertexAt(mesh, c) - pa;
    // The cross product of two sides, whose length is twice the triangle's area. The products are
    // taken in double because those of large coordinates need more digits than a float holds.
    const double x = static_cast<double>(ab.y) * ac.z - static_cast<double>(ab.z) * ac.y;
    const double y = static_cast<double>(ab.z) * ac.x - static_cast<double>(ab.x) * ac.z;
    const double z = static_cast<double>(ab.x) * ac.y - static_cast<double>(ab.y) * ac.x;
    // twiceArea divided by sides is the sine of the angle at the first corner, so the test asks
    // whether that sine exceeds one in a million. Written as a negated "greater than", it also
    // counts a side of length zero as degenerate, where both values are 0.
    const double twiceArea = std::sqrt(x * x + y * y + z * z);
    const double sides = std::sqrt(static_cast<double>(ab.x) * ab.x + static_cast<double>(ab.y) * ab.y +
                                   static_cast<double>(ab.z) * ab.z) *
                         std::sqrt(static_cast<double>(ac.x) * ac.x + static_cast<double>(ac.y) * ac.y +
                                   static_cast<double>(ac.z) * ac.z);
    // Relative to its sides, so the test does not depend on the mesh's scale.
    return !(twiceArea > 1.0e-6 * sides);
}

// Counts the vertices whose place an earlier one already has: places A, B, A, A give 2. It only
// counts; the vertices stay in the mesh, so triangle indices remain valid.
std::size_t RepeatedVertices(const SourceMesh& mesh) {
    std::unordered_set<std::string> places;
    places.reserve(mesh.vertices.size() / 3);
    std::size_t repeated = 0;
    for (std::size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        char key[3 * sizeof(float)];
        // The twelve bytes of the three floats are the key, so only coordinates with equal bits
        // match, not ones that are merely close.
        std::memcpy(key, &mesh.vertices[i], sizeof key);
        // The length is passed along because the bytes may include zeros, which would end a plain
        // C string early. second is false when the key was already there.
        if (!places.emplace(key, sizeof key).second) ++repeated;
    }
    return repeated;
}

// Drops the degenerate triangles, saying how many went and how many vertices repeat another's place.
void DropDegenerate(SourceMesh& mesh, std::size_t graphIndex) {
    const std::size_t count = mesh.triangles.size() / 3;
    std::size_t kept = 0;
    for (std::size_t t = 0; t < count; ++t) {
        if (IsDegenerate(mesh, t)) continue;
        // Moves the kept triangles down in place. If triangle 1 of 4 is dropped, 2 goes to slot 1
        // and 3 to slot 2, and the resize leaves 9 indices. kept never passes t, so no triangle is
        // overwritten before it has been read.
        if (kept != t)
            std::copy_n(mesh.triangles.begin() + static_cast<std::ptrdiff_t>(t * 3), 3,
                        mesh.triangles.begin() + static_cast<std::ptrdiff_t>(kept * 3));
        ++kept;
    }
    mesh.triangles.resize(kept * 3);
    const std::size_t dropped = count - kept;
    const std::size_t repeated = RepeatedVertices(mesh);
    // A mesh with nothing to report logs nothing.
    if (dropped == 0 && repeated == 0) return;
    std::string text = "[NavCache] Graph " + std::to_string(graphIndex) + ":";
    if (dropped > 0)
        text += " dropped " + std::to_string(dropped) + " degenerate triangles (corners repeated or in a line)";
    if (dropped > 0 && repeated > 0) text += ";";
    if (repeated > 0) text += " " + std::to_string(repeated) + " vertices repeat the place of an earlier one";
    LogSink::Instance().Write(ELogLevel::Warning, text);
}

// The build rasterizes every triangle into each tile it touches, so what a graph may hold bounds
// the work: a tile takes at most maxPolysPerTile triangles, and all of them at most maxTiles tiles.
Platform::Result<> CheckBuildWork(const SourceMesh& mesh, const NavSettings& settings) {
    const double tile = settings.TileWorldSize();
    // The border is given in cells, so it is multiplied by the cell size to get the same unit as
    // the vertices.
    const double border = static_cast<double>(settings.BorderCells()) * settings.cellSize;
    const auto maxTiles = static_cast<std::uint64_t>(settings.maxTiles);
    const auto maxPerTile = static_cast<std::uint32_t>(settings.maxPolysPerTile);
    // Triangles per tile, keyed by tile position; only tiles that some triangle reaches get an
    // entry.
    std::unordered_map<std::uint64_t, std::uint32_t> perTile;
    for (std::size_t t = 0; t < mesh.triangles.size() / 3; ++t) {
        // The triangle's box on the ground, x in slot 0 and z in slot 1. Height plays no part in
        // which tile it falls into.
        double low[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
        double high[2] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
        for (int corner = 0; corner < 3; ++corner) {
            const Vector3 p = VertexAt(mesh, mesh.triangles[t * 3 + static_cast<std::size_t>(corner)]);
            low[0] = std::min(low[0], static_cast<double>(p.x));
            low[1] = std::min(low[1], static_cast<double>(p.z));
            high[0] = std::max(high[0], static_cast<double>(p.x));
            high[1] = std::max(high[1], static_cast<double>(p.z));
        }
        // The border widens the box, because a triangle near an edge counts for the neighbouring
        // tile too. With tiles of 10 and a border of 0.5, x from 9.8 to 12 covers tiles 0 to 1.
        // floor is needed below zero: -0.3 / 10 belongs to tile -1, while a bare cast would give
        // 0.
        const auto x0 = static_cast<std::int64_t>(std::floor((low[0] - border) / tile));
        const auto z0 = static_cast<std::int64_t>(std::floor((low[1] - border) / tile));
        const auto x1 = static_cast<std::int64_t>(std::floor((high[0] + border) / tile));
        const auto z1 = static_cast<std::int64_t>(std::floor((high[1] + border) / tile));
        const auto width = static_cast<std::uint64_t>(x1 - x0 + 1);
        const auto depth = static_cast<std::uint64_t>(z1 - z0 + 1);
        // Each side is tested before the product, so width * depth cannot overflow. It also comes
        // before the loops, which would otherwise walk every tile of a huge triangle. The tiles
        // are those of the triangle's box, so a long diagonal one counts more than it really
        // crosses.
        if (width > maxTiles || depth > maxTiles || width * depth > maxTiles)
            return Platform::Fail("triangle " + std::to_string(t) + " spans more tiles than the settings allow (" +
                                  std::to_string(maxTiles) + ")");
        for (std::int64_t x = x0; x <= x1; ++x) {
            for (std::int64_t z = z0; z <= z1; ++z) {
                // x fills the upper half and z the lower. Going through std::uint32_t keeps a
                // negative z from spreading its sign bits over x: tile (1, -1) becomes
                // 0x00000001FFFFFFFF.
                const std::uint64_t key =
                    (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
                // operator[] starts a new tile at 0, so the first triangle counts as 1.
                std::uint32_t& count = perTile[key];
                if (++count > maxPerTile)
                    return Platform::Fail("tile (" + std::to_string(x) + ", " + std::to_string(z) +
                                          ") takes more triangles than the settings allow (" +
                                          std::to_string(maxPerTile) + " a tile)");
                // Tested after each insertion, so the map never holds more than one tile above the
                // limit.
                if (perTile.size() > maxTiles)
                    return Platform::Fail("the triangles touch more tiles than the settings allow (" +
                                          std::to_string(maxTiles) + ")");
            }
        }
    }
    return {};
}

} // namespace

Platform::Result<NavCacheData> ParseNavCache(std::string_view text) {
    Json root;
    try {
        // A key given twice is refused, as the content tables refuse it, and so is deep nesting.
        root = Platform::Json::Parse(text, {});
    } catch (const Platform::Json::ParseError& error) {
        // Only broken syntax is reported as a damaged file; the parser's other refusals keep their
        // own reason.
        if (error.Kind() == Platform::Json::ParseError::EKind::Syntax)
            return Platform::Fail("not a JSON object (cut short or damaged): " + error.Reason() + " at " +
                                  error.Position());
        return Platform::Fail(error.Reason() + " at " + error.Position());
    }
    if (!root.is_object()) return Platform::Fail("not a JSON object (cut short or damaged)");
    const auto format = root.find("format");
    const auto version = root.find("version");
    // The type is tested before get, which would throw on a value that is not a string.
    if (format == root.end() || !format->is_string() || format->get<std::string>() != Format)
        return Platform::Fail("not a navigation cache");
    if (version == root.end() || !version->is_number_integer() || version->get<std::int64_t>() != Version)
        return Platform::Fail("unknown cache version");
    const auto graphs = root.find("graphs");
    // An empty list is refused too, so data that parses holds at least one graph.
    if (graphs == root.end() || !graphs->is_array() || graphs->empty() || graphs->size() > 32)
        return Platform::Fail("\"graphs\" must list 1 to 32 graphs");
    NavCacheData data;
    for (const Json& node : *graphs) {
        // Equals the graph's position in the file, since a graph that fails ends the parse instead
        // of being skipped.
        const std::size_t index = data.graphs.size();
        auto graph = ReadGraph(node);
        if (!graph) return Platform::Fail("graph " + std::to_string(index) + ": " + graph.Error());
        // A reference into graph, so the triangles dropped through it are also gone from the value
        // moved into data.
        NavCacheData::Graph& read = graph.Value();
        // Comes before the work check, so degenerate triangles do not use up a tile's allowance.
        // Triangle numbers in that check's messages count the ones that are left.
        DropDegenerate(read.mesh, index);
        if (auto work = CheckBuildWork(read.mesh, read.settings); !work)
            return Platform::Fail("graph " + std::to_string(index) + ": " + work.Error());
        data.graphs.push_back(std::move(graph).Value());
    }
    return data;
}

// Writes the graphs as they are, without the checks of ParseNavCache. Data without graphs, for
// one, gives text that ParseNavCache refuses.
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
        // Both counts are derived from the arrays, so they agree with them when ReadGraph compares
        // the two.
        graphs.push_back({{"settings", std::move(settings)},
                          {"vertexCount", graph.mesh.vertices.size() / 3},
                          {"vertices", graph.mesh.vertices},
                          {"triangleCount", graph.mesh.triangles.size() / 3},
                          {"triangles", graph.mesh.triangles}});
    }
    const Json root = {{"format", Format}, {"version", Version}, {"graphs", std::move(graphs)}};
    // Without an indent argument dump writes everything on one line, which keeps large meshes
    // compact.
    return root.dump();
}

Platform::Result<std::string> ReadNavCacheText(const std::string& path) {
    // Through the file layer: a folder, a FIFO or anything else that is not a regular file is
    // refused without waiting on it.
    auto text = Engine::Files::ReadWhole(path, MaxFileBytes);
    if (!text) return Platform::Fail("\"" + path + "\" is not a readable cache of at most 256 MiB: " + text.Error());
    return std::string(std::move(text).Value());
}

// The scene's name is used twice: "harbour" gives locations/harbour/harbour.navcache.json under
// content.
std::filesystem::path NavCachePath(const std::filesystem::path& content, std::string_view scene) {
    const std::string name(scene);
    return content / "locations" / name / (name + ".navcache.json");
}

Platform::Result<NavCacheData> LoadNavCacheFile(const std::string& path) {
    const auto text = ReadNavCacheText(path);
    // This message already names the path, so it passes on unchanged; errors from ParseNavCache
    // know only the text and get the path added below.
    if (!text) return Platform::Fail(text.Error());
    auto data = ParseNavCache(*text);
    if (!data) return Platform::Fail("\"" + path + "\": " + data.Error());
    return data;
}

} // namespace Platform::Nav
