/*
 * Reads the starting sets from a file or from text into a nested asset of sets, containers and
 * ingredients, then indexes them by set id. The value checks happen while reading, where a fault
 * can still be tied to its row and field; the StartingInventory constructor just adds what the
 * asset holds. The asset must therefore be complete before the database is constructed.
 */
#include "startup/inventory/StartingInventory.h"

#include "startup/inventory/ContentReading.h"

#include <cstdint>

namespace Ecs::Umpire::Systems {

namespace {

namespace Reading = Ecs::Databases::ContentReading;

using Ecs::Storekeeper::EContainerType;

// The container types a starting set may fill: the members of the enumeration, by number.
bool IsContainerType(std::int32_t number) {
    // Walks the members instead of testing a range, so a number falling in a gap between two
    // members is refused.
    for (const auto& member : Ecs::Storekeeper::EContainerTypeMembers)
        if (member.value == number) return true;
    return false;
}

StartingInventoryAsset FromDocument(const nlohmann::json& document, std::string_view fileName) {
    StartingInventoryAsset asset;
    const nlohmann::json& rows = Reading::Rows(document, fileName);
    Reading::FirstRows<std::string> ids;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const nlohmann::json& row = rows[index];
        Reading::Place place{fileName, index, {}};
        Reading::CheckObject(row, place, "", {"Id", "All"});
        Ecs::Databases::StartingInventoryEntry entry;
        entry.Id = Reading::Field<std::string>(row, place, "", "Id");
        if (entry.Id.empty()) place.Fail("Id", "empty id");
        // Set once the id is known to be non-empty; later faults in this row, the duplicate check
        // included, then name the id as well as the row.
        place.id = Reading::Checked(row, "Id").dump();
        ids.Add(entry.Id, place, "Id");
        const nlohmann::json& containers = Reading::Checked(row, "All");
        if (!containers.is_array())
            place.Fail("All", "expected array, found " + ::Databases::Content::Found(containers));
        for (std::size_t c = 0; c < containers.size(); ++c) {
            const std::string path = Reading::At("", "All", c);
            Reading::CheckObject(containers[c], place, path, {"Container", "Ingredients"});
            Ecs::Databases::ContainerIngredientsEntry container;
            // The container type by its number: its names belong to the items library.
            const auto type = Reading::Field<std::int32_t>(containers[c], place, path, "Container");
            if (!IsContainerType(type))
                place.Fail(path + ".Container", "no container type has the number " + std::to_string(type));
            // The cast itself checks nothing, so it must stay behind the IsContainerType test.
            container.Container = static_cast<EContainerType>(type);
            const nlohmann::json& ingredients = Reading::Checked(containers[c], "Ingredients");
            if (!ingredients.is_array()) {
                place.Fail(path + ".Ingredients", "expected array, found " + ::Databases::Content::Found(ingredients));
            }
            // The order of this array matters: StartingInventoryProcessor uses an ingredient's
            // index as its cell number. An empty array is accepted and gives a container with no
            // items.
            for (std::size_t i = 0; i < ingredients.size(); ++i) {
                // Extends the container's path: the first ingredient of the second container is
                // "All[1].Ingredients[0]", and a quantity of 0 there is reported at
                // "All[1].Ingredients[0].Quantity".
                const std::string at = Reading::At(path, "Ingredients", i);
                Reading::CheckObject(ingredients[i], place, at, {"Item", "Quantity"});
                Blueprints::Ingredient ingredient;
                ingredient.Item = Reading::Field<Zelk::Storekeeper::ItemId>(ingredients[i], place, at, "Item");
                if (ingredient.Item.ToString().empty()) place.Fail(at + ".Item", "empty id");
                ingredient.Quantity = Reading::Field<std::int32_t>(ingredients[i], place, at, "Quantity");
                if (ingredient.Quantity <= 0) place.Fail(at + ".Quantity", "expected a positive quantity");
                container.Ingredients.push_back(std::move(ingredient));
            }
            entry.All.push_back(std::move(container));
        }
        asset.All.push_back(std::move(entry));
    }
    return asset;
}

} // namespace

StartingInventoryAsset StartingInventoryAsset::Load(const std::filesystem::path& file) {
    return FromDocument(::Databases::Content::ReadFile(file), file.generic_string());
}

// The name is used for messages only, and the checks are the same as for a file.
StartingInventoryAsset StartingInventoryAsset::Parse(std::string_view text, std::string_view fileName) {
    return FromDocument(::Databases::Content::ParseText(text, fileName), fileName);
}

} // namespace Ecs::Umpire::Systems

namespace Ecs::Databases {

// Both bases are initialised before the body runs, so _asset can already be read there. Ranges are
// not checked again: an asset filled by hand instead of by Load or Parse brings its values in as
// they are.
StartingInventory::StartingInventory(const StartingInventoryNeeds& needs)
    : AContainerDatabase("Ecs.Databases.StartingInventory"), Keeps(needs) {
    for (const StartingInventoryEntry& entry : _asset.All) Add(entry.Id, entry.All);
}

} // namespace Ecs::Databases
