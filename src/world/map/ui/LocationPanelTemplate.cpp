/*
 * Builds the location window's view in code instead of loading it from an asset. Starting from one
 * scene object, it adds the view behaviour, creates a named child for nearly every part and stores
 * a reference to each in the view's fields, which the panel, drawers and headers later read.
 * Registering the builder under the panel's address lets the asset system run it whenever that
 * template is built. Parts that gather other parts, such as the button row, are filled after the
 * parts they refer to.
 */
#include "world/map/ui/LocationPanelTemplate.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/AdvertiseButtonBehaviour.h"
#include "ui/framework/styles/StyledButtonTemplate.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/hud/shared/SharedWidgets.h"
#include "ui/hud/widgets/StatusWidgets.h"
#include "world/map/ui/LocationPanelView.h"

#include <string>

namespace Map::Ui {

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::RefTo;

::Ui::Hud::SimpleIconBehaviour& MakeSlot(SceneObject& parent, const std::string& name) {
    // The icon image sits on the slot's own object and the quantity label on a child, so hiding
    // the slot's object hides both.
    SceneObject& object = Child(parent, name);
    auto& slot = object.AddBehaviour<::Ui::Hud::SimpleIconBehaviour>();
    slot.Icon = RefTo(object.AddBehaviour<Platform::Ui::Image>());
    slot.Quantity = RefTo(Child(object, "Quantity").AddBehaviour<Platform::Ui::Label>());
    return slot;
}

} // namespace

// The returned view belongs to the given object, so the reference is good only as long as that
// object lives. Parts are added without looking for existing ones, so call it once per object.
LocationPanelView& BuildLocationPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                          Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<LocationPanelView>(tweens, scheduler);
    // For text the code sets directly, such as the title or a number.
    const auto label = [&object](const std::string& name) {
        return RefTo(Child(object, name).AddBehaviour<Platform::Ui::Label>());
    };
    // For text given as a localization key: these children carry a LocalizationBehaviour, the kind
    // of part the header and the panel fill through ShowKey.
    const auto key = [&object](const std::string& name) {
        return RefTo(Child(object, name).AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    };
    view.Dangerous = RefTo(Child(object, "Dangerous").AddBehaviour<::Ui::Hud::Behaviours::LevelMeterBehaviour>());
    view.TargetLabel = label("TargetLabel");
    // The index ends the child's name, giving Trophy0 to Trophy2 and, below, Tool0 and Tool1. The
    // push order makes the position in the list equal that number.
    for (int i = 0; i < 3; ++i) view.Trophies.push_back(RefTo(MakeSlot(object, "Trophy" + std::to_string(i))));
    for (int i = 0; i < 2; ++i) view.Tools.push_back(RefTo(MakeSlot(object, "Tool" + std::to_string(i))));
    view.WalkButton = RefTo(::Ui::Styles::MakeStyledButton(object, "WalkButton"));
    view.RunButton = RefTo(::Ui::Styles::MakeStyledButton(object, "RunButton"));
    view.RunFreeButton = RefTo(::Ui::Styles::MakeStyledButton(object, "RunFreeButton"));
    view.EnterButton = RefTo(::Ui::Styles::MakeStyledButton(object, "EnterButton"));
    view.ResetLocationButton = RefTo(::Ui::Styles::MakeStyledButton(object, "ResetLocationButton"));
    view.BuyEnergyButton = RefTo(::Ui::Styles::MakeStyledButton(object, "BuyEnergyButton"));
    view.FreeEnergyButton = RefTo(::Ui::Styles::MakeStyledButton(object, "FreeEnergyButton"));
    view.ResetAdsLocationButton = RefTo(::Ui::Styles::MakeStyledButton(object, "ResetAdsLocationButton"));
    // A plain Button, unlike the styled ones above; the panel subscribes to it directly, so its
    // type has to match there.
    view.CloseWindowButton = RefTo(Child(object, "CloseWindowButton").AddBehaviour<Platform::Ui::Button>());
    view.RunEnergyCostText = label("RunEnergyCostText");
    // Each entry pairs the states a group belongs to with the group's object. The second joins two
    // flags, the one the battle drawer draws with and the one the incident drawer draws with, so a
    // single group serves both states.
    view.LocationElements = {{ELocationElementType::BattleZone, Child(object, "Battle").GetRef()},
                             {ELocationElementType::BattleZone | ELocationElementType::IncidentZone,
                              Child(object, "BattleOrIncident").GetRef()},
                             {ELocationElementType::NoEnergyZone, Child(object, "NoEnergy").GetRef()},
                             {ELocationElementType::None, Child(object, "Always").GetRef()}};
    view.LocationPreview = RefTo(Child(object, "LocationPreview").AddBehaviour<Platform::Ui::Image>());
    view.TimeToUpdate = label("TimeToUpdate");
    view.NeedLevel = label("NeedLevel");
    view.NeedQuest = key("NeedQuest");
    view.TrophiesAtLocation = label("TrophiesAtLocation");
    view.EnemyAlive = label("EnemyAlive");
    view.NestValue = label("NestValue");
    view.LocationDescription = key("LocationDescription");
    view.LocationIconContainer = Child(object, "LocationIconContainer").GetRef();
    view.LocationDescriptionIcon = RefTo(Child(object, "LocationDescriptionIcon").AddBehaviour<Platform::Ui::Image>());
    view.NoEnergyDescription = label("NoEnergyDescription");
    view.BuyEnergyCount = label("BuyEnergyCount");
    view.RunButtonImage = RefTo(Child(object, "RunButtonImage").AddBehaviour<Platform::Ui::Image>());
    view.RunButtonLabel = key("RunButtonLabel");
    // Copies references already stored in the view, so it has to follow their assignments; placed
    // earlier, the list would hold unset references. The travel and enter buttons are not part of
    // this row.
    view.buttons = {view.ResetLocationButton, view.ResetAdsLocationButton, view.BuyEnergyButton, view.FreeEnergyButton};
    // The advert behaviour and the Button it refers to share one object. The panel walks
    // AdsButtons when it builds its hierarchy, so an advert button left out of that list would get
    // no element there.
    SceneObject& advertObject = Child(object, "AdvertButton");
    auto& advert = advertObject.AddBehaviour<Ecs::Duderos::AdvertiseButtonBehaviour>();
    advert.Button = RefTo(advertObject.AddBehaviour<Platform::Ui::Button>());
    view.AdsButtons.push_back(RefTo(advert));
    return view;
}

void RegisterLocationPanelTemplate(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                   Platform::Tasks::MainThreadScheduler& scheduler) {
    // The builder keeps references to the tween manager and the scheduler, so both must outlive
    // the registered template. The view it returns can be dropped here because the scene object
    // holds it.
    assets.RegisterTemplate(std::string(LocationPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildLocationPanelView(object, tweens, scheduler);
    });
}

} // namespace Map::Ui
