/*
 * Turns rows of settings data into installers whose fields are filled with panel references,
 * object templates and shared assets. The constructor checks the rows first and throws on a bad
 * one, and MakeAsset leans on that by looking up kinds, fields, templates and assets without
 * testing for a miss. A settings asset is built when its id is first asked for, after the ones it
 * names, and is then kept in _made, so later requests get the same object. The templates come from
 * one table built at first use; their builders run later, when a scene object is handed to them,
 * with the services given when the asset was made.
 */
#include "composition/SettingsAssets.h"

#include "composition/ASettingsAssetInstaller.h"
#include "composition/BaseUiPrefabsInstaller.h"
#include "composition/CityUiPrefabsInstaller.h"
#include "composition/ComicsUiPrefabInstaller.h"
#include "composition/DebugUiPrefabsInstaller.h"
#include "composition/GameplayPrefabsInstaller.h"
#include "composition/GameplayUiPrefabsInstaller.h"
#include "composition/MapPrefabsInstaller.h"
#include "composition/MapUiPrefabsInstaller.h"
#include "composition/ObjectTemplateAsset.h"
#include "composition/PopupUiPrefabsInstaller.h"
#include "composition/RaidUiPrefabsInstaller.h"
#include "composition/RegularUiPrefabsInstaller.h"
#include "composition/SceneWidgetTemplates.h"
#include "composition/StorekeeperEcsInstaller.h"
#include "economy/store/purchase/PurchaseOverlay.h"
#include "platform/anim/Animator.h"
#include "platform/core/Exception.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "progression/dialogues/runtime/window/DialoguePanelTemplate.h"
#include "services/databases/ContentTable.h"
#include "ui/framework/popups/PopupWidgetTemplates.h"
#include "ui/framework/simpleui/CanvasProvider.h"
#include "ui/framework/simpleui/InputModuleBehaviour.h"
#include "ui/framework/simpleui/UiFilter.h"
#include "ui/stations/StationPanelTemplates.h"
#include "world/building/ui/BuildingConstructionPanel.h"
#include "world/building/ui/BuildingDescriptionPanel.h"
#include "world/building/ui/BuildingFilterPanel.h"
#include "world/building/ui/BuildingRecipesPanel.h"
#include "world/map/BuildingMapElement.h"

#include <algorithm>
#include <functional>

namespace Ecs::Scenes {

namespace {

// Ties the installer name written in the data to the class's type key and a way to make a fresh
// one. The key lets a field that holds another installer be matched against the row it names.
struct InstallerKind {
    std::string_view name;
    Platform::Di::TypeKey type;
    std::function<SettingsAssets::Made()> make;
};

// The name is kept as a view, so it must outlive the table; the string literals passed below do.
template <typename T>
InstallerKind Kind(std::string_view name) {
    return {name, Platform::Di::TypeOf<T>(), [] {
                auto made = std::make_shared<T>();
                // Both pointers share ownership of one object. The untyped one is made from the
                // pointer to T, not from the base pointer, so it can be cast back to T, the class
                // its type key names.
                return SettingsAssets::Made{made, std::static_pointer_cast<void>(made)};
            }};
}

const std::vector<InstallerKind>& Kinds() {
    // Built once on the first call and never changed, so the pointers KindOf returns stay valid. A
    // new installer class has to be added here before a row can name it.
    static const std::vector<InstallerKind> kinds{
        Kind<GameplayPrefabsInstaller>("GameplayPrefabsInstaller"),
        Kind<GameplayUiPrefabsInstaller>("GameplayUiPrefabsInstaller"),
        Kind<PopupUiPrefabsInstaller>("PopupUiPrefabsInstaller"),
        Kind<MapPrefabsInstaller>("MapPrefabsInstaller"),
        Kind<MapUiPrefabsInstaller>("MapUiPrefabsInstaller"),
        Kind<BaseUiPrefabsInstaller>("BaseUiPrefabsInstaller"),
        Kind<RaidUiPrefabsInstaller>("RaidUiPrefabsInstaller"),
        Kind<CityUiPrefabsInstaller>("CityUiPrefabsInstaller"),
        Kind<RegularUiPrefabsInstaller>("RegularUiPrefabsInstaller"),
        Kind<DebugUiPrefabsInstaller>("DebugUiPrefabsInstaller"),
        Kind<ComicsUiPrefabInstaller>("ComicsUiPrefabInstaller"),
        Kind<StorekeeperEcsInstaller>("StorekeeperEcsInstaller"),
    };
    return kinds;
}

// Matches the whole name, case included; a name that is not in the table gives nullptr, which
// Check turns into an error.
const InstallerKind* KindOf(std::string_view name) {
    for (const InstallerKind& kind : Kinds()) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

// Covers just the shape of a row. Whether the installer exists and its fields fit is decided by
// SettingsAssets::Check.
const ::Databases::TableSchema<SettingsAssetDescription>& Schema() {
    static const auto schema = ::Databases::TableSchema<SettingsAssetDescription>()
                                   .Id("Id", &SettingsAssetDescription::Id)
                                   .Field("Installer", &SettingsAssetDescription::Installer)
                                   .Optional("Fields", &SettingsAssetDescription::Fields);
    return schema;
}

// This and IsTemplate sort a field into one of three kinds. A field that is neither a reference
// nor a template holds an asset by id. Check and MakeAsset must ask in the same order, or a value
// would be checked as one kind and set as another.
bool IsReference(Platform::Di::TypeKey type) {
    return type == Platform::Di::TypeOf<Platform::Engine::AssetReference>();
}
bool IsTemplate(Platform::Di::TypeKey type) { return type == Platform::Di::TypeOf<Composition::ObjectTemplateAsset>(); }

// The canvases every panel factory and overlay puts its objects under: the interface canvas and,
// drawn above it, the message canvas, each with its raycaster.
// With the engine's interface, also the scene's event system and its input module, which hand
// the touches to what lies under them.
void BuildCanvasProvider(Platform::Engine::SceneObject& object, const InterfaceServices& services) {
    const auto canvas = [&object](const std::string& name) {
        Platform::Engine::SceneObject& child = object.CreateChild(name);
        child.AddBehaviour<Platform::Ui::RectTransform>();
        auto& made = child.AddBehaviour<Platform::Ui::Canvas>();
        // Touches find what they hit through it; the tutorial's steps filter them there.
        child.AddBehaviour<Imra::SimpleUi::CustomGraphicRaycaster>();
        return child.GetBehaviourRefTo(made);
    };
    auto ui = canvas("Canvas");
    auto message = canvas("MessageCanvas");
    // Stays an empty reference when the services below are not both given; the provider is still
    // added and receives it that way.
    Platform::Engine::Ref<Imra::SimpleUi::InputModuleBehaviour> input;
    // Both are needed: the event system takes the interface and the input module takes the input.
    // With one of them alone neither is made.
    if (services.Ui != nullptr && services.Input != nullptr) {
        Platform::Engine::SceneObject& events = object.CreateChild("EventSystem");
        events.AddBehaviour<Platform::Ui::EventSystem>(*services.Ui);
        input = events.GetBehaviourRefTo(events.AddBehaviour<Imra::SimpleUi::InputModuleBehaviour>(*services.Input));
    }
    object.AddBehaviour<Ecs::CanvasProvider>(std::move(ui), std::move(message), std::move(input));
}

// The purchase cover: stretched over the interface, its animator's "Visible" shows it and its exit
// state ends it.
void BuildPurchaseOverlay(Platform::Engine::SceneObject& object, const InterfaceServices& services) {
    // Tested before anything is added, so a refusal leaves the object untouched.
    if (services.Animations == nullptr)
        throw Platform::Exception("[Ui/PurchaseOverlay] The interface's animation clock was not given");
    object.AddBehaviour<Platform::Ui::RectTransform>();
    // The animator gets a single parameter, a bool that starts false, so the cover is not shown
    // until the parameter is set.
    object.AddBehaviour<Platform::Anim::Animator>(
        *services.Animations,
        std::vector<Platform::Anim::AnimatorParameter>{{TradeImplementation::PurchaseOverlayWidget::VisibleParameter,
                                                        Platform::Anim::EAnimatorParameterType::Bool, 0.0f, 0, false}});
    object.AddBehaviour<TradeImplementation::PurchaseOverlayWidget>();
}

// A station's level header: its text takes the interface's colours.
void BuildStationBlueprintLevelPanel(Platform::Engine::SceneObject& object, const InterfaceServices& services) {
    // The builder takes the style by reference, so a null pointer has to be stopped here.
    if (services.Style == nullptr)
        throw Platform::Exception("[Ui/StationBlueprintLevelPanel] The interface's style table was not given");
    Stations::Ui::BuildStationBlueprintLevelPanel(object, *services.Style);
}

// A location's marker on the map: its rectangle and one enter button, the part the style shows.
// The marker's other signs (caption, timer, requirements) are parts the template leaves out.
void BuildLocationMarker(Platform::Engine::SceneObject& object) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& marker = object.AddBehaviour<Ecs::Maps::BuildingMapElementBehaviour>();
    Platform::Engine::SceneObject& enter = object.CreateChild("EnterButton");
    enter.AddBehaviour<Platform::Ui::RectTransform>();
    auto& button = enter.AddBehaviour<Platform::Ui::Button>();
    marker.EnterButton = enter.GetBehaviourRefTo(button);
    // The same button is given twice, as the single enter button and as a list of one, so both
    // fields of the marker lead to one object.
    marker.EnterButtons = {marker.EnterButton};
    // The spacer above the marker and its body, which the zoom sizes.
    Platform::Engine::SceneObject& spacer = object.CreateChild("VerticalSpace");
    marker.VerticalSpace = spacer.GetBehaviourRefTo(spacer.AddBehaviour<Platform::Ui::RectTransform>());
    Platform::Engine::SceneObject& body = object.CreateChild("Width");
    marker.Width = body.GetBehaviourRefTo(body.AddBehaviour<Platform::Ui::RectTransform>());
}

// Builds the table in three steps: the entries written out here, then the popup widgets, then the
// scene widgets. Entries that need a service test it when they build an object, not here, so the
// table can be made before any service exists.
InterfaceTemplates MakeInterfaceTemplates() {
    InterfaceTemplates templates{
        {"Ui/CanvasProvider", [](Platform::Engine::SceneObject& object,
                                 const InterfaceServices& services) { BuildCanvasProvider(object, services); }},
        {"Ui/PurchaseOverlay", &BuildPurchaseOverlay},
        {std::string(Stations::Ui::StationBlueprintTilePanelAddress),
         [](Platform::Engine::SceneObject& object, const InterfaceServices&) {
             Stations::Ui::BuildStationBlueprintTilePanel(object);
         }},
        {std::string(Stations::Ui::StationBlueprintLevelPanelAddress), &BuildStationBlueprintLevelPanel},
        {std::string(Dialogs::IngredientCellAddress),
         [](Platform::Engine::SceneObject& object, const InterfaceServices&) {
             // The rectangle goes on before the builder runs. The same holds for the two blueprint
             // buttons below, while the tile panel and the building widgets hand their builders
             // the object as it is.
             object.AddBehaviour<Platform::Ui::RectTransform>();
             Dialogs::BuildIngredientCell(object);
         }},
        {std::string(Stations::Ui::BlueprintButtonAddress),
         [](Platform::Engine::SceneObject& object, const InterfaceServices&) {
             object.AddBehaviour<Platform::Ui::RectTransform>();
             Stations::Ui::BuildBlueprintButton(object);
         }},
        {std::string(Stations::Ui::BlueprintCraftButtonAddress),
         [](Platform::Engine::SceneObject& object, const InterfaceServices&) {
             object.AddBehaviour<Platform::Ui::RectTransform>();
             Stations::Ui::BuildBlueprintCraftButton(object);
         }},
        {std::string(Ecs::Building::Ui::BuildingItemButtonAddress),
         [](Platform::Engine::SceneObject& object, const InterfaceServices&) {
             Ecs::Building::Ui::BuildBuildingItemButton(object);
         }},
        {std::string(Ecs::Building::Ui::BuildingStructurePreviewItemAddress),
         [](Platform::Engine::SceneObject& object, const InterfaceServices&) {
             Ecs::Building::Ui::BuildBuildingStructurePreviewItem(object);
         }},
        {std::string(Ecs::Building::Ui::DuderoIngredientAddress),
         [](Platform::Engine::SceneObject& object, const InterfaceServices&) {
             Ecs::Building::Ui::BuildDuderoIngredient(object);
         }},
        {std::string(Ecs::Building::Ui::BuildingFilterButtonAddress),
         [](Platform::Engine::SceneObject& object, const InterfaceServices& services) {
             // The tab's colours move on the scene's tweens.
             if (services.Tweens == nullptr)
                 throw Platform::Exception("[" + std::string(Ecs::Building::Ui::BuildingFilterButtonAddress) +
                                           "] The interface's tweens were not given");
             Ecs::Building::Ui::BuildBuildingFilterButton(object, *services.Tweens);
         }},
        {"Ui/Map/LocationMarker",
         [](Platform::Engine::SceneObject& object, const InterfaceServices&) { BuildLocationMarker(object); }},
    };
    for (const Ui::Popup::PopupWidgetTemplate& widget : Ui::Popup::PopupWidgetTemplates()) {
        // The builder is copied into the lambda, so the entry does not depend on the loop's widget
        // afterwards. emplace keeps an entry that is already there, so a popup with an address
        // used above would not replace it.
        templates.emplace(std::string(widget.Address), [build = widget.Build](Platform::Engine::SceneObject& object,
                                                                              const InterfaceServices& services) {
            // These three pointers are passed on as they are, null or not, so a missing service
            // has to be dealt with by the popup's builder.
            build(object, {services.Style, services.Clock, services.Scheduler});
        });
    }
    AddSceneWidgetTemplates(templates);
    return templates;
}

} // namespace

const InterfaceTemplates& GameInterfaceTemplates() {
    // Made once and kept until the program ends, which lets SettingsAssets hold its default table
    // by reference.
    static const InterfaceTemplates templates = MakeInterfaceTemplates();
    return templates;
}

std::vector<SettingsAssetDescription> SettingsAssets::Load(const std::filesystem::path& file) {
    return ::Databases::ContentTable<SettingsAssetDescription>::Load(file, Schema()).Rows();
}

// The file name does not lead to a file being read here; the text is already given.
std::vector<SettingsAssetDescription> SettingsAssets::Parse(std::string_view text, std::string fileName) {
    return ::Databases::ContentTable<SettingsAssetDescription>::Parse(text, fileName, Schema()).Rows();
}

// The templates are kept by reference, so a table passed in must outlive this object. The rows are
// not changed after this, so pointers into them stay valid. If a check throws, no object comes to
// exist, so the other methods can take the rows as checked.
SettingsAssets::SettingsAssets(std::vector<SettingsAssetDescription> rows, NamedAssets assets,
                               const InterfaceTemplates& templates, std::string fileName)
    : _rows(std::move(rows)), _assets(std::move(assets)), _templates(templates), _fileName(std::move(fileName)) {
    // 0: not seen, 1: being checked (a settings asset naming one on the way is a cycle), 2: checked.
    std::vector<int> state(_rows.size(), 0);
    // A row may already have been checked because an earlier one names it; its state of 2 then
    // ends the call at once.
    for (std::size_t i = 0; i < _rows.size(); ++i) Check(i, state);
}

// Searches in row order and returns the first match, as a pointer into _rows that Check also uses
// to work out the row's index.
const SettingsAssetDescription* SettingsAssets::Find(std::string_view id) const {
    for (const SettingsAssetDescription& row : _rows) {
        if (row.Id == id) return &row;
    }
    return nullptr;
}

void SettingsAssets::Check(std::size_t index, std::vector<int>& state) const {
    if (state[index] == 2) return;
    const SettingsAssetDescription& row = _rows[index];
    const auto where = [&](std::string_view field) {
        return ::Databases::Content::Where(_fileName, index, "\"" + row.Id + "\"", field);
    };
    // Example: row 0 names row 1 and row 1 names row 0. Both are at 1 when the check comes back to
    // row 0, and it throws here instead of recursing without end. Two rows that name the same
    // third one are fine, as that one is at 2 by the second visit.
    if (state[index] == 1) throw Platform::DataException(where("Fields") + "settings assets name each other");
    state[index] = 1;
    const InstallerKind* kind = KindOf(row.Installer);
    if (kind == nullptr)
        throw Platform::DataException(where("Installer") + "unknown installer \"" + row.Installer + "\"");
    // A throwaway installer is made just to learn which fields its class holds; nothing is set on
    // it.
    const auto fields = kind->make().installer->Fields();
    std::vector<std::string_view> given;
    for (std::size_t i = 0; i < row.Fields.size(); ++i) {
        const auto& pair = row.Fields[i];
        const std::string item = "item [" + std::to_string(i) + "]: ";
        // An empty value is refused too; a field meant to stay empty is left out of the row.
        if (pair.size() != 2 || pair[0].empty() || pair[1].empty())
            throw Platform::DataException(where("Fields") + item + "expected [field name, value]");
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == pair[0]; });
        if (field == fields.end())
            throw Platform::DataException(where("Fields") + item + row.Installer + " holds no field \"" + pair[0] +
                                          "\"");
        if (std::find(given.begin(), given.end(), field->name) != given.end())
            throw Platform::DataException(where("Fields") + item + "\"" + pair[0] + "\" is given twice");
        given.push_back(field->name);
        const std::string& value = pair[1];
        const std::string holds = "\"" + pair[0] + "\" holds ";
        // A reference's address is not looked up here, so beyond being non-empty it goes
        // unchecked.
        if (IsReference(field->type)) continue;
        if (IsTemplate(field->type)) {
            if (_templates.find(value) == _templates.end())
                throw Platform::DataException(where("Fields") + item + holds + "a template; no template \"" + value +
                                              "\"");
            continue;
        }
        const auto wanted = std::string(field->type->name);
        // Settings rows come before the named assets, so an id found in both means the row.
        // MakeAsset keeps the same order.
        if (const SettingsAssetDescription* other = Find(value)) {
            const InstallerKind* otherKind = KindOf(other->Installer);
            // The named row may not have been checked yet, so its installer can still be unknown
            // here. The types must be equal; a class derived from the field's type does not pass.
            if (otherKind == nullptr || otherKind->type != field->type)
                throw Platform::DataException(where("Fields") + item + holds + "a " + wanted + "; \"" + value +
                                              "\" is a " + other->Installer);
            // The pointer lies inside _rows, so the difference is the row's index: the third row
            // gives 2.
            Check(static_cast<std::size_t>(other - _rows.data()), state);
            continue;
        }
        const auto asset = _assets.find(value);
        if (asset == _assets.end())
            throw Platform::DataException(where("Fields") + item + holds + "a " + wanted + "; no asset \"" + value +
                                          "\"");
        if (asset->second.type != field->type)
            throw Platform::DataException(where("Fields") + item + holds + "a " + wanted + "; \"" + value + "\" is a " +
                                          std::string(asset->second.type->name));
    }
    state[index] = 2;
}

// An unknown id gives an empty pointer rather than an exception. The caller shares ownership with
// _made.
std::shared_ptr<Platform::Di::IInstaller> SettingsAssets::Make(std::string_view id, const InterfaceServices& services) {
    const Made* made = MakeAsset(id, services);
    return made != nullptr ? made->installer : nullptr;
}

const SettingsAssets::Made* SettingsAssets::MakeAsset(std::string_view id, const InterfaceServices& services) {
    // For an id already made the services are ignored, so those of the first call stay in use.
    if (const auto made = _made.find(id); made != _made.end()) return &made->second;
    const SettingsAssetDescription* row = Find(id);
    if (row == nullptr) return nullptr;
    Made made = KindOf(row->Installer)->make();
    Composition::ASettingsAssetInstaller* installer = made.installer.get();
    const auto fields = installer->Fields();
    for (const auto& pair : row->Fields) {
        // The result is not compared with end, because Check found this field under the same
        // installer class.
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == pair[0]; });
        const std::string& value = pair[1];
        if (IsReference(field->type)) {
            installer->Set(pair[0],
                           std::make_shared<Platform::Engine::AssetReference>(Platform::Engine::AssetReference{value}));
        } else if (IsTemplate(field->type)) {
            // The builder and the services are copied into the lambda, but the services are plain
            // pointers: what they point to must live as long as the template can still build. A
            // missing service shows up when the template builds, not here.
            installer->Set(pair[0], std::make_shared<Composition::ObjectTemplateAsset>(
                                        [build = _templates.find(value)->second, services](
                                            Platform::Engine::SceneObject& object) { build(object, services); }));
        } else if (Find(value) != nullptr) {
            // The recursion ends because Check refused cycles, and the result is not null because
            // the row was just found. Two settings assets naming the same id receive the same
            // object.
            installer->SetAsset(pair[0], field->type, MakeAsset(value, services)->asset);
        } else {
            installer->SetAsset(pair[0], field->type, _assets.find(value)->second.asset);
        }
    }
    // Stored after the fields are set, so an exception on the way leaves no half-filled asset
    // under this id. Later insertions into a std::map do not move its entries, so the returned
    // pointer stays valid.
    return &_made.emplace(std::string(id), std::move(made)).first->second;
}

} // namespace Ecs::Scenes
