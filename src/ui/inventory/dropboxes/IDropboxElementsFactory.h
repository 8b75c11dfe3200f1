#pragma once

// The reward rows a drop box's screens build from its element factory: what the item-info hint
// asks of it.

#include "ui/inventory/dropboxes/keys/DropboxEntry.h"

#include <string>

namespace Ui::Dropboxes {

class DropboxRewardsEntry;

class IDropboxElementsFactory {
public:
    virtual ~IDropboxElementsFactory() = default;
    // Both rows of the drop box, their elements under the element called parentName.
    virtual void CreateAllRewards(const DropboxEntry& entry, DropboxRewardsEntry& guaranteed,
                                  DropboxRewardsEntry& possible, const std::string& parentName) = 0;
    // Hands the row's elements back and empties the row; its container stays.
    virtual void ClearItems(DropboxRewardsEntry& row) = 0;
};

} // namespace Ui::Dropboxes
