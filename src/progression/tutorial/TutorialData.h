#pragma once

#include "items/storekeeper/EContainerType.h"
#include "world/stations/keys/Ingredient.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Duderos::Tutorial {

// What one search step sends the player to fetch: the kinds of containers to look in and the
// items with the amounts to collect.
struct LootSearchList {
    // The Id of the search step that uses it.
    std::string Id;
    std::vector<::Ecs::Storekeeper::EContainerType> Types;
    std::vector<::Blueprints::Ingredient> Items;
};

// The search steps' lists, read from content; the gameplay and world-map scenes bind the one
// instance.
class TutorialData {
public:
    // In the content's "tutorial" folder.
    static constexpr std::string_view FileName = "tutorial_data.json";

    std::vector<LootSearchList> SearchLists;

    // The first list of that Id. Throws Platform::Exception when there is none.
    const LootSearchList& GetSearchList(std::string_view id) const;

    // {"SearchLists": [{"Id", "Types": [container kind, ...], "Items": [{"Item", "Quantity"}]}]}.
    // An empty Id, an unknown container kind or a quantity below 1 is refused, naming the file
    // and the field.
    static std::shared_ptr<TutorialData> Read(const nlohmann::json& document, const std::string& fileName);
    static std::shared_ptr<TutorialData> Load(const std::filesystem::path& file);
};

} // namespace Ecs::Duderos::Tutorial
