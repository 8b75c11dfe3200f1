/*
 * Holds up to 32 named layers with one bit per layer for ray visibility and one row of bits per
 * layer for contacts, and fills such a table from JSON text. The loader checks the form of each
 * entry itself, then stores it through the same calls that code uses, so their rules hold for
 * files too. Layers are stored before contact pairs are read, because a pair's names are looked up
 * in the table being built. Lookups by index answer out-of-range input with an empty or false
 * result, while the calls that change the table throw.
 */
#include "platform/physics/LayerTable.h"

#include "platform/core/Exception.h"
#include "platform/core/JsonReader.h"
#include "platform/engine/Files.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Platform::Physics {

LayerTable::LayerTable() {
    _names[0] = std::string(DefaultLayerName);
    _collides.fill(AllLayers);
}

void LayerTable::CheckIndex(int layer) {
    if (layer < 0 || layer >= MaxLayers) {
        throw Exception("[LayerTable] Layer index " + std::to_string(layer) + " is outside 0.." +
                        std::to_string(MaxLayers - 1));
    }
}

void LayerTable::Define(int index, std::string name, bool hiddenFromDefaultRays) {
    CheckIndex(index);
    if (name.empty()) throw Exception("[LayerTable] Layer " + std::to_string(index) + " has an empty name");
    // Finding the name on this same index is allowed, so a layer can be defined again, for
    // instance to change its ray flag. Both checks come before the first write, so a refused call
    // leaves the table as it was.
    const int existing = NameToLayer(name);
    if (existing >= 0 && existing != index) {
        throw Exception("[LayerTable] Layer name \"" + name + "\" is used by layers " + std::to_string(existing) +
                        " and " + std::to_string(index));
    }
    _names[static_cast<std::size_t>(index)] = std::move(name);
    // The bit is written both ways: defining layer 2 as hidden sets bit 2 (value 4), and defining
    // it again as visible clears it.
    const LayerMask bit = LayerMask{1} << index;
    _hiddenFromRays = hiddenFromDefaultRays ? (_hiddenFromRays | bit) : (_hiddenFromRays & ~bit);
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so without this test an empty name would match the first
    // unnamed layer.
    if (name.empty()) return -1;
    for (int i = 0; i < MaxLayers; ++i) {
        if (_names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

// The view points into the table's own string, so it must not be kept past a new Define of that
// layer or the end of the table.
std::string_view LayerTable::LayerToName(int layer) const {
    if (layer < 0 || layer >= MaxLayers) return {};
    return _names[static_cast<std::size_t>(layer)];
}

LayerMask LayerTable::GetMask(std::span<const std::string_view> names) const {
    // An empty list gives 0, a mask that selects no layer; a name given twice just sets its bit
    // again.
    LayerMask mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) throw Exception("[LayerTable] Unknown layer \"" + std::string(name) + "\"");
        mask |= LayerMask{1} << layer;
    }
    return mask;
}

LayerMask LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
    return GetMask(std::span<const std::string_view>(names.begin(), names.size()));
}

// Unnamed layers stay in the mask as well: with only layer 2 hidden the result is 0xFFFFFFFB.
LayerMask LayerTable::DefaultRaycastLayers() const { return ~_hiddenFromRays; }

void LayerTable::IgnoreLayerCollision(int first, int second, bool ignore) {
    CheckIndex(first);
    CheckIndex(second);
    // The bit goes into both layers' rows, which lets LayersCollide read just one. Ignoring layers
    // 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
    auto set = [ignore](LayerMask& row, int column) {
        const LayerMask bit = LayerMask{1} << column;
        row = ignore ? (row & ~bit) : (row | bit);
    };
    set(_collides[static_cast<std::size_t>(first)], second);
    set(_collides[static_cast<std::size_t>(second)], first);
}

bool LayerTable::LayersCollide(int first, int second) const {
    if (first < 0 || first >= MaxLayers || second < 0 || second >= MaxLayers) return false;
    return (_collides[static_cast<std::size_t>(first)] >> second) & 1u;
}

namespace {

[[noreturn]] void Fail(std::string_view fileName, const std::string& what) {
    throw DataException("[LayerTable] " + std::string(fileName) + ": " + what);
}

int LayerOf(const LayerTable& table, std::string_view fileName, const nlohmann::json& name) {
    if (!name.is_string()) Fail(fileName, "a layer name in \"ignoreContacts\" is not a string");
    const int layer = table.NameToLayer(name.get<std::string>());
    if (layer < 0) Fail(fileName, "unknown layer \"" + name.get<std::string>() + "\" in \"ignoreContacts\"");
    return layer;
}

} // namespace

LayerTable LoadLayerTable(std::string_view fileName, std::string_view json) {
    nlohmann::json root;
    try {
        // A key given twice is refused, as in every other content file.
        root = Json::Parse(json, fileName);
    } catch (const Json::ParseError& error) {
        Fail(fileName, (error.Kind() == Json::ParseError::EKind::Syntax ? "not valid JSON: " : "") + error.Reason() +
                           " at " + error.Position());
    }
    if (!root.is_object()) Fail(fileName, "the top level is not an object");
    const auto layers = root.find("layers");
    if (layers == root.end() || !layers->is_array()) Fail(fileName, "\"layers\" is missing or not an array");

    LayerTable table;
    std::set<int> seen;
    for (const nlohmann::json& entry : *layers) {
        if (!entry.is_object()) Fail(fileName, "a layer entry is not an object");
        const auto index = entry.find("index");
        const auto name = entry.find("name");
        if (index == entry.end() || !index->is_number_integer()) Fail(fileName, "a layer has no integer \"index\"");
        if (name == entry.end() || !name->is_string()) Fail(fileName, "a layer has no string \"name\"");
        // The number is checked as 64 bits before it is narrowed; 4294967296 cast straight to a
        // 32-bit int would come out as layer 0.
        const std::int64_t number = index->get<std::int64_t>();
        if (number < 0 || number >= LayerTable::MaxLayers) {
            Fail(fileName, "layer index " + std::to_string(number) + " is outside 0.." +
                               std::to_string(LayerTable::MaxLayers - 1));
        }
        const int layer = static_cast<int>(number);
        const std::string text = name->get<std::string>();
        // Define accepts the same index again, so a repeated layer has to be caught here.
        if (!seen.insert(layer).second) Fail(fileName, "layer " + std::to_string(layer) + " is listed twice");
        // The two tests must agree, which refuses both another name on layer 0 and "Default" on
        // another layer. A file that leaves out layer 0 passes and keeps the name set by the
        // constructor.
        if ((layer == 0) != (text == LayerTable::DefaultLayerName)) {
            Fail(fileName, "layer 0 and only layer 0 is named \"Default\"");
        }
        bool rays = true;
        if (const auto flag = entry.find("rays"); flag != entry.end()) {
            if (!flag->is_boolean()) Fail(fileName, "\"rays\" of layer \"" + text + "\" is not a boolean");
            rays = flag->get<bool>();
        }
        // Define still refuses an empty name and a name used by two layers; its message is thrown
        // again with the file name in front.
        try {
            table.Define(layer, text, !rays);
        } catch (const Exception& error) {
            Fail(fileName, error.what());
        }
    }
    if (const auto ignored = root.find("ignoreContacts"); ignored != root.end()) {
        if (!ignored->is_array()) Fail(fileName, "\"ignoreContacts\" is not an array");
        for (const nlohmann::json& pair : *ignored) {
            if (!pair.is_array() || pair.size() != 2) Fail(fileName, "an \"ignoreContacts\" entry is not a pair");
            // A pair that names one layer twice stops that layer from colliding with itself.
            table.IgnoreLayerCollision(LayerOf(table, fileName, pair[0]), LayerOf(table, fileName, pair[1]));
        }
    }
    return table;
}

LayerTable LoadLayerTableFile(const std::string& path) {
    const auto text = Engine::Files::ReadWhole(path, 1024u * 1024u);
    if (!text) throw DataException("[LayerTable] " + path + ": " + text.Error());
    return LoadLayerTable(path, *text);
}

} // namespace Platform::Physics
