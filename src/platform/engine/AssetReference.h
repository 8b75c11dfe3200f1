#pragma once

#include <string>

namespace Platform::Engine {

// Where an object template lives in the asset system: its key. An empty key refers to nothing.
struct AssetReference {
    std::string Key;

    bool IsEmpty() const { return Key.empty(); }
    friend bool operator==(const AssetReference&, const AssetReference&) = default;
};

} // namespace Platform::Engine
