#pragma once

// Least stand-in of the drop-box texts: the description a drop box item shows is, for now, its
// item's own localized description. The drop boxes' screens complete it.

#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "services/localization/ILocalization.h"

#include <string>

namespace Ui::Store {

// What DropboxUiHelper keeps.
struct DropboxUiHelperNeeds {
    const Zelk::Localization::ILocalization& _localization;
};

class DropboxUiHelper final : private Platform::Di::Keeps<DropboxUiHelperNeeds> {
public:
    using Keeps::Keeps;

    std::string GetDropboxDescription(const Zelk::Storekeeper::ItemId& item) const {
        return _localization.Find(item.Value(), "Description").Str();
    }
};

} // namespace Ui::Store
