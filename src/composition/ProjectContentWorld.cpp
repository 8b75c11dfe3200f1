// The items' tables, the interface's prefabs, the sounds, and the world's structures, buildings and
// animations.

#include "composition/ProjectContent.h"

#include "combat/projectiles/ProjectileDatabase.h"
#include "composition/ProjectContentParts.h"
#include "creatures/NoiseSourcesDatabase.h"
#include "creatures/sound/SoundDatabaseAsset.h"
#include "creatures/views/FootstepsBehaviour.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "items/configuration/InventoryDatabase.h"
#include "items/configuration/icons/IconAssets.h"
#include "items/configuration/weapons/ImpulseDatabase.h"
#include "platform/anim/AnimationTable.h"
#include "platform/core/Exception.h"
#include "platform/di/catalog/Registration.h"
#include "services/aliases/AliasConfig.h"
#include "services/databases/ContentTable.h"
#include "startup/pools/AssetReferencesDatabase.h"
#include "startup/scenes/UiPrefabs.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/tweeneditor/TweenAnimationAssets.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/views/BuildingGridBehaviour.h"
#include "world/building/views/BuildingParticles.h"
#include "world/building/views/ShippedBuildingTemplates.h"
#include "world/building/views/ShippedWallMeshes.h"
#include "world/structures/actions/ActionsDatabase.h"
#include "world/structures/lights/TimeOfDayDatabase.h"
#include "world/structures/view/Darkness.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace Ecs::Bootstrap {

namespace ProjectContentWorld {
namespace {

// The main mixer among the audio content: the one the master level and the channels' levels drive.
constexpr std::string_view MainAudioMixerKey = "Audio/Main";

// The behaviour templates the interface asset names by address, each found on its copy by the
// game's binder of its class.
Ecs::BehaviourTemplate InterfaceBehaviourTemplate(std::string_view address, std::string_view className) {
    // One address is recognised, by exact comparison; className only serves to make the binder for
    // it.
    if (address == Ecs::Games::Behaviours::FootstepsAddress) {
        // No installer's row binds the footprints: the interface asset does, so its binder is made
        // here rather than registered for rows.
        static const Composition::ClassBinder footsteps =
            Composition::MakeBinder<Ecs::Games::Behaviours::FootstepsBehaviour>(className, "composition");
        // The template carries the binder's address. The binder is static so that this pointer
        // stays valid after the return, and it is built once, on the first request.
        return {&Ecs::Games::Behaviours::BuildFootsteps, &footsteps};
    }
    // An address not known here yields an empty template instead of an exception, which leaves the
    // decision to the reader of the interface asset that called.
    return {};
}

} // namespace
} // namespace ProjectContentWorld

// Fills the members of loaded for items, interface, sound and world. Some steps use earlier ones:
// the item icons need the inventory, the interface prefabs need the icons, and the mixer is picked
// out of the audio content. The Read calls take parsed content plus a file name, the Load calls
// open the path themselves. A throw leaves the members assigned before it in place.
void ProjectContentParts::LoadWorld(ProjectContent& loaded, const std::filesystem::path& content) {
    const std::filesystem::path items = content / "items";
    // Takes the items folder, not a single file, and comes first because the item icons are read
    // against it.
    loaded.Inventory = ::Storekeeper::InventoryDatabase::Load(items);
    // The path goes in twice: once to read the content and once as text to name it. generic_string
    // writes forward slashes on every platform, so the name looks the same everywhere.
    loaded.ItemIcons =
        ::Storekeeper::ItemIconsDatabase::Read(::Databases::Content::ReadFile(items / "item_icons.json"),
                                               (items / "item_icons.json").generic_string(), loaded.Inventory);
    // Must precede the interface prefabs, which receive these icons.
    loaded.Icons = ::Storekeeper::IconsByTheirNameDatabase::Read(::Databases::Content::ReadFile(items / "icons.json"),
                                                                 (items / "icons.json").generic_string());
    loaded.Impulses = ::Storekeeper::Weapons::ImpulseDatabase::Read(
        ::Databases::Content::ReadFile(items / "impulses.json"), (items / "impulses.json").generic_string());
    loaded.AliasConfig =
        ::Aliases::AliasConfig::Read(::Databases::Content::ReadFile(items / ::Aliases::AliasConfig::FileName),
                                     (items / ::Aliases::AliasConfig::FileName).generic_string());
    // Gets the icons loaded above and a pointer to InterfaceBehaviourTemplate, through which the
    // reader turns an address in the asset into a behaviour template.
    loaded.UiPrefabs = Ecs::UiPrefabs::Read(::Databases::Content::ReadFile(content / "ui" / "ui_prefabs.json"),
                                            (content / "ui" / "ui_prefabs.json").generic_string(), {loaded.Icons},
                                            &ProjectContentWorld::InterfaceBehaviourTemplate);
    // Held in a variable because it is used both to open the file and to name it.
    const std::filesystem::path sounds = content / "sound" / Ecs::Sound::SoundDatabaseAsset::FileName;
    loaded.Sound =
        Ecs::Sound::SoundDatabaseAsset::Read(::Databases::Content::ReadFile(sounds), sounds.generic_string());
    const std::filesystem::path audio = content / "sound" / "audio.json";
    // Here the name comes first and the content second, the reverse of the Read calls above. The
    // content is wanted as text, so the parsed JSON is written back out with dump.
    loaded.Audio =
        Platform::Audio::ReadAudioContent(audio.generic_string(), ::Databases::Content::ReadFile(audio).dump());
    // Looks through the audio entries for the main mixer's key and makes the mixer from that
    // asset; the other entries stay in loaded.Audio untouched.
    for (const auto& [key, asset] : loaded.Audio) {
        if (key == ProjectContentWorld::MainAudioMixerKey) loaded.AudioMixer = Platform::Audio::MixerFromAsset(asset);
    }
    // Catches both an absent key and a mixer that came out null, so loading stops here instead of
    // leaving the volume levels nothing to drive. With a content folder named "content" the
    // message reads: content/sound/audio.json: no mixer "Audio/Main".
    if (!loaded.AudioMixer)
        throw Platform::DataException(audio.generic_string() + ": no mixer \"" +
                                      std::string(ProjectContentWorld::MainAudioMixerKey) + "\"");
    loaded.NoiseSources =
        Ecs::Games::NoiseSourcesDatabase::Load(content / "sound" / Ecs::Games::NoiseSourcesDatabase::FileName);
    loaded.AssetReferences = Ecs::RemoteContent::AssetReferencesDatabaseAsset::Load(
        content / "scenes" / Ecs::RemoteContent::AssetReferencesDatabaseAsset::FileName);
    loaded.Projectiles =
        Ecs::Combat::ProjectileDatabase::Load(content / "combat" / Ecs::Combat::ProjectileDatabase::FileName);
    loaded.Styles = Ui::Styles::StyleConfig::Load(content / "ui" / Ui::Styles::StyleConfig::FileName);
    // Stored as a const object, so those who share it can read the animations but not change them
    // through this pointer.
    loaded.TweenAnimations =
        std::make_shared<const Zelk::TweenEditor::TweenAnimationAssets>(Zelk::TweenEditor::TweenAnimationAssets::Load(
            content / "ui" / Zelk::TweenEditor::TweenAnimationAssets::FileName));
    loaded.Actions =
        Ecs::Structures::ActionsDatabase::Load(content / "structures" / Ecs::Structures::ActionsDatabase::FileName);
    loaded.TimeOfDay = Ecs::Structures::TimesOfDay::TimeOfDayDatabase::Load(
        content / "structures" / std::filesystem::path(Ecs::Structures::TimesOfDay::TimeOfDayDatabase::FileName));
    loaded.Darkness = Ecs::Structures::DarknessSettings::Load(
        content / "structures" / std::filesystem::path(Ecs::Structures::DarknessSettings::FileName));
    loaded.Buildings = Ecs::Building::BuildingsDatabaseAsset::Load(content / "building" /
                                                                   Ecs::Building::BuildingsDatabaseAsset::FileName);
    // The Shipped functions take no path, so moving or renaming the content folder does not affect
    // these calls.
    loaded.BuildingPrefabs = Ecs::Building::ShippedBuildingTemplates();
    loaded.WallMeshes = Ecs::Building::ShippedWallMeshes();
    loaded.WallNodeRenderer = Ecs::Building::ShippedNodeRenderer();
    // The particles and the grid are default-constructed, one instance each, and whoever copies
    // the pointer from loaded shares that instance.
    loaded.BuildingParticles = std::make_shared<Ecs::Building::BuildingParticlesBehaviour>();
    loaded.BuildingGrid = std::make_shared<Ecs::Building::BuildingGridBehaviour>();
    loaded.SelectionFrame = Ecs::Building::ShippedSelectionFrame();
    const std::filesystem::path animation = content / "animation";
    // The clips table is an argument of the outer call, so clips.json is loaded before the
    // animations database starts reading its own file. A failure in the clips therefore surfaces
    // first.
    loaded.Animations = std::make_shared<Ecs::Games::AnimationsDatabase>(Ecs::Games::AnimationsDatabase::LoadFile(
        animation / Ecs::Games::AnimationsDatabase::FileName,
        Platform::Anim::AnimationTable::LoadFile((animation / "clips.json").generic_string())));
}

} // namespace Ecs::Bootstrap
