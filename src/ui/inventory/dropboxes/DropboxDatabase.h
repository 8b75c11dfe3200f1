#pragma once

#include "economy/store/assets/IDropboxDatabase.h"
#include "platform/di/Injection.h"
#include "services/databases/ADatabase.h"

namespace Ui::Dropboxes {

// The drop boxes by id, which ProductDatabaseFiller fills from the products asset's
// "DropboxEntries". A missing id is logged and gives the empty entry: no id, kind
// GuaranteedReward, no loot boxes.
class DropboxDatabase final : public Databases::ADatabase<DropboxId, DropboxEntry> {
public:
    using Injection = Platform::Di::Interfaces<Trade::IDropboxDatabase>;

    DropboxDatabase() : ADatabase("Ui.Dropboxes.DropboxDatabase") {}
};

} // namespace Ui::Dropboxes
