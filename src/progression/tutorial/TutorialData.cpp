/*
 * Reads the search steps' lists from JSON into one shared object and finds a list by its step Id.
 * Load reads the file and leaves the checking to Read, which fills the lists in document order,
 * the order GetSearchList scans.
 */
#include "progression/tutorial/TutorialData.h"

#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

namespace Ecs::Duderos::Tutorial {

const LootSearchList& TutorialData::GetSearchList(std::string_view id) const {
    for (const LootSearchList& list : SearchLists)
        if (list.Id == id) return list;
    throw Platform::Exception("No list for [" + std::string(id) + "]!");
}

std::shared_ptr<TutorialData> TutorialData::Read(const nlohmann::json& document, const std::string& fileName) {
    auto data = std::make_shared<TutorialData>();
    ::Databases::Content::Fields fields(document, fileName);
    // Objects also serves optional lists, so the presence of this one is demanded separately.
    fields.RequiredArray("SearchLists");
    ::Databases::Content::UniqueIds ids;
    fields.Objects("SearchLists", [&data, &ids](::Databases::Content::Fields& listFields) {
        LootSearchList& list = data->SearchLists.emplace_back();
        listFields.Required("Id", list.Id);
        if (list.Id.empty()) listFields.Refuse("Id", "expected a step id, found an empty text");
        // One set of ids spans all rows, so a repeated Id is caught across the document;
        // GetSearchList would reach only the first of two.
        ids.Add(listFields, "Id", list.Id);
        listFields.Required("Types", list.Types);
        listFields.RequiredArray("Items");
        listFields.Objects("Items", [&list](::Databases::Content::Fields& itemFields) {
            ::Blueprints::Ingredient& ingredient = list.Items.emplace_back();
            itemFields.Required("Item", ingredient.Item);
            if (ingredient.Item.Value().empty()) itemFields.Refuse("Item", "expected an item id, found an empty text");
            itemFields.Required("Quantity", ingredient.Quantity);
            // The smallest accepted amount is 1; both 0 and negative numbers are refused.
            if (ingredient.Quantity < 1)
                itemFields.Refuse("Quantity", "expected 1 or more, found " + std::to_string(ingredient.Quantity));
        });
    });
    fields.Done();
    return data;
}

std::shared_ptr<TutorialData> TutorialData::Load(const std::filesystem::path& file) {
    // The generic form uses forward slashes, so error texts name the file alike on every platform.
    return Read(::Databases::Content::ReadFile(file), file.generic_string());
}

} // namespace Ecs::Duderos::Tutorial
