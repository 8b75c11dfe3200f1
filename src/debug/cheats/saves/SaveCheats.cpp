#include "debug/cheats/saves/SaveCheats.h"

#include "debug/cheats/CheatDrawers.h"
#include "persistence/dataservice/FileDataService.h"
#include "persistence/dataservice/IInstallSave.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "services/logging/D.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/styles/keys/EUiButtonType.h"

#include <utility>

namespace Ui::Cheats {

namespace SaveCheatsParts {

std::string Numbered(std::string_view text, std::int32_t number) {
    std::string result(text);
    const std::size_t at = result.find("{0}");
    if (at != std::string::npos) result.replace(at, 3, std::to_string(number));
    return result;
}

Platform::Result<> Logged(std::string message) {
    D::Error(SaveCheats::Log, message);
    return Platform::Fail(std::move(message));
}

} // namespace SaveCheatsParts

SaveCheats::SaveCheats(const SaveCheatsNeeds& needs) : Keeps(needs) { _saveDisabledByLoad = false; }

void SaveCheats::Create(CheatPanelDrawer& drawer) {
    using SaveCheatsParts::Numbered;
    drawer.BeginFolder("Save/Load", "UiIcons.DownloadInProgress", false);
    drawer.BeginHorizontalGroup("Save");
    for (std::int32_t slot = 0; slot < Slots; ++slot)
        drawer.BuildButton([this, slot] { AskSave(slot); })
            .SetLabel(Numbered("Save\n{0}", slot + 1))
            .SetFontSize(24)
            .Apply();
    drawer.EndGroup();
    drawer.BeginHorizontalGroup("Load");
    for (std::int32_t slot = 0; slot < Slots; ++slot)
        drawer.BuildButton([this, slot] { AskLoad(slot); })
            .SetLabel(Numbered("Load\n{0}", slot + 1))
            .SetFontSize(24)
            .Apply();
    drawer.EndGroup();
    drawer.AddButton("Kill game", [this] { _application.Quit(); });
    drawer.EndFolder();
}

std::filesystem::path SaveCheats::SavePath() const {
    return _application.PersistentDataPath() / Zelk::DataService::FileDataService::FileName;
}

std::filesystem::path SaveCheats::SlotPath(std::int32_t slot) const {
    return _application.PersistentDataPath() / SaveCheatsParts::Numbered("save_{0}.sqlite", slot);
}

void SaveCheats::AskSave(std::int32_t slot) {
    // A cheat: a failed save is logged by the save service.
    Confirm(SaveCheatsParts::Numbered("Сохранить в слот [{0}]?", slot + 1), [this, slot] { (void)Save(slot); });
}

void SaveCheats::AskLoad(std::int32_t slot) {
    // A cheat: a failed load is logged by the save service.
    Confirm(SaveCheatsParts::Numbered("Загрузить слот [{0}]?", slot + 1), [this, slot] { (void)Load(slot); });
}

Platform::Result<> SaveCheats::Save(std::int32_t slot) {
    namespace Files = Platform::Engine::Files;
    const std::filesystem::path save = SavePath();
    if (!Files::IsFile(save)) return SaveCheatsParts::Logged("Save file does not exists!\n" + save.string());
    auto bytes = Files::ReadWhole(save);
    if (!bytes) return SaveCheatsParts::Logged("The save file could not be read: " + bytes.Error());
    // Written whole in the data folder: a crash keeps the old slot, and a link planted at the
    // slot's name is replaced, never written through.
    const std::filesystem::path target = SlotPath(slot);
    if (auto written = Files::WriteAtomically(target, *bytes); !written)
        return SaveCheatsParts::Logged("The slot " + target.string() + " was not written: " + written.Error());
    return {};
}

Platform::Result<> SaveCheats::Load(std::int32_t slot) {
    namespace Files = Platform::Engine::Files;
    const std::filesystem::path source = SlotPath(slot);
    if (!Files::IsFile(source))
        return SaveCheatsParts::Logged("Save file save_'" + std::to_string(slot) + "'.sqlite does not exists!\n" +
                                       source.string());
    auto bytes = Files::ReadWhole(source);
    if (!bytes) return SaveCheatsParts::Logged("The slot could not be read: " + bytes.Error());
    if (auto installed = _saveFile.InstallSave(*bytes); !installed)
        return SaveCheatsParts::Logged("The slot " + source.string() + " was not loaded: " + installed.Error());
    _saveDisabledByLoad = true;
    ShowLoaded();
    return {};
}

void SaveCheats::Confirm(const std::string& question, std::function<void()> action) {
    using namespace Ui::Popup;
    _popup.Create();
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetString(question);
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel("Да", true)
        .SetStyle(Ui::Styles::EUiButtonType::Orange)
        .SetAction(std::move(action));
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel("Нет", true)
        .SetStyle(Ui::Styles::EUiButtonType::SolidGray);
    BackgroundBlockBuilderExtension::AddBackground(_popup);
    _popup.Flush(true, false);
}

void SaveCheats::ShowLoaded() {
    using namespace Ui::Popup;
    _popup.Create();
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption)
        .SetString("Сохранение восстановлено");
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter)
        .SetString("Сохранения отключены до перезагрузки локации. Перезагрузи игру.");
    BackgroundBlockBuilderExtension::AddBackground(_popup);
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight);
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel("Закрыть игру", true)
        .SetAction([this] { _application.Quit(); });
    _popup.Flush(false, false);
}

} // namespace Ui::Cheats
