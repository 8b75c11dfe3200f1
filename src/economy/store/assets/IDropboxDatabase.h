#pragma once

// The drop box table beside the other trade tables: one row per drop box of the products asset.

#include "services/databases/IDatabase.h"
#include "ui/inventory/dropboxes/keys/DropboxEntry.h"

namespace Trade {

using IDropboxDatabase = Databases::IDatabase<Ui::Dropboxes::DropboxId, Ui::Dropboxes::DropboxEntry>;

} // namespace Trade
