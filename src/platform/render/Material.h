#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Render {

using Vector4 = Platform::Vector4;

// A shader property's id, the same for the same name in every run: callers on a hot path look it
// up once and keep it.
constexpr std::int32_t PropertyToId(std::string_view name) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

// Values by property id. Setting a property a second time allocates nothing.
template <typename T>
class PropertyBlock {
public:
    void Set(std::int32_t id, const T& value) {
        for (auto& entry : _entries) {
            if (entry.id == id) {
                entry.value = value;
                return;
            }
        }
        _entries.push_back({id, value});
    }
    std::optional<T> Get(std::int32_t id) const {
        for (const auto& entry : _entries) {
            if (entry.id == id) return entry.value;
        }
        return std::nullopt;
    }
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        std::int32_t id;
        T value;
    };
    std::vector<Entry> _entries;
};

// A material as the game changes it at run time: a name and properties by name or id. A property
// never set reads as its type's zero.
class Material {
public:
    explicit Material(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    void SetFloat(std::int32_t id, float value) { _floats.Set(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToId(name), value); }
    float GetFloat(std::int32_t id) const { return _floats.Get(id).value_or(0.0f); }
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToId(name)); }

    void SetColor(std::int32_t id, const Color& value) { _colors.Set(id, value); }
    void SetColor(std::string_view name, const Color& value) { SetColor(PropertyToId(name), value); }
    Color GetColor(std::int32_t id) const { return _colors.Get(id).value_or(Color{}); }
    Color GetColor(std::string_view name) const { return GetColor(PropertyToId(name)); }

    void SetVector(std::int32_t id, const Vector4& value) { _vectors.Set(id, value); }
    void SetVector(std::string_view name, const Vector4& value) { SetVector(PropertyToId(name), value); }
    Vector4 GetVector(std::int32_t id) const { return _vectors.Get(id).value_or(Vector4{}); }
    Vector4 GetVector(std::string_view name) const { return GetVector(PropertyToId(name)); }

    void SetTextureOffset(std::int32_t id, const Vector2& value) { _offsets.Set(id, value); }
    void SetTextureOffset(std::string_view name, const Vector2& value) { SetTextureOffset(PropertyToId(name), value); }
    Vector2 GetTextureOffset(std::int32_t id) const { return _offsets.Get(id).value_or(Vector2{}); }
    Vector2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(PropertyToId(name)); }

    bool HasFloat(std::string_view name) const { return _floats.Get(PropertyToId(name)).has_value(); }
    bool HasColor(std::string_view name) const { return _colors.Get(PropertyToId(name)).has_value(); }

private:
    std::string _name;
    PropertyBlock<float> _floats;
    PropertyBlock<Color> _colors;
    PropertyBlock<Vector4> _vectors;
    PropertyBlock<Vector2> _offsets;
};

// Properties every shader sees ("target_position", say), by name or id. One object for the run,
// held by whoever owns the engine stand-ins.
class ShaderGlobals {
public:
    void SetFloat(std::string_view name, float value) { _floats.Set(PropertyToId(name), value); }
    float GetFloat(std::string_view name) const { return _floats.Get(PropertyToId(name)).value_or(0.0f); }
    void SetVector(std::string_view name, const Vector4& value) { SetVector(PropertyToId(name), value); }
    void SetVector(std::int32_t id, const Vector4& value) { _vectors.Set(id, value); }
    Vector4 GetVector(std::string_view name) const { return _vectors.Get(PropertyToId(name)).value_or(Vector4{}); }
    void SetColor(std::string_view name, const Color& value) { _colors.Set(PropertyToId(name), value); }
    Color GetColor(std::string_view name) const { return _colors.Get(PropertyToId(name)).value_or(Color{}); }

    void Reset() {
        _floats.Clear();
        _vectors.Clear();
        _colors.Clear();
    }

private:
    PropertyBlock<float> _floats;
    PropertyBlock<Vector4> _vectors;
    PropertyBlock<Color> _colors;
};

// The materials the content ships, found by name. Each Find hands out the shared material, as the
// engine's resources do; a renderer that must differ takes a copy.
class MaterialLibrary {
public:
    // Content: an empty or repeated name throws a DataException and adds nothing.
    std::shared_ptr<Material> Add(std::string name);
    std::shared_ptr<Material> Find(std::string_view name) const;

private:
    std::vector<std::shared_ptr<Material>> _materials;
};

} // namespace Platform::Render
