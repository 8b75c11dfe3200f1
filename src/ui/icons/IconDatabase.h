#pragma once

#include "items/configuration/icons/IconRecord.h"
#include "platform/di/Injection.h"
#include "ui/icons/IIconDatabase.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Ui {

// What IconDatabase keeps.
struct IconDatabaseNeeds {
    std::vector<IconRecords*> _sets;
};

// The scene's icon table: every icon set the scene's container holds, in binding order; a later
// record of a name replaces the earlier one.
class IconDatabase final : public IIconInnerDatabase, private Platform::Di::Keeps<IconDatabaseNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IIconInnerDatabase>;

    explicit IconDatabase(const IconDatabaseNeeds& needs);

    // None when the name is not in the table or its picture's asset is gone.
    IconSprite Find(const std::string& name) const override;
    // False for the empty name.
    bool Has(const std::string& name) const override;

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    std::unordered_map<std::string, std::weak_ptr<const Platform::Ui::Sprite>, NameHash, std::equal_to<>> _db;
};

} // namespace Ui
