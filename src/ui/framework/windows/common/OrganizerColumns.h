#pragma once

// The column anchors every organizer window shares, kept below the windows that stand panels in
// them: the inventory window and the character panel it holds both reach it.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/properties/MutableProperty.h"

namespace Platform::Ui {
class RectTransform;
}

namespace Ui::Organizers {

using ColumnAnchor = Platform::Engine::Ref<Platform::Ui::RectTransform>;

// The column anchors of the organizer window built last; every panel of an organizer window that
// stands in a column attaches its view under one of them.
class OrganizerPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    void Dispose() override {
        PanelLeft.Dispose();
        PanelRight.Dispose();
    }

    Dudero::MutableProperty<ColumnAnchor> PanelLeft;
    Dudero::MutableProperty<ColumnAnchor> PanelRight;
};

} // namespace Ui::Organizers
