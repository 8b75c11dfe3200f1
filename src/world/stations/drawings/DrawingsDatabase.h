#pragma once

#include "platform/di/Injection.h"
#include "world/stations/keys/IBlueprintDrawings.h"
#include "world/stations/model/Drawings.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ui::Drawings {

// The drawings table: which blueprint each drawing unlocks, and the drafts an erased one gives.
class DrawingsDatabase final {
public:
    static constexpr std::string_view FileName = "drawings.json";

    std::vector<DrawingEntry> Drawings;
    Zelk::Storekeeper::ItemId GivenDraftId;
    std::int32_t GivenDraftCount = 1;

    // The first entry of that drawing; none throws, naming the id.
    const DrawingEntry& Get(const Zelk::Storekeeper::ItemId& drawing) const;
    // Get, reporting true: a drawing the table lacks throws rather than reporting false.
    bool TryGet(const Zelk::Storekeeper::ItemId& drawing, const DrawingEntry*& entry) const;
    // The first entry naming the blueprint, and whether there is one.
    bool TryGet(const ::Blueprints::BlueprintId& blueprint, const DrawingEntry*& entry) const;

    // {"Drawings": [{"DrawingId", "Type", "BlueprintId", "OpenedItemId"}], "GivenDraftId",
    // "GivenDraftCount"}: a bad row throws a data error naming the file, the row and the field.
    static std::shared_ptr<DrawingsDatabase> Read(const nlohmann::json& document, const std::string& fileName);
    static std::shared_ptr<DrawingsDatabase> Load(const std::filesystem::path& file);
};

// The drawings table as the level-up row asks it: a blueprint some drawing unlocks.
class DrawingsOfBlueprints final : public ::Blueprints::IBlueprintDrawings {
public:
    using Injection = Platform::Di::Interfaces<::Blueprints::IBlueprintDrawings>;

    explicit DrawingsOfBlueprints(const DrawingsDatabase& drawings) : _drawings(drawings) {}

    bool TryGet(const ::Blueprints::BlueprintId& id) const override {
        const DrawingEntry* entry = nullptr;
        return _drawings.TryGet(id, entry);
    }

private:
    const DrawingsDatabase& _drawings;
};

} // namespace Ui::Drawings
