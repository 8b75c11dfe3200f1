/*
 * Builds the update table from JSON and looks its entries up by version. Read checks the reward
 * object first, then walks the news entries and their items, adding each to the table as it is
 * read. Load feeds it from a file, and Get searches the finished table.
 */
#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"

#include "services/databases/ContentFields.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

namespace Ui::UpdateGameVersionInfo {

std::shared_ptr<UpdateGameVersionInfoDatabase> UpdateGameVersionInfoDatabase::Read(const nlohmann::json& document,
                                                                                   const std::string& fileName) {
    using ::Databases::Content::Fields;
    auto database = std::make_shared<UpdateGameVersionInfoDatabase>();
    Fields root(document, fileName);
    const nlohmann::json* reward = root.Object("CompleteGameReward");
    // Refuse throws, which is what keeps the dereference on the next line from meeting a null
    // reward.
    if (reward == nullptr) root.Refuse("CompleteGameReward", "missing");
    Fields fields(*reward, fileName, "CompleteGameReward");
    fields.Required("Version", database->CompleteGameReward.Version);
    fields.Required("Reward", database->CompleteGameReward.Reward);
    // A reward that took coins away would be no reward.
    if (database->CompleteGameReward.Reward < 0) fields.Refuse("Reward", "expected zero or more coins");
    fields.Done();
    root.Objects("All", [&](Fields& entry) {
        // The entry is added before it is filled, and the reference stays valid because the nested
        // reader grows only this entry's Descriptions, never All. A refusal on the way drops the
        // whole table, not just the entry.
        UpdateGameVersionInfoEntry& read = database->All.emplace_back();
        // An entry no version can match would never be shown.
        entry.Required("Version", read.Version);
        if (read.Version.empty()) entry.Refuse("Version", "expected a version, found an empty text");
        entry.Required("Header", read.Header);
        entry.Objects("Descriptions", [&](Fields& item) {
            UpdateGameVersionInfoEntry::ItemEntry& description = read.Descriptions.emplace_back();
            item.Required("Header", description.Header);
            item.Required("IconId", description.IconId);
            // Read, unlike Required, lets the field be absent; the item then keeps an empty list.
            item.Read("Values", description.Values);
        });
    });
    root.Done();
    return database;
}

const UpdateGameVersionInfoEntry* UpdateGameVersionInfoDatabase::Get(std::string_view version) const {
    for (const UpdateGameVersionInfoEntry& entry : All) {
        // The pointer leads into All, so it holds only while the database lives and All is not
        // changed.
        if (entry.Version == version) return &entry;
    }
    return nullptr;
}

std::shared_ptr<UpdateGameVersionInfoDatabase> UpdateGameVersionInfoDatabase::Load(const std::filesystem::path& file) {
    return Read(::Databases::Content::ReadFile(file), file.generic_string());
}

} // namespace Ui::UpdateGameVersionInfo
