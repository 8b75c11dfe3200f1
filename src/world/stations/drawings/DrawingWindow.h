#pragma once

// Least stand-in of the drawing tube's popup ("Drawing"): opened with the tube, whose instance it
// keeps. It has no panels yet; the drawing panel completes it.

#include "ecs/Items/ItemsEntity.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

namespace Ui::Drawings {

class DrawingWindow final : public Tarvesk::Windows::StandInWindow<>,
                            public Tarvesk::Windows::IPopUp,
                            public Tarvesk::Windows::IOpenWindow<ItemsEntity*> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp,
                                               Tarvesk::Windows::IOpenWindow<ItemsEntity*>>;

    DrawingWindow() : StandInWindow("Drawing") {}

    // The instance, not the entity: the tube may be gone by the time anything reads it.
    void Open(ItemsEntity* const& tube) override {
        Opened = tube != nullptr && tube->hasItemInstanceId() ? tube->itemInstanceId().Value
                                                              : Zelk::Storekeeper::ItemInstanceId::None();
    }

    Zelk::Storekeeper::ItemInstanceId Opened = Zelk::Storekeeper::ItemInstanceId::None();
};

} // namespace Ui::Drawings
