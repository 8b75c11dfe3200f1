/*
 * Loads two icon tables from JSON and hands them to the container as Ui::IconRecords. The first
 * pairs item ids with pictures and can be checked against the inventory or filled up from it; the
 * second holds ready records and can rebuild them from a list of pictures. In both, Read makes the
 * asset, the authoring methods may then change its entries, and InstallBindings passes on what the
 * entries hold at that moment. Records point to their pictures weakly, so the shared handles kept
 * in the assets are what keeps those pictures alive.
 */
#include "items/configuration/icons/IconAssets.h"

#include "services/databases/ContentFields.h"
#include "services/logging/D.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

namespace Storekeeper {

namespace {

using ::Databases::Content::Fields;
using ::Zelk::Storekeeper::EItemType;

// The three reports below pass this as the first argument of their log call.
constexpr std::string_view Tag = "[ItemIconsDatabase]";

// Trash and quest items show no icon of their own.
bool NeedsIcon(const ::Zelk::Storekeeper::Item& item) {
    // TryFill and Compare share this test, so an id that Compare calls new is one that TryFill
    // would add. A type other than these two counts as needing an icon.
    return item.Type != EItemType::Trash && item.Type != EItemType::Quest;
}

// Takes the text by value, so the caller's string keeps its case. The work goes byte by byte,
// which leaves the length unchanged.
std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for a negative char
    // value, which bytes above 127 can have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Collects the ids for quick lookup; an id that occurs twice in the list is held once.
std::set<std::string, std::less<>> Named(const std::vector<ItemIcon>& icons) {
    std::set<std::string, std::less<>> named;
    for (const ItemIcon& icon : icons) named.insert(icon.Item.Value());
    return named;
}

const std::vector<::Zelk::Storekeeper::Item>& ItemsOf(const std::shared_ptr<const InventoryDatabase>& inventory) {
    // Static, so that the returned reference stays valid after the call when there is no
    // inventory. With this empty list TryFill adds nothing and Compare reports each entry as
    // removed.
    static const std::vector<::Zelk::Storekeeper::Item> none;
    return inventory ? inventory->Items() : none;
}

} // namespace

// Makes a new object on each call, with no cache: two calls with the same name give two pictures
// that are equal in name but not in address.
SpriteHandle IconPicture(std::string name) {
    return std::make_shared<const Platform::Ui::Sprite>(std::move(name), 128.0f, 128.0f);
}

void ReadIconRecords(::Databases::Content::Fields& fields, std::string_view name, Ui::IconRecords& records,
                     std::vector<SpriteHandle>& pictures) {
    fields.Objects(name, [&records, &pictures](Fields& item) {
        // The reference stays good through the callback because nothing else is appended to
        // records before it ends.
        Ui::IconRecord& record = records.emplace_back();
        item.Required("Name", record.Name);
        std::string picture;
        item.Read("Sprite", picture);
        if (!picture.empty()) {
            // The shared handle is stored first and the weak one taken from it. Assigning the new
            // picture straight to the record would leave no owner, and the reference would expire
            // at once.
            pictures.push_back(IconPicture(std::move(picture)));
            record.Sprite = pictures.back();
        }
    });
}

void ItemIconsDatabase::InstallBindings(Platform::Di::Container& container) {
    // A snapshot of the entries at binding time; later changes to Icons don't reach it. An entry
    // without a picture still gets its record, with an empty reference.
    Ui::IconRecords records;
    records.reserve(Icons.size());
    for (const ItemIcon& icon : Icons) records.push_back({icon.Item.Value(), icon.Icon});
    // The lambda owns the snapshot and doesn't hold this asset, yet the pictures are still owned
    // through Icons. Each call returns a fresh copy of the records.
    container.Bind<Ui::IconRecords>().FromMethod(
        [records = std::move(records)](const auto&) { return std::make_unique<Ui::IconRecords>(records); });
}

void ItemIconsDatabase::TryFill() {
    // Works on a copy, so an exception on the way leaves Icons as it was. Existing entries keep
    // their place and picture, and new ones follow in inventory order.
    std::vector<ItemIcon> list = Icons;
    std::set<std::string, std::less<>> named = Named(list);
    for (const ::Zelk::Storekeeper::Item& item : ItemsOf(inventory)) {
        // The insert succeeds just for an id not seen before, so it tests and marks in one step.
        // With an entry for a and an inventory of a, b, b, one entry for b is added.
        if (NeedsIcon(item) && named.insert(item.Id.Value()).second) list.push_back({item.Id, nullptr});
    }
    Icons = std::move(list);
}

void ItemIconsDatabase::Compare() const {
    std::string report = "\n";
    // The report starts with a line break, so its length here is 1. If it is still 1 after both
    // passes, nothing was found.
    const std::size_t empty = report.size();
    const std::set<std::string, std::less<>> named = Named(Icons);
    std::set<std::string, std::less<>> items;
    for (const ::Zelk::Storekeeper::Item& item : ItemsOf(inventory)) {
        // Ids go in before the icon test, trash and quest items included, so an entry for such an
        // item isn't reported as removed.
        items.insert(item.Id.Value());
        if (NeedsIcon(item) && !named.contains(item.Id.Value())) report += "Item " + item.Id.Value() + " is new!\n";
    }
    for (const ItemIcon& icon : Icons) {
        if (!items.contains(icon.Item.Value())) report += "Item " + icon.Item.Value() + " is removed!\n";
    }
    if (report.size() == empty)
        D::Log(Tag, "no changes");
    else
        D::Log(Tag, report);
}

// The number in brackets is the position in Icons, counted from 0. With three entries of which the
// second has no picture, the count is 1 and the line starts with Item[1].
void ItemIconsDatabase::FindEmpty() const {
    std::string text = "\n";
    std::size_t count = 0;
    for (std::size_t j = 0; j < Icons.size(); ++j) {
        if (Icons[j].Icon) continue;
        text += "Item[" + std::to_string(j) + "] " + Icons[j].Item.Value() + " has no icon!\n";
        ++count;
    }
    D::Log(Tag, std::to_string(count) + " items has no icon", text);
}

void ItemIconsDatabase::FindIcon() const {
    // Both sides are lowered before the comparison, so AXE finds iron_axe. An empty search term
    // matches each entry, because an empty text is found at position 0.
    const std::string search = Lower(_search);
    std::string lines;
    std::size_t count = 0;
    for (std::size_t j = 0; j < Icons.size(); ++j) {
        if (Lower(Icons[j].Item.Value()).find(search) == std::string::npos) continue;
        // An entry without a picture is still listed, with the word Null in place of the picture's
        // name.
        const std::string picture = Icons[j].Icon ? Icons[j].Icon->Name() : "Null";
        lines += "\n[" + std::to_string(j) + "] " + Icons[j].Item.Value() + " (" + picture + ")";
        ++count;
    }
    // The log shows the search term as it was typed, not its lowered form.
    D::Log(Tag, "Search:" + _search + ", result:" + std::to_string(count) + lines + "\n");
}

std::shared_ptr<ItemIconsDatabase> ItemIconsDatabase::Read(const nlohmann::json& document, const std::string& fileName,
                                                           std::shared_ptr<const InventoryDatabase> inventory) {
    auto asset = std::make_shared<ItemIconsDatabase>();
    // TryFill and Compare are the methods that use the inventory; a null one is handled there as
    // an empty list.
    asset->inventory = std::move(inventory);
    asset->Icons = ::Databases::Content::ReadRows<ItemIcon>(document, fileName, "Item", true,
                                                            [](Fields& fields, ItemIcon& row, const std::string& id) {
                                                                row.Item = ::Zelk::Storekeeper::ItemId(id);
                                                                // Stays empty when the row names no picture; Icon
                                                                // then remains null, which is the state FindEmpty
                                                                // reports.
                                                                std::string picture;
                                                                fields.Read("Icon", picture);
                                                                if (!picture.empty())
                                                                    row.Icon = IconPicture(std::move(picture));
                                                            });
    return asset;
}

// Icons already has the bound type, so no records are built here. Their pictures are owned by
// _pictures, so this asset has to live as long as the records are used.
void IconsByTheirNameDatabase::InstallBindings(Platform::Di::Container& container) { container.BindInstance(Icons); }

void IconsByTheirNameDatabase::Fill() {
    // Without this return an empty Sprites would replace the records read from the file with an
    // empty list.
    if (Sprites.empty()) return;
    Ui::IconRecords records;
    records.reserve(Sprites.size());
    for (const SpriteHandle& sprite : Sprites) {
        // A null handle counts as an empty name, so its record is called Prefix + Postfix and has
        // no picture.
        std::string name = sprite ? sprite->Name() : std::string();
        // An empty ReplaceFrom would be found at each position, and the loop would never end.
        if (!ReplaceFrom.empty()) {
            // The search goes on behind the inserted text, so a ReplaceTo that contains
            // ReplaceFrom isn't replaced again. With a replaced by aa, the name ba becomes baa,
            // the next search starts at 3 and finds nothing.
            for (std::size_t at = name.find(ReplaceFrom); at != std::string::npos;
                 at = name.find(ReplaceFrom, at + ReplaceTo.size()))
                name.replace(at, ReplaceFrom.size(), ReplaceTo);
        }
        records.push_back({Prefix + name + Postfix, sprite});
        // Keeps the picture alive for the weak reference in the record, since Sprites may be
        // cleared below. Handles are added to those already held, so pictures of earlier records
        // stay owned too.
        _pictures.push_back(sprite);
    }
    // Replaces the whole list, including records that came from the file's Icons field.
    Icons = std::move(records);
    // Once Sprites is cleared, a second call returns at the top and keeps the records just made.
    if (!DontClearSprites) Sprites.clear();
}

std::shared_ptr<IconsByTheirNameDatabase> IconsByTheirNameDatabase::Read(const nlohmann::json& document,
                                                                         const std::string& fileName) {
    auto asset = std::make_shared<IconsByTheirNameDatabase>();
    Fields fields(document, fileName, {});
    fields.Read("Prefix", asset->Prefix);
    fields.Read("Postfix", asset->Postfix);
    fields.Read("ReplaceFrom", asset->ReplaceFrom);
    fields.Read("ReplaceTo", asset->ReplaceTo);
    fields.Read("DontClearSprites", asset->DontClearSprites);
    // These records are usable right after reading, with their pictures going straight to
    // _pictures.
    ReadIconRecords(fields, "Icons", asset->Icons, asset->_pictures);
    std::vector<std::string> sprites;
    fields.Read("Sprites", sprites);
    // The pictures are just stored here; they become records when Fill is called.
    for (std::string& name : sprites) asset->Sprites.push_back(IconPicture(std::move(name)));
    fields.Done();
    return asset;
}

} // namespace Storekeeper
