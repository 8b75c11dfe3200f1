#pragma once

// The save selection window's values: the cloud entry shown, the two choices and the two cards.

#include "persistence/cloud/ServerSaveRecords.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/saveselection/SaveSelectionPanelView.h"

#include <optional>

namespace Ui::SaveSelectionUi {

class SaveSelectionPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // Empty until the window is opened with an entry; it keeps the last one.
    Dudero::MutableProperty<std::optional<Zelk::ServerSave::OutputDataFromServer>> Data;
    Dudero::EventProperty<> Overwrite;
    Dudero::EventProperty<> Restore;
    // The view's cards; they read as gone once the view is destroyed.
    Dudero::MutableProperty<Platform::Engine::Ref<SaveDataUi>> ServerSaveUi;
    Dudero::MutableProperty<Platform::Engine::Ref<SaveDataUi>> LocalSaveUi;

    void Dispose() override {
        Data.Dispose();
        Overwrite.Dispose();
        Restore.Dispose();
        ServerSaveUi.Dispose();
        LocalSaveUi.Dispose();
    }
};

} // namespace Ui::SaveSelectionUi
