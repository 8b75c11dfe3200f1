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

// A styled button with every part its template carries.
::Ui::Styles::UiButtonBehaviour& MakeButton(SceneObject& parent, const std::string& name) {
    SceneObject& object = Child(parent, name);
    auto& view = object.AddBehaviour<::Ui::Styles::UiButtonBehaviour>();
    view.Button = RefTo(object.AddBehaviour<Platform::Ui::Button>());
    view._background = RefTo(Child(object, "Background").AddBehaviour<Platform::Ui::Image>());
    view._border = RefTo(Child(object, "Border").AddBehaviour<Platform::Ui::Image>());
    view._image = RefTo(Child(object, "Icon").AddBehaviour<Platform::Ui::Image>());
    view._countText = RefTo(Child(object, "Count").AddBehaviour<Platform::Ui::Label>());
    view._buttonText = RefTo(Child(object, "Label").AddBehaviour<Platform::Ui::Label>());
    view._group = RefTo(object.AddBehaviour<Platform::Ui::HorizontalLayoutGroup>());
    return view;
}

::Ui::Hud::SimpleIconBehaviour& MakeSlot(SceneObject& parent, const std::string& name) {
    SceneObject& object = Child(parent, name);
    auto& slot = object.AddBehaviour<::Ui::Hud::SimpleIconBehaviour>();
    slot.Icon = RefTo(object.AddBehaviour<Platform::Ui::Image>());
    slot.Quantity = RefTo(Child(object, "Quantity").AddBehaviour<Platform::Ui::Label>());
    return slot;
}

} // namespace

LocationPanelView& BuildLocationPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                          Platform::Tasks::MainThreadScheduler& scheduler) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<LocationPanelView>(tweens, scheduler);
    const auto label = [&object](const std::string& name) {
        return RefTo(Child(object, name).AddBehaviour<Platform::Ui::Label>());
    };
    const auto key = [&object](const std::string& name) {
        return RefTo(Child(object, name).AddBehaviour<Zelk::Localization::LocalizationBehaviour>());
    };
    view.Dangerous = RefTo(Child(object, "Dangerous").AddBehaviour<::Ui::Hud::Behaviours::LevelMeterBehaviour>());
    view.TargetLabel = label("TargetLabel");
    for (int i = 0; i < 3; ++i) view.Trophies.push_back(RefTo(MakeSlot(object, "Trophy" + std::to_string(i))));
    for (int i = 0; i < 2; ++i) view.Tools.push_back(RefTo(MakeSlot(object, "Tool" + std::to_string(i))));
    view.WalkButton = RefTo(MakeButton(object, "WalkButton"));
    view.RunButton = RefTo(MakeButton(object, "RunButton"));
    view.RunFreeButton = RefTo(MakeButton(object, "RunFreeButton"));
    view.EnterButton = RefTo(MakeButton(object, "EnterButton"));
    view.ResetLocationButton = RefTo(MakeButton(object, "ResetLocationButton"));
    view.BuyEnergyButton = RefTo(MakeButton(object, "BuyEnergyButton"));
    view.FreeEnergyButton = RefTo(MakeButton(object, "FreeEnergyButton"));
    view.ResetAdsLocationButton = RefTo(MakeButton(object, "ResetAdsLocationButton"));
    view.CloseWindowButton = RefTo(Child(object, "CloseWindowButton").AddBehaviour<Platform::Ui::Button>());
    view.RunEnergyCostText = label("RunEnergyCostText");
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
    view.buttons = {view.ResetLocationButton, view.ResetAdsLocationButton, view.BuyEnergyButton, view.FreeEnergyButton};
    SceneObject& advertObject = Child(object, "AdvertButton");
    auto& advert = advertObject.AddBehaviour<Ecs::Duderos::AdvertiseButtonBehaviour>();
    advert.Button = RefTo(advertObject.AddBehaviour<Platform::Ui::Button>());
    view.AdsButtons.push_back(RefTo(advert));
    return view;
}

void RegisterLocationPanelTemplate(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                   Platform::Tasks::MainThreadScheduler& scheduler) {
    assets.RegisterTemplate(std::string(LocationPanelAddress), [&tweens, &scheduler](SceneObject& object) {
        BuildLocationPanelView(object, tweens, scheduler);
    });
}

} // namespace Map::Ui
