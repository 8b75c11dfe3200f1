/*
 * Runs a popup whose frame stays while its content is drawn anew for each opening. The window adds
 * the panel, the panel's first build publishes the content container through the presenter, Open
 * fills in the header and icon, and the start of hiding destroys the container's children. The
 * container itself survives, so it needs publishing only once. The functions at the end build the
 * view that the panel reads and register it as a template.
 */
#include "debug/cheats/CheatsPopup.h"

#include "core/ui/UiReactiveExtension.h"
#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/testhelpers/TestHelperPanel.h"

#include <vector>

namespace Ui {

CheatsPopupPanel::~CheatsPopupPanel() { _disposable.Dispose(); }

DuderoEntity* CheatsPopupPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A second initialization would add another click listener, and one click on the close button
    // would then go back two windows.
    if (!_initialized) Initialize();
    return APanelBuilder::BuildHierarchy(context, parent);
}

void CheatsPopupPanel::Initialize() {
    auto* view = GetView<CheatsPopupPanelView>();
    if (view == nullptr)
        throw Platform::Exception("[CheatsPopupPanel] Initialized before its view was loaded",
                                  "Build it through its window, which loads the view first");
    // Set only after the view check, so a call that came too early can be repeated once the view
    // is loaded.
    _initialized = true;
    // Subscribers receive the container here, before anything is drawn into it.
    _presenter.Container.Value(view->Container);
    if (Platform::Ui::Button* close = view->CloseButton.Get())
        Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*close, [this] {
            // The listener captures the panel itself, so _disposable must drop it before the panel
            // is gone; the destructor sees to that even without a Dispose call.
            OnClose();
        }).AddTo(_disposable);
}

void CheatsPopupPanel::Open(const std::string& header, const std::string& icon) {
    auto* view = GetView<CheatsPopupPanelView>();
    if (view == nullptr) return;
    if (Platform::Ui::Label* text = view->Header.Get()) text->Text(header);
    // An unknown icon name clears the sprite, so the icon of an earlier opening does not remain.
    if (Platform::Ui::Image* image = view->Icon.Get()) image->SetSprite(_icons.Has(icon) ? _icons.Find(icon) : nullptr);
}

void CheatsPopupPanel::OnClose() { _windowOpener.BackWindow(); }

void CheatsPopupPanel::Dispose() { _disposable.Dispose(); }

void CheatsPopupPanel::ClearContent(Platform::Engine::SceneObject& container) {
    // Taken first: destroying detaches each child from the list being read.
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> content;
    content.reserve(container.ChildCount());
    for (std::size_t i = 0; i < container.ChildCount(); ++i) content.push_back(container.Child(i).GetRef());
    // Each handle is resolved just before use, so a child that went away meanwhile is skipped.
    for (const auto& child : content)
        if (Platform::Engine::SceneObject* object = child.Get()) object->Destroy();
}

void CheatsPopupPanel::OnHideBegin() {
    APanelBuilder::OnHideBegin();
    auto* view = GetView<CheatsPopupPanelView>();
    if (Platform::Engine::SceneObject* container = view != nullptr ? view->Container.Get() : nullptr)
        ClearContent(*container);
}

void CheatsPopupWindow::AddControllers() {
    AddController<Hud::BackgroundPanel>();
    AddController<Hud::BackgroundBackPanel>();
    // Open works through this pointer, so it throws until the controllers have been added.
    _panel = &AddController<CheatsPopupPanel>();
}

void CheatsPopupWindow::Open(const std::pair<std::string, std::string>& headerAndIcon) {
    if (_panel == nullptr) {
        throw Platform::Exception("[CheatsPopupWindow] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    _panel->Open(headerAndIcon.first, headerAndIcon.second);
}

void BuildCheatsPopupPanelView(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::RefTo;
    using TestHelpers::PlaceTopLeft;
    auto& rect = object.AddBehaviour<Platform::Ui::RectTransform>();
    rect.SizeDelta({1100.0f, 900.0f});
    auto& view = object.AddBehaviour<CheatsPopupPanelView>(tweens, scheduler);
    // Offsets run from the top left corner, with y negative downwards. The parts leave a margin of
    // 20 inside 1100 by 900: the icon ends at 20 + 80 = 100 and the header starts at 120, the
    // close button ends at 980 + 100 = 1080, and the container ends at 120 + 760 = 880.
    Platform::Engine::SceneObject& icon = PlaceTopLeft(object, "Icon", {20.0f, -20.0f}, {80.0f, 80.0f});
    auto& image = icon.AddBehaviour<Platform::Ui::Image>();
    image.RaycastTarget(false);
    view.Icon = RefTo(image);
    auto& header =
        PlaceTopLeft(object, "Header", {120.0f, -20.0f}, {800.0f, 80.0f}).AddBehaviour<Platform::Ui::Label>();
    header.RaycastTarget(false);
    view.Header = RefTo(header);
    Platform::Engine::SceneObject& close = PlaceTopLeft(object, "CloseButton", {980.0f, -20.0f}, {100.0f, 80.0f});
    // The image gives the button an area to be clicked, so its raycast is not switched off as the
    // icon's is.
    close.AddBehaviour<Platform::Ui::Image>();
    view.CloseButton = RefTo(close.AddBehaviour<Platform::Ui::Button>());
    Platform::Engine::SceneObject& container = PlaceTopLeft(object, "Container", {20.0f, -120.0f}, {1060.0f, 760.0f});
    auto& column = container.AddBehaviour<Platform::Ui::VerticalLayoutGroup>();
    column.Spacing(2.0f);
    // Children keep their own heights instead of being sized or spread to fill the column: two of
    // height 100 take 100 + 2 + 100 = 202.
    column.ChildControlHeight(false);
    column.ChildForceExpandHeight(false);
    view.Container = container.GetRef();
}

void RegisterCheatsPopupPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler) {
    // The template's builder keeps references to both services, so they must outlive its use by
    // the asset system.
    assets.RegisterTemplate(std::string(CheatsPopupPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildCheatsPopupPanelView(object, tweens, scheduler);
                            });
}

} // namespace Ui
