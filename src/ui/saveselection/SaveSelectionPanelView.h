#pragma once

// What the save selection screen shows: two cards side by side, the cloud save and the local save,
// and the two choices.

#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui::SaveSelectionUi {

// One save's card: its level, coins, and the date and time it was made.
class SaveDataUi final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Label> Level;
    Platform::Engine::Ref<Platform::Ui::Label> Coins;
    Platform::Engine::Ref<Platform::Ui::Label> Date;
    Platform::Engine::Ref<Platform::Ui::Label> Time;

    // The level and the coins as decimal integers, the two texts as they are.
    void SetData(std::int32_t level, std::int32_t coins, const std::string& date, const std::string& time);
    // Nothing to show: every text empty.
    void SetEmpty();
};

class SaveSelectionPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    std::vector<Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour>> Localizations;
    // Keeps the local save and overwrites the cloud copy with it.
    Platform::Engine::Ref<Platform::Ui::Button> OverwriteButton;
    // Replaces the local save with the cloud copy.
    Platform::Engine::Ref<Platform::Ui::Button> RestoreButton;
    Platform::Engine::Ref<SaveDataUi> LocalSave;
    Platform::Engine::Ref<SaveDataUi> ServerSave;
};

} // namespace Ui::SaveSelectionUi
