/*
 * Publishes an organizer window's column anchors and runs the header whose tabs switch between
 * those windows. The header collects its tabs from the view once, on the first SetSelector or
 * element build, into a map by type that the later steps share. A tapped tab goes through OnTab
 * and OpenWindow to Select, which drops the tap if that type is already current. The current type
 * is shared by all windows that show this header, so each window has to report its own tab through
 * SetSelector when it opens.
 */
#include "ui/inventory/window/OrganizerPanels.h"

#include "core/math/RectExtension.h"
#include "core/text/EnumText.h"
#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "items/use/BlueprintsWindow.h"
#include "platform/core/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/guidance/quests/IQuestBookOpener.h"
#include "ui/guidance/quests/QuestsWindow.h"
#include "ui/hud/PlayerMutationWindow.h"
#include "ui/inventory/window/InventoryWindow.h"

namespace Ui::Organizers {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;
using Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable;

// The text names the tab's element and its joint, so changing an entry renames both: Quests gives
// the element "Quests" and the joint "Root.Quests".
std::string ToString(::Ui::Hud::EOrganizerHeaderButtonsType type) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "None"},       {1, "Quests"}, {2, "Inventory"},
                                                        {3, "Blueprints"}, {4, "Shop"},   {5, "Coins"},
                                                        {6, "Boosters"},   {7, "Map"},    {8, "Mutation"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(type), members);
}

void OrganizerPanel::BindViews(DuderoContext&) {
    auto* view = GetView<OrganizerPanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[OrganizerPanel] its view is not an organizer panel view",
                                  "Give the panel's asset an OrganizerPanelView");
    }
    // The presenter receives the anchors here, so whatever reads the columns through it depends on
    // this panel's views having been bound.
    _presenter.PanelLeft.Value(view->PanelLeft);
    _presenter.PanelRight.Value(view->PanelRight);
}

OrganizerHeaderPanel::OrganizerHeaderPanel(const OrganizerHeaderPanelNeeds& needs) : Keeps(needs) {}

OrganizerHeaderPanel::~OrganizerHeaderPanel() { _disposable.Dispose(); }

// With the map empty, Button returns null and the loops over the tabs do nothing.
void OrganizerHeaderPanel::Dispose() {
    _disposable.Dispose();
    _buttons.clear();
}

::Ui::Hud::OrganizerHeaderButtonBehaviour* OrganizerHeaderPanel::Button(Type type) const {
    const auto found = _buttons.find(type);
    // Null has two causes: the view has no tab of this type, or the stored reference no longer
    // resolves. Callers have to test for it in both cases.
    return found == _buttons.end() ? nullptr : found->second.Get();
}

// Runs its body once, although both SetSelector and BuildHierarchy call it; a second pass would
// subscribe the buttons twice and trip the duplicate check below.
void OrganizerHeaderPanel::Initialize() {
    if (_initialized) return;
    auto* view = GetView<OrganizerHeaderPanelView>();
    if (view == nullptr) {
        throw Platform::Exception("[OrganizerHeaderPanel] its view is not an organizer header view",
                                  "Give the panel's asset an OrganizerHeaderPanelView");
    }
    // Set only after the view was found, so a call that throws for a missing view leaves the
    // header free to try again.
    _initialized = true;
    if (Platform::Ui::Button* back = view->BackButton.Get())
        OnClickSubscribeDisposable(*back, [this] { _opener.BackWindow(); }).AddTo(_disposable);
    for (const auto& behaviour : view->Behaviours) {
        ::Ui::Hud::OrganizerHeaderButtonBehaviour* live = behaviour.Get();
        if (live == nullptr) continue;
        // The map holds one tab per type, so emplace reports a second tab of the same type by
        // returning false, and that is treated as a setup error.
        if (!_buttons.emplace(live->Type, behaviour).second) {
            throw Platform::Exception("[OrganizerHeaderPanel] two tabs of the type " + ToString(live->Type),
                                      "Give each tab of the header's view its own type");
        }
    }
    // Only these four types have a window in OnTab. A tab of another type, such as Shop, still
    // gets an element and a place in the map, but no click handler.
    for (Type type : {Type::Inventory, Type::Blueprints, Type::Quests, Type::Mutation}) {
        ::Ui::Hud::OrganizerHeaderButtonBehaviour* tab = Button(type);
        if (tab == nullptr) continue;
        if (Platform::Ui::Button* button = tab->Button.Get())
            OnClickSubscribeDisposable(*button, [this, type] { OnTab(type); }).AddTo(_disposable);
    }
}

void OrganizerHeaderPanel::OnTab(Type type) {
    switch (type) {
    case Type::Inventory:
        OpenWindow<InventoryWindow>(type);
        break;
    case Type::Blueprints:
        OpenWindow<::Ui::Blueprints::BlueprintsWindow>(type);
        break;
    case Type::Quests:
        OpenWindow<::Ui::Guidance::QuestsWindow>(type);
        break;
    case Type::Mutation:
        OpenWindow<::Ui::PlayerMutationWindow>(type);
        break;
    default:
        break;
    }
}

// Records the type before the window is opened, so a second tap on the same tab returns false and
// opens nothing.
bool OrganizerHeaderPanel::Select(Type type) {
    if (type == _currentType) return false;
    _currentType = type;
    return true;
}

DuderoEntity* OrganizerHeaderPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent == nullptr) throw Platform::Exception("[OrganizerHeaderPanel] has no parent element");
    // The name is derived from the parent's, so each window finds its own element, and building
    // again under the same parent returns the existing one without adding children.
    if (DuderoEntity* built =
            DuderoContextExtensions::Find(context, DuderoContextExtensions::ChildName(*parent, PanelName())))
        return built;
    Initialize();
    auto* view = GetView<OrganizerHeaderPanelView>();
    DuderoEntity* element = CreateOwnElement(context, parent, view != nullptr ? &view->GetTransform() : nullptr);
    // The element shares the parent's disposable instead of getting one of its own.
    if (parent->hasCompositeDisposable())
        element->AddCompositeDisposable(parent->compositeDisposable().Reference, false);
    // The map is sorted by type, so the children are created in the order of the enum's values,
    // not in the view's order.
    for (const auto& [type, behaviour] : _buttons) {
        ::Ui::Hud::OrganizerHeaderButtonBehaviour* tab = behaviour.Get();
        if (tab == nullptr) continue;
        const std::string name = ToString(type);
        DuderoEntity* child =
            DuderoContextExtensions::Create(context, *element, name, EUiType::Button, {}, tab->Rect.Get());
        child->AddJoint("Root." + name);
        child->AddQuadrant(Zelk::Extensions::EQuadrant::Backward, 90.0f);
    }
    return element;
}

// Writes the type directly instead of through Select: after a tap OnTab has already recorded it,
// and the tabs must still be repainted. It also corrects the type when a window opens by a way
// other than its tab.
void OrganizerHeaderPanel::SetSelector(Type type) {
    _currentType = type;
    // A window opens before it builds its panels' elements: the tabs are taken from the view now.
    if (GetView<OrganizerHeaderPanelView>() != nullptr) Initialize();
    for (const auto& [tabType, behaviour] : _buttons)
        if (::Ui::Hud::OrganizerHeaderButtonBehaviour* tab = behaviour.Get()) tab->SetActive(tabType == type);
}

void OrganizerHeaderPanel::OnShowBegin() {
    if (::Ui::Hud::OrganizerHeaderButtonBehaviour* quests = Button(Type::Quests))
        quests->SetActive(_questBook.CanOpen());
}

} // namespace Ui::Organizers
