#pragma once

// The frame every organizer window shares: the organizer panel, which publishes the window's left
// and right column anchors, and the organizer header, a strip of tabs (quests, inventory, blueprints,
// mutations) and a back button that switches between those windows in place.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/common/OrganizerColumns.h"
#include "ui/framework/windows/keys/EOpenWindowType.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/shared/SharedWidgets.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Ui {
class Button;
class RectTransform;
} // namespace Platform::Ui
namespace Ui::Guidance {
class IQuestBookOpener;
}

namespace Ui::Organizers {

class OrganizerPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    ColumnAnchor PanelLeft;
    ColumnAnchor PanelRight;
};

// What OrganizerPanel keeps.
struct OrganizerPanelNeeds {
    OrganizerPanelPresenter& _presenter;
};

class OrganizerPanel final : public Tarvesk::Windows::APanelBuilder, private Platform::Di::Keeps<OrganizerPanelNeeds> {
public:
    using Keeps::Keeps;

protected:
    void BindViews(DuderoContext& context) override;
};

class OrganizerHeaderPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Platform::Ui::Button> BackButton;
    // One per tab, in view order.
    std::vector<Platform::Engine::Ref<::Ui::Hud::OrganizerHeaderButtonBehaviour>> Behaviours;
};

// What OrganizerHeaderPanel keeps.
struct OrganizerHeaderPanelNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
    ::Ui::Guidance::IQuestBookOpener& _questBook;
};

// One header for every organizer window that shows it: each builds its own element of it, and the
// tab of the window now shown does nothing when tapped.
class OrganizerHeaderPanel final : public Tarvesk::Windows::APanelBuilder,
                                   public Platform::Di::IDisposable,
                                   private Platform::Di::Keeps<OrganizerHeaderPanelNeeds> {
public:
    using Type = ::Ui::Hud::EOrganizerHeaderButtonsType;
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit OrganizerHeaderPanel(const OrganizerHeaderPanelNeeds& needs);
    ~OrganizerHeaderPanel() override;

    // The element of this header under parent: the one built before, else a new one with a child
    // per tab.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override;

    // Called by a window's opening with its own tab: only that tab looks active.
    void SetSelector(Type type);
    // Opens TWindow in place of the current window, unless its tab is the one shown.
    template <typename TWindow>
    void OpenWindow(Type type) {
        if (!Select(type)) return;
        _opener.OpenWindow<TWindow>(Tarvesk::Windows::EOpenWindowType::RemoveCurrent);
    }

    Type CurrentType() const { return _currentType; }
    // The tab of that type, none when the view has none.
    ::Ui::Hud::OrganizerHeaderButtonBehaviour* Button(Type type) const;

protected:
    void OnShowBegin() override;

private:
    void Initialize();
    // Makes type the current one; false when it already was.
    bool Select(Type type);
    void OnTab(Type type);

    Type _currentType = Type::None;
    bool _initialized = false;
    Platform::CompositeDisposable _disposable;
    std::map<Type, Platform::Engine::Ref<::Ui::Hud::OrganizerHeaderButtonBehaviour>> _buttons;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// The tab type's name, which is its element's name.
std::string ToString(::Ui::Hud::EOrganizerHeaderButtonsType type);

} // namespace Ui::Organizers
