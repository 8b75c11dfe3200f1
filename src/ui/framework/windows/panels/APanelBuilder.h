#pragma once

#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "ui/elements/keys/IUiElement.h"
#include "ui/framework/windows/panels/IPanel.h"

#include <memory>
#include <string>

namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Tarvesk::Windows {

class AsyncPanelFactory;

// The logic half of a panel: a single instance of the scene container, so a panel several
// windows list is one object with one view and one element. It loads its view once per scene
// through its factory, builds its elements once under the window that builds it first, and shows
// and hides the view with hooks around. Its loads and shows end with it: none resumes into a
// builder that is gone.
class APanelBuilder : public IPanelBuilder, public Dudero::IUiElement {
public:
    APanelBuilder();
    ~APanelBuilder() override;
    APanelBuilder(const APanelBuilder&) = delete;
    APanelBuilder& operator=(const APanelBuilder&) = delete;

    // Does nothing while visible; fails when the view was never loaded.
    Platform::Tasks::Task<> Show() override;
    // Does nothing without a view or while hidden.
    Platform::Tasks::Task<> Hide() override;
    void SetAsLastSibling() override;
    // The builder's class name without its namespace; its element's name.
    virtual std::string PanelName() const;
    // Loads the view the first time; a load under way elsewhere is waited for frame by frame. A
    // failed load fails the task and leaves no view, so a later call tries again.
    Platform::Tasks::Task<> LoadPanel() override;
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    // Supplied by the container before the builder is used (UiInjectionExtensions).
    void SetReference(AsyncPanelFactory& reference, Platform::Tasks::MainThreadScheduler& scheduler);

    bool IsVisible() const { return _isVisible; }
    bool IsLoading() const { return _loading; }
    AsyncPanelFactory* Reference() const { return _reference; }
    DuderoEntity* UiElement() const { return _uiElement.Get(); }
    // The loaded view, none before.
    IElementsPanelView* View() const { return _view.Get(); }
    template <typename TView>
    TView* GetView() const {
        IElementsPanelView* view = View();
        return view != nullptr ? view->GetView<TView>() : nullptr;
    }

protected:
    void IsVisible(bool visible) { _isVisible = visible; }

    // The short hierarchy some panels build instead: only the panel's element under parent, with no
    // subscriptions component, rectangle, widget elements or hooks. Called once, when the panel has
    // no element yet; throws without a parent. The element may carry the view's object.
    DuderoEntity* CreateOwnElement(DuderoContext& context, DuderoEntity* parent,
                                   Platform::Engine::SceneObject* object = nullptr);

    // Hooks of the concrete panels; the base ones do nothing.
    virtual void BindViews(DuderoContext& context);
    virtual void BindModels() {}
    virtual void Activate() {}
    virtual void OnShowBegin() {}
    virtual void OnShow() {}
    virtual void OnHideBegin() {}
    virtual void OnHide() {}

private:
    Platform::Tasks::Task<> Load(Platform::Tasks::CancellationToken token);
    Platform::Tasks::Task<> Showing();
    Platform::Tasks::Task<> Hiding();
    IElementsPanelView& LoadedView() const;

    Platform::Ecs::EntityRef<DuderoEntity> _uiElement{"Panel builder", Platform::Ecs::EOnDestroyed::LetGo};
    bool _isVisible = false;
    Platform::Engine::Ref<IElementsPanelView> _view;
    bool _loading = false;
    AsyncPanelFactory* _reference = nullptr;
    // What the view's load waits on, given with the factory.
    Platform::Tasks::MainThreadScheduler* _loadScheduler = nullptr;
    // Lets the panel's element tell that this builder is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Tarvesk::Windows
