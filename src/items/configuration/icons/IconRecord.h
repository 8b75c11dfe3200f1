#pragma once

#include "platform/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace Ui {

// A picture by name: the interface's icon database takes every registered array of these, in
// registration order, and a later record replaces an earlier one of the same name. The picture
// belongs to the asset that made the record.
struct IconRecord {
    std::string Name;
    std::weak_ptr<const Platform::Ui::Sprite> Sprite;
};

using IconRecords = std::vector<IconRecord>;

} // namespace Ui
