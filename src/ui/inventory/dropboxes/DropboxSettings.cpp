/*
 * Reads the drop box settings from JSON into a shared object and answers lookups on its two
 * tables. Read fills a fresh object and returns it after its checks, so a file that throws yields
 * no half-filled settings. The lookups scan the rows in file order and throw when nothing matches,
 * so callers get no null or default result.
 */
#include "ui/inventory/dropboxes/DropboxSettings.h"

#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

namespace Ui::Dropboxes {

using Databases::Content::Fields;

std::int32_t DropboxSettings::GetRollByGrade(Zelk::Storekeeper::EGrade grade) const {
    for (const Ui::Dropboxes::RollsByGrade& row : RollsByGrade)
        if (row.Grade == grade) return row.RollCount;
    throw Platform::Exception("Roll count not found for grade '" + Zelk::Storekeeper::ToString(grade) + "'!");
}

// The reference points into this object's own table, so it holds while the settings live and
// ProductsByDropbox is not changed.
const Ui::Dropboxes::ProductsByDropbox& DropboxSettings::GetProducts(const Ui::Dropboxes::DropboxId& id) const {
    for (const Ui::Dropboxes::ProductsByDropbox& row : ProductsByDropbox)
        if (row.DropboxId == id) return row;
    throw Platform::Exception("Products not found for dropboxId '" + id.ToString() + "'!");
}

std::shared_ptr<DropboxSettings> DropboxSettings::Read(const nlohmann::json& document, const std::string& fileName) {
    auto settings = std::make_shared<DropboxSettings>();
    Fields root(document, fileName);
    root.Objects("ProductsByDropbox", [&settings](Fields& fields) {
        // The row is filled in place; the reference is used within this call alone, because the
        // next emplace_back may move the rows.
        Ui::Dropboxes::ProductsByDropbox& row = settings->ProductsByDropbox.emplace_back();
        std::string id;
        fields.Required("DropboxId", id);
        row.DropboxId = Ui::Dropboxes::DropboxId(id);
        std::vector<std::string> products;
        fields.Read("ProductIds", products);
        for (std::string& product : products) row.ProductIds.emplace_back(std::move(product));
    });
    root.Read("ElementSelectDuration", settings->ElementSelectDuration);
    root.Read("RewardElementSelectDuration", settings->RewardElementSelectDuration);
    root.Read("PauseBetweenHideReceivedRewards", settings->PauseBetweenHideReceivedRewards);
    root.Read("PauseAfterHideReceivedRewards", settings->PauseAfterHideReceivedRewards);
    // Written as a negated comparison so that NaN is refused along with negative values; zero
    // passes, which is also the default of the two select durations.
    if (!(settings->ElementSelectDuration >= 0.0f))
        root.Refuse("ElementSelectDuration", "expected zero or more seconds");
    if (!(settings->RewardElementSelectDuration >= 0.0f))
        root.Refuse("RewardElementSelectDuration", "expected zero or more seconds");
    if (!(settings->PauseBetweenHideReceivedRewards >= 0.0f))
        root.Refuse("PauseBetweenHideReceivedRewards", "expected zero or more seconds");
    if (!(settings->PauseAfterHideReceivedRewards >= 0.0f))
        root.Refuse("PauseAfterHideReceivedRewards", "expected zero or more seconds");
    // Rows are appended in file order, which matters because the last one sets where the opening
    // counter wraps. Both fields are required, so the defaults None and 0 do not stand in for a
    // missing value.
    root.Objects("RollsByGrade", [&settings](Fields& fields) {
        Ui::Dropboxes::RollsByGrade& row = settings->RollsByGrade.emplace_back();
        fields.RequiredEnum("Grade", row.Grade, Zelk::Storekeeper::EGradeMembers, "grade");
        fields.Required("RollCount", row.RollCount);
    });
    root.Done();
    return settings;
}

} // namespace Ui::Dropboxes
