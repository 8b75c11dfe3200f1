/*
 * Assembles the scout screen from shared panels and lays out the scene object that its own panel
 * is loaded from. Adding the controllers fills two panel pointers, and opening with a station then
 * hands that station to the scout panel and to the element's link, so the panels have to exist
 * first. The opening without arguments and the hiding form a pair around the context menu flipper.
 * The layout half is independent of the window: a registered template builds the view, its buttons
 * and its row of search slots, and the slots keep the order in which they were made.
 */
#include "ui/stations/ScoutStationWindow.h"

#include "economy/store/OrganizerBackgroundPanel.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/RootButtonPanels.h"
#include "ui/framework/windows/common/StorageButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"
#include "ui/inventory/cells/DraggablePanel.h"
#include "ui/inventory/window/InventoryLayout.h"
#include "ui/inventory/window/InventoryPanel.h"
#include "ui/inventory/window/OrganizerPanels.h"
#include "ui/stations/ScoutStationPanel.h"

namespace Stations::Ui {

ScoutStationWindow::ScoutStationWindow(const ScoutStationWindowNeeds& needs) : Keeps(needs) {}

ScoutStationWindow::~ScoutStationWindow() = default;

// Both stored pointers stay null until this has run, and the two Open overloads test for that.
void ScoutStationWindow::AddControllers() {
    AddController<::Ui::Store::OrganizerBackgroundPanel>();
    AddController<::Ui::Organizers::OrganizerPanel>();
    _panel = &AddController<ScoutStationPanel>();
    AddController<::Ui::Organizers::InventoryPanel>();
    AddController<::Ui::Hud::TopBorderPanel>();
    _topLabelPanel = &AddController<::Ui::Hud::TopLabelPanel>();
    AddController<::Ui::Hud::CurrencyPanel>();
    AddController<::Ui::Hud::StorageButtonPanel>();
    AddController<::Ui::InventoryUi::DraggablePanel>();
    AddController<::Ui::Organizers::RootButtonPanel>();
}

void ScoutStationWindow::Open() {
    if (_topLabelPanel != nullptr) _topLabelPanel->Set(TopIcon, TopKey);
    // Hide takes this registration back, so keep the two together; otherwise the flipper would go
    // on holding a panel whose window is hidden.
    if (_panel != nullptr) _contextMenuFlipper.Register(*_panel);
    _inventoryFlipper.SetLeft();
}

void ScoutStationWindow::Hide() {
    _contextMenuFlipper.Clear();
    AWindow::Hide();
}

// Both checks come before anything is changed, so a throw leaves the panel's station and the link
// as they were. The panel gives its states the station only at its next show, so this has to
// happen before the panel is shown.
void ScoutStationWindow::Open(StructureEntity* const& station) {
    if (station == nullptr) throw Platform::Exception("[ScoutStationWindow] opened with no station");
    if (_panel == nullptr) {
        throw Platform::Exception("[ScoutStationWindow] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    // The panel's states and its advert boost need the station too, not only the element's link.
    _panel->SetStation(*station);
    // The station is kept as well as linked, because BuildHierarchy links it again from here when
    // the element is made later.
    _station.Keep(*station);
    _station.LinkTo(UiElement());
}

DuderoEntity* ScoutStationWindow::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWindow::BuildHierarchy(context, parent);
    // Covers an element built after the station was given; Open covers a window that already has
    // its element.
    _station.LinkTo(element);
    return element;
}

// --- Template ---

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::Part;
using Platform::Ui::TemplateParts::RefTo;

// A colour role on the object's graphic, hidden until a state gives it a colour.
::Ui::Styles::UiColoredBehaviour& Colored(SceneObject& object, const ::Ui::Styles::StyleConfig& style) {
    auto& colored = object.AddBehaviour<::Ui::Styles::UiColoredBehaviour>();
    // The graphic has to be on the object before this call, which is why callers create the image
    // or label first and pass its owner.
    colored.Target = object.GetBehaviourRef<Platform::Ui::AGraphic>();
    colored.Type = ::Ui::Styles::ETextType::None;
    colored.Set(style);
    return colored;
}

// Each call makes a sprite of its own, so the panel's four slots with three pictures each hold
// twelve sprite objects.
Platform::Ui::SpriteRef SlotSprite(const char* name) { return std::make_shared<Platform::Ui::Sprite>(name, 96, 96); }

// Builds one slot and fills the references that the slot's states draw with. The object's name
// ends in the index, so index 0 gives "SearchSlot0" and the last of four gives "SearchSlot3"; the
// panel names its slot elements by the same pattern.
ScoutSlotElementBehaviour& MakeSlot(SceneObject& parent, std::size_t index, const ::Ui::Styles::StyleConfig& style) {
    SceneObject& object = Child(parent, ScoutStationPanel::SlotName + std::to_string(index));
    auto& slot = object.AddBehaviour<ScoutSlotElementBehaviour>();
    slot._icon = RefTo(Part<Platform::Ui::Image>(object, "Icon"));
    // Separate from "Icon" above: this image takes the slot's own lock, available or refusal
    // picture and has its own colour role.
    Platform::Ui::Image& slotIcon = Part<Platform::Ui::Image>(object, "SlotIcon");
    slot._slotIcon = RefTo(slotIcon);
    slot._slotIconColor = RefTo(Colored(slotIcon.Owner(), style));
    SceneObject& button = Child(object, "Button");
    slot._buttonImage = RefTo(button.AddBehaviour<Platform::Ui::Image>());
    slot._button = RefTo(button.AddBehaviour<Platform::Ui::Button>());
    Platform::Ui::Label& label = Part<Platform::Ui::Label>(button, "Label");
    // The text key and the colour role sit on the same label object, so a state can change either
    // one without touching the other.
    slot._buttonLabel = RefTo(label.Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    slot._label = RefTo(Colored(label.Owner(), style));
    slot._countLabel = RefTo(Part<Platform::Ui::Label>(object, "Count"));
    slot._progress = RefTo(Part<Platform::Ui::Slider>(object, "Progress"));
    slot._lockIcon = SlotSprite("scout_slot_lock");
    slot._availableIcon = SlotSprite("scout_slot_available");
    slot._notAcceptIcon = SlotSprite("scout_slot_not_accept");
    return slot;
}

} // namespace

ScoutStationPanelView& BuildScoutStationPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                  Platform::Tasks::MainThreadScheduler& scheduler,
                                                  const ::Ui::Styles::StyleConfig& style) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<ScoutStationPanelView>(tweens, scheduler);
    // Makes a label and puts the localization behaviour on the same object. The reference returned
    // is to that behaviour, since the view sets these texts by key and not as plain strings.
    const auto localized = [&object](const char* name) {
        return RefTo(
            Part<Platform::Ui::Label>(object, name).Owner().AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    };
    view.Image = RefTo(Part<Platform::Ui::Image>(object, "Image"));
    view.ScoutName = RefTo(Part<Platform::Ui::Label>(object, "ScoutName"));
    view.ScoutDescription = localized("ScoutDescription");
    SceneObject& accept = Child(object, "AcceptButton");
    auto& acceptButton = accept.AddBehaviour<::Ui::Styles::UiButtonBehaviour>();
    acceptButton.Button = RefTo(accept.AddBehaviour<Platform::Ui::Button>());
    acceptButton._buttonText = RefTo(Part<Platform::Ui::Label>(accept, "Label"));
    view.AcceptButton = RefTo(acceptButton);
    SceneObject& advert = Child(object, "AdButton");
    auto& adButton = advert.AddBehaviour<Ecs::Duderos::AdvertiseButtonBehaviour>();
    adButton.Button = RefTo(advert.AddBehaviour<Platform::Ui::Button>());
    view.AdButton = RefTo(adButton);
    view.BlockButtonText = localized("BlockButtonText");
    view.PanelDescriptionLabel = localized("PanelDescriptionLabel");
    SceneObject& timer = Child(object, "TimerContainer");
    // The view keeps the container besides the label inside it, so the whole timer block can be
    // reached as well as its text.
    view.TimerContainer = timer.GetRef();
    view.TimerCounter = RefTo(Part<Platform::Ui::Label>(timer, "TimerCounter"));
    SceneObject& queueObject = Child(object, "Queue");
    auto& queue = queueObject.AddBehaviour<ScoutStationQueuePanelView>();
    // The position in Slots must match the number in the slot's name, because a tap reports that
    // position as the slot index.
    for (std::size_t i = 0; i < ScoutSearchSlots; ++i) queue.Slots.push_back(RefTo(MakeSlot(queueObject, i, style)));
    view.Queue = RefTo(queue);
    return view;
}

// The factory holds the tween manager and the scheduler by reference, so both must outlive the
// registration. The style is captured as a shared pointer and stays alive with the factory.
void RegisterScoutStationPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler,
                               std::shared_ptr<const ::Ui::Styles::StyleConfig> style) {
    assets.RegisterTemplate(std::string(ScoutStationPanelAddress), [&tweens, &scheduler, style](SceneObject& object) {
        // A missing style is accepted at registration and throws only when the template is built,
        // so a setup that never loads this panel can do without one.
        if (!style) throw Platform::Exception("[Ui/ScoutStationPanel] The interface's style table was not given");
        BuildScoutStationPanelView(object, tweens, scheduler, *style);
    });
}

} // namespace Stations::Ui
