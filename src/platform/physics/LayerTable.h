#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Platform::Physics {

using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = 0xFFFFFFFFu;

// The named object layers of the content (up to 32; layer 0 is "Default"), which layers the
// default ray casts skip, and which pairs of layers report contacts (all pairs unless told).
class LayerTable {
public:
    static constexpr int MaxLayers = 32;
    static constexpr std::string_view DefaultLayerName = "Default";

    LayerTable();

    // Names layer index; a name may be used once. Throws for an index outside 0..31, an empty name
    // or a name already given to another layer.
    void Define(int index, std::string name, bool hiddenFromDefaultRays = false);
    // -1 when no layer has the name.
    int NameToLayer(std::string_view name) const;
    // Empty for an unnamed or out-of-range layer.
    std::string_view LayerToName(int layer) const;
    // The mask of the named layers; an unknown name is a configuration error and throws.
    LayerMask GetMask(std::span<const std::string_view> names) const;
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;
    // Every layer but those marked hidden from default rays.
    LayerMask DefaultRaycastLayers() const;

    void IgnoreLayerCollision(int first, int second, bool ignore = true);
    bool LayersCollide(int first, int second) const;

private:
    static void CheckIndex(int layer);

    std::array<std::string, MaxLayers> _names;
    LayerMask _hiddenFromRays = 0;
    std::array<LayerMask, MaxLayers> _collides{};
};

// Reads a layer table from its content file (JSON):
//   { "layers": [ { "index": 0, "name": "Default" }, { "index": 2, "name": "Ignore Raycast", "rays": false } ],
//     "ignoreContacts": [ [ "Buildings", "Default" ] ] }
// Anything malformed throws, with fileName in the message; "Default" stays layer 0.
LayerTable LoadLayerTable(std::string_view fileName, std::string_view json);
LayerTable LoadLayerTableFile(const std::string& path);

} // namespace Platform::Physics
