#pragma once

// The stack popup's scene side: the offer widget and its pool, the panel that binds the presenter
// to the popup's elements, and the popup window "SelectDropboxCount", opened with a drop box's id.

#include "ecs/Dudero/DuderoContext.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/framework/popups/pools/ElementPools.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/inventory/dropboxes/SelectDropboxCount.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Ui {
class Image;
class Label;
class RectTransform;
} // namespace Platform::Ui

namespace Ui::Dropboxes {

// One offer: the drop box's picture in a frame of the offer's colour, "x" and the stack size, the
// price and, with the scene objects that go with it, the former price.
class SelectDropboxCountWidget final : public Dudero::ButtonWidget,
                                       public Ecs::Duderos::IOnGenericObjectChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Anything but a SelectDropboxCountData is refused before anything changes.
    void OnGenericObjectChanged(DuderoEntity& element) override;

    void SetParts(Platform::Ui::Image& icon, Platform::Ui::Image& iconFrame, Platform::Ui::Label& countText,
                  Platform::Ui::Label& realPrice, Platform::Ui::Label& fakePrice);
    void AddFakePriceObject(Platform::Engine::SceneObject& object);

private:
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Image> _iconFrame;
    Platform::Engine::Ref<Platform::Ui::Label> _countText;
    Platform::Engine::Ref<Platform::Ui::Label> _realPrice;
    Platform::Engine::Ref<Platform::Ui::Label> _fakePrice;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> _objects;
};

// Returned offers wait under the interface canvas, their click subscribers cleared.
class SelectDropboxCountWidgetPool final : public Ui::Popup::ACanvasElementPool<SelectDropboxCountWidget>,
                                           public ISelectDropboxCountElements {
public:
    using SelectDropboxCountWidgetFactory = Ui::Popup::ElementWidgetFactory<SelectDropboxCountWidget>;
    using Injection = Platform::Di::Interfaces<ISelectDropboxCountElements>;

    SelectDropboxCountWidgetPool(SelectDropboxCountWidgetFactory& factory, DuderoContext& dudero,
                                 const Imra::SimpleUi::ICanvasProvider& canvasProvider)
        : ACanvasElementPool(factory, dudero, canvasProvider) {}

    // Null when the panel's element or the container is missing.
    DuderoEntity* Get(std::string_view name, std::string_view panelName,
                      Platform::Engine::SceneObject* container) override;
    void Return(DuderoEntity& element) override;
};

class SelectDropboxCountPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::RectTransform> ElementsContainer;
};

// What SelectDropboxCountPanel keeps.
struct SelectDropboxCountPanelNeeds {
    SelectDropboxCountPanelPresenter& _presenter;
    SelectDropboxCountPanelModel& _model;
    DuderoContext& _dudero;
};

class SelectDropboxCountPanel final : public Tarvesk::Windows::APanelBuilder,
                                      public Platform::Di::IDisposable,
                                      private Platform::Di::Keeps<SelectDropboxCountPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;

    // Sets the drop box the next show offers.
    void Open(const DropboxId& id);
    void Dispose() override;

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHide() override;

private:
    DuderoEntity* Child(std::string_view suffix) const;

    Platform::CompositeDisposable _disposable;
};

// What SelectDropboxCountWindow keeps.
struct SelectDropboxCountWindowNeeds {
    SelectDropboxCountPanelPresenter& _presenter;
};

class SelectDropboxCountWindow final : public Tarvesk::Windows::AWindow,
                                       public Tarvesk::Windows::IPopUp,
                                       public Tarvesk::Windows::IOpenWindow<DropboxId>,
                                       private Platform::Di::Keeps<SelectDropboxCountWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IPopUp,
                                               Tarvesk::Windows::IOpenWindow<DropboxId>>;
    using Keeps::Keeps;

    const std::string& Name() const override { return _name; }
    // Before the panel is built the presenter takes the id itself.
    void Open(const DropboxId& id) override;
    // The drop box the last open asked for.
    const DropboxId& Opened() const { return _opened; }

protected:
    void AddControllers() override;

private:
    std::string _name = "SelectDropboxCount";
    SelectDropboxCountPanel* _panel = nullptr;
    DropboxId _opened = DropboxId::None();
};

} // namespace Ui::Dropboxes
