/*
 * Turns the VIP offer's JSON into a filled VipDatabase: Load reads the file and passes its path
 * on, so that Read can name it in errors.
 */
#include "economy/store/subscriptions/VipDatabase.h"

#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

namespace Ui::Subscriptions {

namespace Content = ::Databases::Content;

std::shared_ptr<VipDatabase> VipDatabase::Read(const nlohmann::json& document, const std::string& fileName) {
    Content::Fields fields(document, fileName);
    std::string id;
    fields.Required("Id", id);
    // Checked before the rest, so a document meant for something else is refused for its id and
    // not for some later field.
    if (id != Id) fields.Refuse("Id", "expected \"" + std::string(Id) + "\", found \"" + id + "\"");
    auto database = std::make_shared<VipDatabase>();
    std::string product;
    fields.Required("ProductId", product);
    if (product.empty()) fields.Refuse("ProductId", "empty product id");
    database->ProductId = Trade::ProductId(product);
    fields.Read("InitialShowCount", database->InitialShowCount);
    fields.Read("ShowInterval", database->ShowInterval);
    // Zero is allowed for both counts: 0 passes, -1 is refused.
    if (database->InitialShowCount < 0) fields.Refuse("InitialShowCount", "below 0");
    if (database->ShowInterval < 0) fields.Refuse("ShowInterval", "below 0");
    fields.Read("Description", database->Description);
    fields.Read("Features", database->Features);
    fields.Read("Background", database->Background);
    // Has to follow the last read, since a field not yet asked for would count as unknown.
    fields.Done();
    return database;
}

std::shared_ptr<VipDatabase> VipDatabase::Load(const std::filesystem::path& file) {
    return Read(Content::ReadFile(file), file.generic_string());
}

} // namespace Ui::Subscriptions
