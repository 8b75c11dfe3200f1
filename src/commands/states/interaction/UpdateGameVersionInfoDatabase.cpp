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
    if (reward == nullptr) root.Refuse("CompleteGameReward", "missing");
    Fields fields(*reward, fileName, "CompleteGameReward");
    fields.Required("Version", database->CompleteGameReward.Version);
    fields.Required("Reward", database->CompleteGameReward.Reward);
    // A reward that took coins away would be no reward.
    if (database->CompleteGameReward.Reward < 0) fields.Refuse("Reward", "expected zero or more coins");
    fields.Done();
    root.Done();
    return database;
}

std::shared_ptr<UpdateGameVersionInfoDatabase> UpdateGameVersionInfoDatabase::Load(const std::filesystem::path& file) {
    return Read(::Databases::Content::ReadFile(file), file.generic_string());
}

} // namespace Ui::UpdateGameVersionInfo
