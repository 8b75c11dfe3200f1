#pragma once

// What every drop box shares: the store products that sell packs of each, the roll's timings and
// the opening counts that force a grade.

#include "economy/store/keys/ProductId.h"
#include "items/storekeeper/EGrade.h"
#include "ui/inventory/dropboxes/keys/DropboxId.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ui::Dropboxes {

struct RollsByGrade {
    Zelk::Storekeeper::EGrade Grade = Zelk::Storekeeper::EGrade::None;
    std::int32_t RollCount = 0;
};

struct ProductsByDropbox {
    Ui::Dropboxes::DropboxId DropboxId;
    std::vector<Trade::ProductId> ProductIds;
};

class DropboxSettings {
public:
    static constexpr const char* FileName = "dropbox_settings.json";

    std::vector<Ui::Dropboxes::ProductsByDropbox> ProductsByDropbox;
    // Seconds the roll dwells on one element, before the roll's cap.
    float ElementSelectDuration = 0.0f;
    // Seconds the roll dwells on an element that is a reward.
    float RewardElementSelectDuration = 0.0f;
    float PauseBetweenHideReceivedRewards = 0.06f;
    float PauseAfterHideReceivedRewards = 0.2f;
    // The last row's count is also where the opening counter wraps.
    std::vector<Ui::Dropboxes::RollsByGrade> RollsByGrade;

    // The first row of the grade; none throws "Roll count not found for grade '{0}'!".
    std::int32_t GetRollByGrade(Zelk::Storekeeper::EGrade grade) const;
    // The first row of the id; none throws "Products not found for dropboxId '{0}'!".
    const Ui::Dropboxes::ProductsByDropbox& GetProducts(const Ui::Dropboxes::DropboxId& id) const;

    // A field left out keeps its default; a damaged file throws a data error naming it.
    static std::shared_ptr<DropboxSettings> Read(const nlohmann::json& document, const std::string& fileName);
};

} // namespace Ui::Dropboxes
