#include "debug/cheats/saves/InterfaceCheats.h"

#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "debug/cheats/CheatDrawers.h"
#include "debug/cheats/CheatsPopup.h"
#include "platform/di/Container.h"
#include "services/logging/D.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/ItemPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/windows/keys/IWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/updates/UpdateGameVersionInfo.h"
#include "ui/login/ServerSavePopups.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Ui::Cheats {

namespace InterfaceCheatsParts {

void Button(APanelDrawer& drawer, const char* label, float fontSize, APanelDrawer::Action action) {
    drawer.BuildButton(std::move(action)).SetLabel(label).SetFontSize(fontSize).Apply();
}

} // namespace InterfaceCheatsParts

void SaveAccountConnectionPopupCheat::Create(CheatPanelDrawer& drawer) {
    using InterfaceCheatsParts::Button;
    drawer.BeginFolder("ServerSave", "Cheats.Folder", false);
    Button(drawer, "SaveAccountConnection", 25.0f, [this] { _connection.BuildPopup(); });
    Button(drawer, "DisconnectAccount", 25.0f, [this] { _disconnect.BuildPopup(); });
    Button(drawer, "AccountConnected", 25.0f, [this] { _connected.BuildPopup(); });
    drawer.EndFolder();
}

UpdateGameInfoCheat::~UpdateGameInfoCheat() = default;

void UpdateGameInfoCheat::Create(CheatPanelDrawer& drawer) {
    _last = _database.All.empty() ? nullptr : &_database.All.back();
    drawer.AddButton("Open Update info", [this] { Open(); });
}

void UpdateGameInfoCheat::Open() {
    if (_last == nullptr) {
        D::Warning("[UpdateGameInfoCheat] The update table has no entry to show");
        return;
    }
    _opener.OpenWindow<Ui::UpdateGameVersionInfo::UpdateGameVersionInfoWindow>(
        *_last, Tarvesk::Windows::EOpenWindowType::Default);
}

void WindowCheats::Create(CheatPanelDrawer& drawer) {
    drawer.AddButton("Open Window...", [this] { ShowWindows(); });
}

void WindowCheats::ShowWindows() {
    std::vector<Tarvesk::Windows::IWindow*> windows = _container.ResolveAll<Tarvesk::Windows::IWindow>();
    std::stable_sort(windows.begin(), windows.end(),
                     [](const Tarvesk::Windows::IWindow* left, const Tarvesk::Windows::IWindow* right) {
                         return left->Name() < right->Name();
                     });
    _popupDrawer.Layout()
        .BeginGroup(std::string(), ALayoutBuilder::DefaultGroup, -1.0f)
        .AddContentSizeFitter(Platform::Ui::EFitMode::Unconstrained, Platform::Ui::EFitMode::PreferredSize)
        .SetGridAndSpacing(384.0f, 60.0f, 2.0f);
    for (Tarvesk::Windows::IWindow* window : windows) {
        const Ui::WindowTypeKey type = Ui::WindowTypeKey::OfObject(*window);
        InterfaceCheatsParts::Button(_popupDrawer, window->Name().c_str(), 24.0f, [this, type] {
            _opener.OpenWindow(type, Tarvesk::Windows::EOpenWindowType::Default);
        });
    }
    _popupDrawer.EndGroup();
    _opener.OpenWindow<CheatsPopupWindow, std::pair<std::string, std::string>>(
        {"Windows", "UiIcons.Map"}, Tarvesk::Windows::EOpenWindowType::Default);
}

void PopupCheat::Create(CheatPanelDrawer& drawer) {
    drawer.AddButton("TruckCheat", [this] { ShowTruck(); });
}

void PopupCheat::ShowTruck() {
    using namespace Ui::Popup;
    _popup.Create();
    IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter)
        .SetIcon("Coins")
        .SetIconSize(EIconPopupIconSize::x380);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption)
        .SetLabel("This is caption");
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterTall)
        .SetLabel("Super puper wide string to extra size\n with extra size and something more");
    NamedCaptionBlockBuilderExtension::AddNamedCaption(_popup, ENamedCaptionBlockPosition::BottomCenter)
        .SetCaption("+ 50 coins reward")
        .SetLabel("Organizer.Character.Body")
        .SetMark(0)
        .SetImage("Ammo.5.56mm");
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel("Ok", true);
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, false, ECloseButtonBlockPosition::TopRight);
    _popup.Flush(true, false);
}

void TestCheat::Test() {
    D::Log("[ICheat]", "TEST");
    _popupDrawer.BeginHorizontalGroup("Some");
    for (int i = 0; i < 4; ++i) _popupDrawer.AddButton("SOME", nullptr);
    _popupDrawer.EndGroup();
    _popupDrawer.Layout().BeginGroup("Grid", ALayoutBuilder::DefaultGroup, 512.0f).SetGridAndSpacing(128.0f, 10.0f);
    for (int i = 1; i <= 20; ++i) {
        const bool again = i == 4 || i == 11 || i == 19;
        _popupDrawer.AddButton("SOME", again ? APanelDrawer::Action([this] { Test(); }) : APanelDrawer::Action());
    }
    _popupDrawer.EndGroup();
    _opener.OpenWindow<CheatsPopupWindow>(Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace Ui::Cheats
