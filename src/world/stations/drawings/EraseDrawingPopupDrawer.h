#pragma once

#include "ecs/Items/ItemsFwd.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <functional>

namespace Ui::Popup {
class IPopupBuilder;
}

namespace Ui::Drawings {

// What EraseDrawingPopupDrawer keeps.
struct EraseDrawingPopupDrawerNeeds {
    Ui::Popup::IPopupBuilder& _popup;
};

// The popup that asks before a drawing is erased for drafts; it waits in the popup queue.
class EraseDrawingPopupDrawer final : private Platform::Di::Keeps<EraseDrawingPopupDrawerNeeds> {
public:
    using Keeps::Keeps;

    static constexpr const char* HeaderKey = "Ui.Drawings.ErasePopup.Header";
    static constexpr const char* DescriptionKey = "Ui.Drawings.ErasePopup.Description";
    static constexpr const char* ButtonKey = "Ui.Drawings.Erase.Drawing.Button";

    void Draw(const ItemsEntity& drawing, const Zelk::Storekeeper::ItemId& draft, std::int32_t draftCount,
              std::function<void()> onErase);
};

} // namespace Ui::Drawings
