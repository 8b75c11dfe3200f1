#pragma once

#include "platform/di/Installer.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/di/TypeName.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Composition {
class ASettingsAssetInstaller;
}

namespace Ecs {
class IClock;
}
namespace Platform::Anim {
class AnimationClock;
}
namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class UiSystem;
}
namespace Behaviours {
class IInput;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::TweenEditor {
class TweenAnimationAssets;
}

namespace Ecs::Scenes {

// One settings asset of the scenes: the installer class that holds it, and its fields' values by
// field name: an interface panel's address, an object template's address, or the id of an asset
// (a table of the project's content, or another settings asset of this file).
struct SettingsAssetDescription {
    std::string Id;
    std::string Installer;
    std::vector<std::vector<std::string>> Fields;
};

// An asset a field can name by id: its class and the object.
struct NamedAsset {
    Platform::Di::TypeKey type = nullptr;
    std::shared_ptr<void> asset;
};
using NamedAssets = std::map<std::string, NamedAsset, std::less<>>;

template <typename T>
NamedAsset Named(std::shared_ptr<T> asset) {
    return {Platform::Di::TypeOf<T>(), std::static_pointer_cast<void>(std::move(asset))};
}

// What the interface templates build with from the engine: the content, and so its templates, is
// read and checked before the engine exists, so the scenes give these when they make their assets.
struct InterfaceServices {
    // The clock the templates' animators run on; a template with an animator refuses to build without it.
    Platform::Anim::AnimationClock* Animations = nullptr;
    // The colours of the templates' text roles; a template with a coloured text refuses to build without it.
    const Ui::Styles::StyleConfig* Style = nullptr;
    // The engine's interface and its touches: with both, the canvases bring the scene's event system
    // and input module; without, the interface takes no touches.
    Platform::Ui::UiSystem* Ui = nullptr;
    const Behaviours::IInput* Input = nullptr;
    // The popup timer's countdown start and its waits; its template refuses to build without them.
    const Ecs::IClock* Clock = nullptr;
    Platform::Tasks::MainThreadScheduler* Scheduler = nullptr;
    // The tweens and the frame loop the widgets that move run on; a template of such a widget refuses
    // to build without them.
    Platform::Tween::TweenManager* Tweens = nullptr;
    Platform::Engine::FrameLoop* Loop = nullptr;
    // The content's animation assets; a template that plays one refuses to build without them.
    const Zelk::TweenEditor::TweenAnimationAssets* TweenAnimations = nullptr;
};

// The object templates interface fields can name by address, which the scene's editor would make.
using InterfaceTemplate = std::function<void(Platform::Engine::SceneObject&, const InterfaceServices&)>;
using InterfaceTemplates = std::map<std::string, InterfaceTemplate, std::less<>>;
// The game's: "Ui/CanvasProvider", the interface canvas and the message canvas above it with the
// canvas provider over both; "Ui/PurchaseOverlay", the cover over the interface while a purchase
// runs, with its animator's "Visible"; "Ui/StationBlueprintTilePanel" and
// "Ui/StationBlueprintLevelPanel", a station's row of recipe tiles and its level header; and every
// popup widget's, "Ui/Popup/<its class>".
// "Ui/StationBlueprintLevelPanel", a station's row of recipe tiles and its level header; and the
// scene widgets and styled buttons of SceneWidgetTemplates.h.
const InterfaceTemplates& GameInterfaceTemplates();

// The settings assets the scenes name, checked when read and made on first use: one object per id,
// shared by every scene container that installs it, as one asset of the engine is.
class SettingsAssets {
public:
    // "settings_assets.json": [{"Id", "Installer": the installer's class ("GameplayPrefabsInstaller"),
    // "Fields" (optional): [[field name, value]]}]. A field left out stays empty: its installer refuses
    // to run, naming it, when a container installs it.
    static std::vector<SettingsAssetDescription> Load(const std::filesystem::path& file);
    static std::vector<SettingsAssetDescription> Parse(std::string_view text, std::string fileName);

    // Throws Platform::DataException on the first row whose installer is unknown, or whose field is
    // not one its installer holds, is given twice, or holds a value of another kind than the field's
    // (an unknown address or id, an asset of another class, settings assets naming each other).
    SettingsAssets(std::vector<SettingsAssetDescription> rows, NamedAssets assets,
                   const InterfaceTemplates& templates = GameInterfaceTemplates(),
                   std::string fileName = "settings_assets.json");

    // A made asset: the installer, and the same object as its own class for the fields that hold it.
    struct Made {
        std::shared_ptr<Composition::ASettingsAssetInstaller> installer;
        std::shared_ptr<void> asset;
    };

    bool Has(std::string_view id) const { return Find(id) != nullptr; }
    // The asset of that id, made the first time (its templates build with the services given then);
    // nullptr when no row has that id.
    std::shared_ptr<Platform::Di::IInstaller> Make(std::string_view id, const InterfaceServices& services = {});

private:
    const SettingsAssetDescription* Find(std::string_view id) const;
    const Made* MakeAsset(std::string_view id, const InterfaceServices& services);
    void Check(std::size_t row, std::vector<int>& state) const;

    std::vector<SettingsAssetDescription> _rows;
    NamedAssets _assets;
    const InterfaceTemplates& _templates;
    std::string _fileName;
    std::map<std::string, Made, std::less<>> _made;
};

} // namespace Ecs::Scenes
