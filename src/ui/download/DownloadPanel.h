#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ui/Image.h"
#include "ui/elements/AWidget.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <string>

class DuderoContext;
class DuderoEntity;

namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Download {

class DownloadPanelModel;
class DownloadPanelPresenter;

// The download window's view: the widgets of the panel asset.
class DownloadPanelView : public ::Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// The play screen's download button's view; its panel is the HUD's.
class DownloadButtonPanelView : public ::Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// The progress bar: the image filled to the element's Float, 0 to 1.
class DownloadProgressWidget final : public Dudero::AWidget, public Ecs::Duderos::IOnFloatChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFloatChanged(DuderoEntity& element) override;

    void SetImage(Platform::Ui::Image& image) { _image = image.Owner().GetBehaviourRefTo(image); }

private:
    Platform::Engine::Ref<Platform::Ui::Image> _image;
};

// What DownloadPanel keeps.
struct DownloadPanelNeeds {
    DownloadPanelPresenter& _presenter;
    DownloadPanelModel& _model;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

// The download window's panel: its element "Panel" under the window's, the presenter's values on
// its widgets, and a close (one window back) on either button or when the download stops while it
// shows. Every build asks the model to read the download again.
class DownloadPanel final : public Tarvesk::Windows::APanelBuilder,
                            public Platform::Di::IDisposable,
                            private Platform::Di::Keeps<DownloadPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    using Keeps::Keeps;

    std::string PanelName() const override { return "Panel"; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

    // The element name of the built panel; empty before the first build.
    const std::string& BuiltName() const { return _panelName; }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    // Goes back one window while the panel shows; nothing otherwise.
    void Close();

    std::string _panelName;
    Platform::CompositeDisposable _disposable;
};

// The content download's popup: the common background, its back button, then the download panel.
class DownloadWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IPopUp {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp>;

    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;

private:
    std::string _name = "Download";
};

} // namespace Ui::Download
