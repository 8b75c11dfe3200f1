/*
 * Shows one combination of body and cloth objects of a model and tints it through its own material
 * copies. Build walks the tree under Root and sorts the objects into Body and Clothes by how their
 * names begin, taking the gender from a mark in the name and the variant from its last two
 * characters. ActivateSkin works from those two lists: it turns the body mask into a set of
 * visible parts, switches objects on or off and colours the copies. The lists must be filled
 * before its first call, because that is when the listed renderers receive the copies.
 */
#include "creatures/views/skins/CharacterSkin.h"

#include "items/configuration/clothes/ClothItem.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/render/Renderers.h"
#include "services/logging/D.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <utility>

namespace Storekeeper::Clothes {

namespace CharacterSkinNames {

using ::Ecs::Shared::EBodyMask;
using ::Ecs::Shared::EGender;
using Platform::Engine::SceneObject;

constexpr std::int32_t Bits(EBodyParts parts) { return static_cast<std::int32_t>(parts); }
constexpr std::int32_t Bits(EBodyMask mask) { return static_cast<std::int32_t>(mask); }

// Links one mask bit to the body part it takes away. Several bits may name the same part, as
// clearing it twice changes nothing.
struct Removal {
    EBodyMask Bit;
    EBodyParts Removes;
};

// A covering mouth hides facial hair as the facial-hair bit does.
constexpr Removal Removals[] = {
    {EBodyMask::HairDisabled, EBodyParts::Hair},     {EBodyMask::FacialHairDisabled, EBodyParts::FacialHair},
    {EBodyMask::GlassDisabled, EBodyParts::Glass},   {EBodyMask::MouthDisabled, EBodyParts::FacialHair},
    {EBodyMask::HeadDisabled, EBodyParts::Head},     {EBodyMask::PalmsDisabled, EBodyParts::Palms},
    {EBodyMask::ElbowDisabled, EBodyParts::Elbow},   {EBodyMask::ArmDisabled, EBodyParts::Arms},
    {EBodyMask::TorsoDisabled, EBodyParts::Torso},   {EBodyMask::FeetDisabled, EBodyParts::Feet},
    {EBodyMask::KneesDisabled, EBodyParts::Knees},   {EBodyMask::LegsDisabled, EBodyParts::Legs},
    {EBodyMask::CrotchDisabled, EBodyParts::Crotch}, {EBodyMask::EyesDisabled, EBodyParts::Eyes},
};

// The parts shown when the mask hides nothing. Elbow and Knees are not listed in it.
constexpr EBodyParts Visible = EBodyParts::Head | EBodyParts::Arms | EBodyParts::Palms | EBodyParts::Hair |
                               EBodyParts::FacialHair | EBodyParts::Glass | EBodyParts::Torso | EBodyParts::Crotch |
                               EBodyParts::Legs | EBodyParts::Feet | EBodyParts::Eyes;
// Pins the numeric value, so renumbering the enum or changing the set above stops the build.
static_assert(Bits(Visible) == 7163);

template <class T>
struct Named {
    std::string_view Name;
    T Value;
};

// In value order: a name is matched against the first that it starts with.
constexpr Named<EClothParts> ClothNames[] = {
    {"Hat", EClothParts::Hat},           {"Hair", EClothParts::Hair},
    {"Glass", EClothParts::Glass},       {"FacialHair", EClothParts::FacialHair},
    {"Bag", EClothParts::Bag},           {"Jacket", EClothParts::Jacket},
    {"Trousers", EClothParts::Trousers}, {"Boots", EClothParts::Boots},
    {"Straps", EClothParts::Straps},     {"Gloves", EClothParts::Gloves},
};

// In declared order, None first.
constexpr Named<EBodyParts> BodyNames[] = {
    {"None", EBodyParts::None},   {"Head", EBodyParts::Head},
    {"Hair", EBodyParts::Hair},   {"FacialHair", EBodyParts::FacialHair},
    {"Glass", EBodyParts::Glass}, {"Arms", EBodyParts::Arms},
    {"Elbow", EBodyParts::Elbow}, {"Palms", EBodyParts::Palms},
    {"Torso", EBodyParts::Torso}, {"Crotch", EBodyParts::Crotch},
    {"Legs", EBodyParts::Legs},   {"Knees", EBodyParts::Knees},
    {"Feet", EBodyParts::Feet},   {"Eyes", EBodyParts::Eyes},
};

constexpr std::string_view MaleSuffix = "_M";
constexpr std::string_view FemaleSuffix = "_F";

// Any gender other than Female takes the male mark.
std::string_view Suffix(EGender gender) { return gender == EGender::Female ? FemaleSuffix : MaleSuffix; }

bool Contains(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

// The marks are searched for anywhere in the name, since the variant digits come after them:
// "Hat_F_02" gives Female. A name with both marks, or with neither, gives Both.
EAvailableGender GenderOf(std::string_view name) {
    const bool male = Contains(name, MaleSuffix);
    const bool female = Contains(name, FemaleSuffix);
    if (male == female) return EAvailableGender::Both;
    return female ? EAvailableGender::Female : EAvailableGender::Male;
}

// The parent's own name is not tested, only its children's. The pointers collected are not owned
// and follow the order of the tree.
void Collect(SceneObject& parent, std::string_view suffix, std::vector<SceneObject*>& collected) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        const std::string& name = child.Name();
        if (Contains(name, suffix)) {
            // The list is shared between calls for different suffixes, so an object carrying both
            // marks is met twice but must be kept once. A matching object is taken whole: its
            // children are not searched.
            if (std::find(collected.begin(), collected.end(), &child) == collected.end()) collected.push_back(&child);
        } else if (name.ends_with("_Root")) {
            // Other children are entered only when they are named as a root, so an object nested
            // under any other unmarked node is not found.
            Collect(child, suffix, collected);
        }
    }
}

// The variant index written by the last two characters of the name.
std::int32_t ParseIndex(std::string_view kind, const std::string& name) {
    // "Hat_M_07" gives "07" and so 7, while "Hat_M_7" gives "_7" and fails: a single digit needs
    // its leading zero. A name shorter than two characters is used whole.
    const std::string_view digits = std::string_view(name).substr(name.size() < 2 ? 0 : name.size() - 2);
    std::int32_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars stops at the first character that is no digit and still reports success, so "1a"
    // would read as 1 without the check that the end was reached.
    if (error == std::errc{} && end == digits.data() + digits.size() && !digits.empty()) return index;
    const std::string problem = "\"" + std::string(digits) + "\" is not an integer";
    D::Error("[CharacterSkin.CantParse]", kind, name, problem);
    throw Platform::DataException("[CharacterSkin] " + name + ": " + problem);
}

void Replace(Platform::Engine::SceneObject* object, const Platform::Render::Material* shared,
             const std::shared_ptr<Platform::Render::Material>& copy) {
    if (object == nullptr || copy == nullptr) return;
    for (Platform::Render::Renderer* renderer : object->GetBehaviours<Platform::Render::Renderer>()) {
        // A null shared material means that every renderer of the object is switched; otherwise
        // just those still using that material, so the others keep their look.
        if (shared == nullptr || renderer->SharedMaterial() == shared) renderer->SharedMaterial(copy);
    }
}

std::shared_ptr<Platform::Render::Material> CopyOf(const std::shared_ptr<Platform::Render::Material>& shared) {
    return shared == nullptr ? nullptr : std::make_shared<Platform::Render::Material>(*shared);
}

} // namespace CharacterSkinNames

// Fills the slots of the item's cloth type and leaves the rest alone, so an outfit is put on with
// one call per item, and a later item of the same type replaces the earlier one. BodyMask is not
// touched here.
void SkinData::SetCloth(const ClothItem& item) {
    switch (item.TypeId) {
    case ::Ecs::Shared::ECloth::Head:
        Hat = item.Model;
        return;
    case ::Ecs::Shared::ECloth::Body:
        // A body item sets two slots with the same model number.
        Jacket = item.Model;
        Straps = item.Model;
        return;
    case ::Ecs::Shared::ECloth::Legs:
        Trousers = item.Model;
        return;
    case ::Ecs::Shared::ECloth::Foot:
        Boots = item.Model;
        return;
    case ::Ecs::Shared::ECloth::Bag:
        Bag = item.Model;
        return;
    default:
        throw Platform::ArgumentOutOfRangeException("Type", "[SkinData] A person wears no cloth of type " +
                                                                ::Ecs::Shared::ToString(item.TypeId));
    }
}

// Starts from the full visible set and clears a part for each mask bit found. With HairDisabled
// and MouthDisabled set, the result is Visible without Hair and FacialHair.
EBodyParts CharacterSkin::GetParts(::Ecs::Shared::EBodyMask mask) {
    using namespace CharacterSkinNames;
    std::int32_t parts = Bits(Visible);
    for (const Removal& removal : Removals) {
        if ((Bits(mask) & Bits(removal.Bit)) != 0) parts &= ~Bits(removal.Removes);
    }
    return static_cast<EBodyParts>(parts);
}

void CharacterSkin::ActivateSkin(const SkinData& data, ::Ecs::Shared::EGender gender) {
    using namespace CharacterSkinNames;
    const EBodyParts parts = GetParts(data.BodyMask);
    // Every bit of the part must be present, so a part made of several bits would count as hidden
    // when one is missing.
    const auto has = [parts](EBodyParts part) { return (Bits(parts) & Bits(part)) == Bits(part); };
    for (const BodyPart& body : Body) {
        // A link that resolves to no object is skipped.
        if (SceneObject* object = body.Link.Get()) {
            object->SetActive(has(body.Part) && AvailableGenderExtensions::IsSame(body.Gender, gender));
        }
    }
    // The copies must exist before the colours are set: tinting the shared materials would
    // recolour every other model that uses them. Later calls just recolour the same copies.
    if (!_copiesMade) MakeCopies();
    if (_headMaterialCopy) _headMaterialCopy->SetColor(ColorProperty, data.SkinColor);
    if (_skinMaterialCopy) _skinMaterialCopy->SetColor(ColorProperty, data.SkinColor);
    if (_hairMaterialCopy) _hairMaterialCopy->SetColor(ColorProperty, data.HairColor);

    // Hair and facial hair are hidden by the mask, whatever their index.
    SetActive(EClothParts::FacialHair, data.FacialHair, has(EBodyParts::FacialHair), gender);
    SetActive(EClothParts::Hair, data.Hair, has(EBodyParts::Hair), gender);
    // Model -1 means that the slot is empty. The call is still needed then, because it switches
    // off what the previous skin left on.
    SetActive(EClothParts::Hat, data.Hat, data.Hat != -1, gender);
    SetActive(EClothParts::Bag, data.Bag, data.Bag != -1, gender);
    SetActive(EClothParts::Jacket, data.Jacket, data.Jacket != -1, gender);
    SetActive(EClothParts::Trousers, data.Trousers, data.Trousers != -1, gender);
    SetActive(EClothParts::Boots, data.Boots, data.Boots != -1, gender);
    // With isActive false the index has no influence: all straps objects are switched off.
    SetActive(EClothParts::Straps, 1, false, gender);
}

// Writes the state of every object of this part, not just the chosen one, so changing from variant
// 1 to 2 hides the first while showing the second. Objects sharing part, index and gender go on
// together.
void CharacterSkin::SetActive(EClothParts part, std::int32_t index, bool isActive, ::Ecs::Shared::EGender gender) {
    using Platform::Engine::SceneObject;
    for (const ClothPart& cloth : Clothes) {
        if (cloth.Part != part) continue;
        if (SceneObject* object = cloth.Link.Get()) {
            object->SetActive(cloth.Index == index && isActive &&
                              AvailableGenderExtensions::IsSame(cloth.Gender, gender));
        }
    }
}

// The head copy is tinted with the skin but left to whichever renderer the model gives it.
void CharacterSkin::MakeCopies() {
    using namespace CharacterSkinNames;
    _skinMaterialCopy = CopyOf(_skinMaterial);
    _headMaterialCopy = CopyOf(_headMaterial);
    _hairMaterialCopy = CopyOf(_hairMaterial);
    // One pass is enough: once switched, the body renderers no longer use the shared skin material
    // and a second pass would not match them.
    _copiesMade = true;
    if (_skinMaterial != nullptr) {
        for (const BodyPart& body : Body) Replace(body.Link.Get(), _skinMaterial.get(), _skinMaterialCopy);
    }
    for (const ClothPart& cloth : Clothes) {
        if (cloth.Part == EClothParts::Hair || cloth.Part == EClothParts::FacialHair) {
            // Null is passed on purpose, so hair objects take the hair copy whatever material they
            // had.
            Replace(cloth.Link.Get(), nullptr, _hairMaterialCopy);
        }
    }
}

// Sorts each collected object by name: "Jacket_M_03" becomes a Jacket with index 3 for Male.
// Without a root both lists end up empty.
void CharacterSkin::Build(std::span<const std::string_view> suffixes) {
    using namespace CharacterSkinNames;
    std::vector<SceneObject*> collected;
    if (SceneObject* root = Root.Get()) {
        for (std::string_view suffix : suffixes) Collect(*root, suffix, collected);
    }
    std::vector<BodyPart> body;
    std::vector<ClothPart> clothes;
    for (SceneObject* object : collected) {
        const std::string& name = object->Name();
        const EAvailableGender gender = GenderOf(name);
        // Cloth names are tried first, which decides the names found in both tables: an object
        // beginning with Hair, FacialHair or Glass becomes a cloth part with an index and never a
        // body part.
        const auto cloth = std::find_if(std::begin(ClothNames), std::end(ClothNames),
                                        [&](const auto& entry) { return name.starts_with(entry.Name); });
        if (cloth != std::end(ClothNames)) {
            clothes.push_back({cloth->Value, ParseIndex(cloth->Name, name), object->GetRef(), gender});
            continue;
        }
        const auto part = std::find_if(std::begin(BodyNames), std::end(BodyNames),
                                       [&](const auto& entry) { return name.starts_with(entry.Name); });
        // Body parts have no variants, so no index is parsed. An object matching neither table is
        // left out without a message.
        if (part != std::end(BodyNames)) body.push_back({part->Value, object->GetRef(), gender});
    }
    // The members are replaced only after the whole loop succeeded, so a name that ParseIndex
    // rejects leaves the previous lists in place.
    Body = std::move(body);
    Clothes = std::move(clothes);
}

void CharacterSkin::CreateSkin(::Ecs::Shared::EGender gender) {
    const std::array<std::string_view, 1> suffixes{CharacterSkinNames::Suffix(gender)};
    Build(suffixes);
}

// Keeps the objects of both genders in the lists, so that ActivateSkin can switch between them
// without another Build.
void CharacterSkin::CreateSkinForBothGenders() {
    constexpr std::array<std::string_view, 2> Suffixes{CharacterSkinNames::MaleSuffix,
                                                       CharacterSkinNames::FemaleSuffix};
    Build(Suffixes);
}

// Searches the tree anew and so does not depend on Build. It switches all variants of that gender
// at once, regardless of index or mask, and an object with both marks answers to either gender.
void CharacterSkin::SetActiveParts(::Ecs::Shared::EGender gender, bool isActive) {
    using namespace CharacterSkinNames;
    std::vector<SceneObject*> collected;
    if (SceneObject* root = Root.Get()) Collect(*root, Suffix(gender), collected);
    for (SceneObject* object : collected) object->SetActive(isActive);
}

EBodyParts CharacterSkin::Disable(EBodyParts parts, EBodyParts remove) {
    return static_cast<EBodyParts>(CharacterSkinNames::Bits(parts) & ~CharacterSkinNames::Bits(remove));
}

EBodyParts CharacterSkin::Enable(EBodyParts parts, EBodyParts add) { return parts | add; }

// Removes the parts only when all bits of value are set in the mask, where GetParts is content
// with one. A value with no bits set always matches.
EBodyParts CharacterSkin::Test(EBodyParts parts, ::Ecs::Shared::EBodyMask mask, ::Ecs::Shared::EBodyMask value,
                               EBodyParts remove) {
    using CharacterSkinNames::Bits;
    return (Bits(mask) & Bits(value)) == Bits(value) ? Disable(parts, remove) : parts;
}

} // namespace Storekeeper::Clothes
