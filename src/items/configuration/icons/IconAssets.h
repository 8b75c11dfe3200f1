#pragma once

#include "items/configuration/InventoryDatabase.h"
#include "items/configuration/icons/IconRecord.h"
#include "platform/di/Installer.h"
#include "platform/ui/Image.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Databases::Content {
class Fields;
}

namespace Storekeeper {

using SpriteHandle = std::shared_ptr<const Platform::Ui::Sprite>;

// The picture of one item kind; an entry may have none yet.
struct ItemIcon {
    ::Zelk::Storekeeper::ItemId Item;
    SpriteHandle Icon;
};

// The item icons: one picture per item kind, named by the item's id.
class ItemIconsDatabase final : public Platform::Di::IInstaller {
public:
    // The author's search term for FindIcon.
    std::string _search;
    std::vector<ItemIcon> Icons;
    std::shared_ptr<const InventoryDatabase> inventory;

    // A new array of one record per entry, in order, bound as one instance of Ui::IconRecords.
    void InstallBindings(Platform::Di::Container& container) override;

    // Authoring, never called by the game: each reports through D.
    // Adds an entry without a picture for every item that needs an icon and has no entry yet.
    void TryFill();
    // Lists the items that need an icon and have no entry, then the entries of no item.
    void Compare() const;
    // Lists the entries without a picture.
    void FindEmpty() const;
    // Lists the entries whose id holds the search term, in lower case.
    void FindIcon() const;

    // "item_icons.json": [{"Item": item id, "Icon": picture name}], "Icon" left out: no picture.
    static std::shared_ptr<ItemIconsDatabase> Read(const nlohmann::json& document, const std::string& fileName,
                                                   std::shared_ptr<const InventoryDatabase> inventory);
};

// Icons by name for the interface, filled by the author from a folder of pictures.
class IconsByTheirNameDatabase final : public Platform::Di::IInstaller {
public:
    Ui::IconRecords Icons;
    std::string Prefix;
    std::string Postfix;
    std::string ReplaceFrom;
    std::string ReplaceTo;
    std::vector<SpriteHandle> Sprites;
    bool DontClearSprites = false;

    // Binds Icons itself as an instance of Ui::IconRecords.
    void InstallBindings(Platform::Di::Container& container) override;

    // Authoring: one record per picture of Sprites, named Prefix + its name (ReplaceFrom replaced by
    // ReplaceTo) + Postfix; Sprites is emptied unless DontClearSprites.
    void Fill();

    // "icons.json": {"Prefix", "Postfix", "ReplaceFrom", "ReplaceTo", "DontClearSprites",
    // "Icons": [{"Name", "Sprite": picture name}], "Sprites": [picture names]}, every field optional.
    static std::shared_ptr<IconsByTheirNameDatabase> Read(const nlohmann::json& document, const std::string& fileName);

private:
    // The records name their pictures without owning them; the asset keeps every picture it was given.
    std::vector<SpriteHandle> _pictures;
};

// A picture of the given name. Icons ship as square pictures of 128 pixels.
SpriteHandle IconPicture(std::string name);

// An array field of [{"Name", "Sprite": picture name}] ("Sprite" left out: no picture), appended
// to records in order; the pictures it makes go to pictures, which the records only name.
void ReadIconRecords(::Databases::Content::Fields& fields, std::string_view name, Ui::IconRecords& records,
                     std::vector<SpriteHandle>& pictures);

} // namespace Storekeeper
