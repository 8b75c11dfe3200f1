// The look on a character's model: the visible parts of a mask, the parts and variants switched
// and tinted, the parts read from a model's names, the views that show skin and clothes, the systems
// that keep the player's look in step, and the appearance asset's rows.

#include "creatures/GameListenerSystems.h"
#include "creatures/views/skins/CharacterAppearanceBuilder.h"
#include "creatures/views/skins/CharacterSkin.h"
#include "creatures/views/skins/SkinBehaviours.h"
#include "creatures/views/skins/SkinSystems.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/configuration/InventoryDatabase.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/configuration/weapons/WeaponItem.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneHost.h"
#include "platform/render/Renderers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SkinsTest {
namespace {

using Ecs::Shared::EBodyMask;
using Ecs::Shared::EGender;
using Platform::Engine::SceneObject;
using Storekeeper::Clothes::CharacterSkin;
using Storekeeper::Clothes::EAvailableGender;
using Storekeeper::Clothes::EBodyParts;
using Storekeeper::Clothes::EClothParts;
using Storekeeper::Clothes::SkinData;
namespace B = Ecs::Games::Behaviours;

// Gives the raw flag value, so the expected results below can be written as plain arithmetic on
// the full set.
constexpr std::int32_t Bits(EBodyParts parts) { return static_cast<std::int32_t>(parts); }

// --- Visible parts and the look record ---------------------------------------------------------

TEST(CharacterSkinParts, EachMaskBitHidesItsPart) {
    // The expected value is written as 7163 less the bits hidden, which reads correctly because
    // the parts are separate flags. The mask's flags are numbered differently from the parts'
    // flags: covering the hair removes part bit 16, covering the mouth removes bit 32.
    struct Case {
        const char* name;
        EBodyMask mask;
        std::int32_t expected;
    };
    // 7163 has every bit below 8192 set except 4 and 1024 (8191 - 1028). The mouth and facial hair
    // case matters because both mask bits lead to the same part: clearing bit 32 twice still gives
    // 7131, while subtracting it twice would corrupt other bits. The last mask is 0x7FFF without
    // 0x20, so an empty result needs no help from that bit.
    const Case cases[] = {
        {"nothing worn: all but elbows and knees", EBodyMask::None, 7163},
        {"a hat hides the hair", EBodyMask::HairDisabled, 7163 - 16},
        {"a covered mouth hides the facial hair", EBodyMask::MouthDisabled, 7163 - 32},
        {"mouth and facial hair both: removed once", EBodyMask::MouthDisabled | EBodyMask::FacialHairDisabled,
         7163 - 32},
        {"several bits together", EBodyMask::HeadDisabled | EBodyMask::TorsoDisabled | EBodyMask::EyesDisabled,
         7163 - 1 - 128 - 4096},
        {"elbows and knees are never there to hide", EBodyMask::ElbowDisabled | EBodyMask::KneesDisabled, 7163},
        {"everything covered", static_cast<EBodyMask>(0x7FDF), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bits(CharacterSkin::GetParts(c.mask)), c.expected) << c.name;
    }
    // Ties the number 7163 to the named flags: if either part were renumbered into the visible
    // set, this would fail even though the table still matched.
    const std::int32_t visible = Bits(CharacterSkin::GetParts(EBodyMask::None));
    EXPECT_EQ(visible & (Bits(EBodyParts::Elbow) | Bits(EBodyParts::Knees)), 0);
}

// Disable and Enable return a new set instead of changing the one passed in, so `parts` can serve
// unchanged in every check here. Test removes its last argument from the set when the mask holds
// the whole of the value asked for, and otherwise returns the set as it came.
TEST(CharacterSkinParts, PartSetHelpers) {
    const EBodyParts parts = EBodyParts::Head | EBodyParts::Hair;
    EXPECT_EQ(CharacterSkin::Disable(parts, EBodyParts::Hair), EBodyParts::Head);
    EXPECT_EQ(CharacterSkin::Enable(EBodyParts::Head, EBodyParts::Hair), parts);
    const EBodyMask mask = EBodyMask::HairDisabled | EBodyMask::HeadDisabled;
    // The mask holds HairDisabled, so the hair goes and the head stays; HeadDisabled is in the
    // mask as well but was not asked about, so it has no effect.
    EXPECT_EQ(CharacterSkin::Test(parts, mask, EBodyMask::HairDisabled, EBodyParts::Hair), EBodyParts::Head);
    // Every bit of the value must be in the mask.
    EXPECT_EQ(CharacterSkin::Test(parts, mask, EBodyMask::HairDisabled | EBodyMask::EyesDisabled, EBodyParts::Hair),
              parts);
}

// Both matches either gender, and a single gender matches itself alone. All six pairs are listed,
// so a new value in either enum needs rows of its own.
TEST(CharacterSkinParts, GenderMatch) {
    using G = Storekeeper::Clothes::AvailableGenderExtensions;
    EXPECT_TRUE(G::IsSame(EAvailableGender::Both, EGender::Male));
    EXPECT_TRUE(G::IsSame(EAvailableGender::Both, EGender::Female));
    EXPECT_TRUE(G::IsSame(EAvailableGender::Male, EGender::Male));
    EXPECT_FALSE(G::IsSame(EAvailableGender::Male, EGender::Female));
    EXPECT_TRUE(G::IsSame(EAvailableGender::Female, EGender::Female));
    EXPECT_FALSE(G::IsSame(EAvailableGender::Female, EGender::Male));
}

// Each slot is tried on a fresh record and all nine model fields are compared afterwards, so a
// write to the wrong field shows up as well as a missing one. A body item has to set the jacket
// and the straps together.
TEST(SkinDataCloth, EachPersonSlotTakesTheModelAndAPetSlotThrows) {
    using Ecs::Shared::ECloth;
    struct Case {
        ECloth slot;
        std::int32_t SkinData::*changed;
        // Null when the slot changes a single field. A null member pointer compares unequal to
        // every real one, so the comparison below needs no separate check for it.
        std::int32_t SkinData::*alsoChanged;
    };
    const Case cases[] = {
        {ECloth::Head, &SkinData::Hat, nullptr},      {ECloth::Body, &SkinData::Jacket, &SkinData::Straps},
        {ECloth::Legs, &SkinData::Trousers, nullptr}, {ECloth::Foot, &SkinData::Boots, nullptr},
        {ECloth::Bag, &SkinData::Bag, nullptr},
    };
    std::int32_t SkinData::*const slots[] = {&SkinData::Hat,        &SkinData::Hair,  &SkinData::Glasses,
                                             &SkinData::FacialHair, &SkinData::Bag,   &SkinData::Jacket,
                                             &SkinData::Trousers,   &SkinData::Boots, &SkinData::Straps};
    for (const Case& c : cases) {
        SkinData data;
        // -7 is neither the item's model (5) nor the default 0, so a field that was reset can be
        // told from one left alone.
        for (auto slot : slots) data.*slot = -7;
        Storekeeper::Clothes::ClothItem item;
        item.TypeId = c.slot;
        item.Model = 5;
        data.SetCloth(item);
        for (auto slot : slots) {
            // For the Body slot this is true for Jacket and Straps, so those two must read 5 and
            // the other seven must still read -7.
            const bool expected = slot == c.changed || slot == c.alsoChanged;
            EXPECT_EQ(data.*slot, expected ? 5 : -7) << Ecs::Shared::ToString(c.slot);
        }
    }
    for (ECloth pet : {ECloth::PetBag, ECloth::PetBody, ECloth::PetMask}) {
        SkinData data;
        Storekeeper::Clothes::ClothItem item;
        item.TypeId = pet;
        item.Model = 5;
        EXPECT_THROW(data.SetCloth(item), Platform::ArgumentOutOfRangeException) << Ecs::Shared::ToString(pet);
        // The throw must come before any write to the bag: a pet's bag that fell through to the
        // person's bag field would leave 5 here instead of the default 0.
        EXPECT_EQ(data.Bag, 0);
    }
}

// --- A small model -----------------------------------------------------------------------------

// A model whose children follow the naming rule, read by the authoring step as the game's is.
class SmallModel : public ::testing::Test {
protected:
    // The members declared at the end of the class, among them the host, the root and the
    // materials, are already built when this body runs. The pieces have to exist before the skin
    // is authored, because authoring reads the names under Root.
    SmallModel() {
        // The body pieces sit one level down, so the tests also prove that pieces below a group
        // object are found.
        SceneObject& body = root.CreateChild("Body_Root");
        for (const char* name : {"Head_M", "Head_F", "Torso_M_F", "Elbow_M_F", "None_F"})
            Piece(body, name, skinMaterial);
        for (const char* name : {"Hair_M01", "Hair_F01", "FacialHair_M01"}) Piece(root, name, hairMaterial);
        for (const char* name :
             {"Hat_M_F01", "Jacket_M_F01", "Jacket_F02", "Straps_M_F01", "Straps_M_F02", "Glass_M_F01", "Bag_M_F01"}) {
            // A null material leaves the renderer without one, so these pieces take no part in the
            // swapping of shared materials for copies.
            Piece(root, name, nullptr);
        }
        // Uses the head material on a piece that is not a head. The material test relies on it to
        // show that the head copy is not put on renderers.
        Piece(root, "Mask_M_F", headMaterial);
        skin.Root = root.GetRef();
        skin._skinMaterial = skinMaterial;
        skin._headMaterial = headMaterial;
        skin._hairMaterial = hairMaterial;
        // Runs after Root is set, since the parts and variants are collected from the objects
        // below it.
        skin.CreateSkinForBothGenders();
    }

    void Piece(SceneObject& parent, const char* name, const std::shared_ptr<Platform::Render::Material>& material) {
        SceneObject& object = parent.CreateChild(name);
        auto& renderer = object.AddBehaviour<Platform::Render::MeshRenderer>();
        if (material) renderer.SharedMaterial(material);
        // Names are the keys, so each piece of the model needs its own; a repeated name would
        // replace the earlier pointer and the tests would lose sight of that object.
        objects[name] = &object;
    }

    // Uses at() so that a misspelt name throws, instead of adding a null entry as operator[]
    // would.
    bool Shown(const char* name) { return objects.at(name)->ActiveSelf(); }
    // Returns the raw pointer because the tests compare identity: whether a renderer holds the
    // shared material or the copy, not whether the two look alike.
    Platform::Render::Material* MaterialOf(const char* name) {
        const auto* renderer = objects.at(name)->GetBehaviour<Platform::Render::MeshRenderer>();
        return renderer == nullptr ? nullptr : renderer->SharedMaterial();
    }

    // Hat, hair, facial hair and bag use index 1, which the model has. Jacket, trousers and boots
    // use -1, which matches no variant. Straps name an existing variant on purpose, since the skin
    // is expected to hide it all the same.
    static SkinData Look() {
        SkinData data;
        data.SkinColor = {0.9f, 0.7f, 0.6f, 1.0f};
        data.HairColor = {0.2f, 0.1f, 0.0f, 1.0f};
        data.Hat = 1;
        data.Hair = 1;
        data.FacialHair = 1;
        data.Bag = 1;
        data.Jacket = -1;
        data.Trousers = -1;
        data.Boots = -1;
        data.Straps = 1;
        return data;
    }

    // The order of these members matters: root is created through host, so host must be declared
    // first. Destruction runs the other way, so the skin goes before the objects it links to, and
    // the raw pointers in the map are never used after the host is gone.
    Platform::Engine::SceneHost host;
    SceneObject& root = host.CreateObject("Model");
    std::map<std::string, SceneObject*> objects;
    std::shared_ptr<Platform::Render::Material> skinMaterial = std::make_shared<Platform::Render::Material>("Skin");
    std::shared_ptr<Platform::Render::Material> headMaterial = std::make_shared<Platform::Render::Material>("Head");
    std::shared_ptr<Platform::Render::Material> hairMaterial = std::make_shared<Platform::Render::Material>("Hair");
    CharacterSkin skin;
};

// Covers the reasons a piece ends up hidden: wrong gender (Head_F), a part never in the visible
// set (Elbow_M_F), an index that matches nothing (Jacket with -1), and straps, which are hidden
// although their index matches.
TEST_F(SmallModel, AMaleLookShowsHisPiecesAndVariants) {
    // Glasses are tried from both starting states. Checking one alone could not tell "left as it
    // was" from "always hidden" or "always shown".
    objects.at("Glass_M_F01")->SetActive(false);
    skin.ActivateSkin(Look(), EGender::Male);
    const std::map<std::string, bool> expected{
        {"Head_M", true},        {"Head_F", false},       {"Torso_M_F", true},    {"Elbow_M_F", false},
        {"None_F", false},       {"Hair_M01", true},      {"Hair_F01", false},    {"FacialHair_M01", true},
        {"Hat_M_F01", true},     {"Jacket_M_F01", false}, {"Jacket_F02", false},  {"Straps_M_F01", false},
        {"Straps_M_F02", false}, {"Bag_M_F01", true},     {"Glass_M_F01", false},
    };
    for (const auto& [name, shown] : expected) EXPECT_EQ(Shown(name.c_str()), shown) << name;
    // The glass variant is left as it was, shown too.
    objects.at("Glass_M_F01")->SetActive(true);
    skin.ActivateSkin(Look(), EGender::Male);
    EXPECT_TRUE(Shown("Glass_M_F01"));
}

// The cases run in turn on one skin, so each call must also show again what an earlier one hid.
// Hair_M01, for instance, is hidden by the first case for the woman and must return in the second
// for the man.
TEST_F(SmallModel, VariantsByIndexGenderAndMask) {
    struct Case {
        const char* name;
        EGender gender;
        std::int32_t jacket;
        EBodyMask mask;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    // A variant needs both a matching index and a matching gender. Jacket 2 on a man finds
    // Jacket_F02 by index but fails on gender, and Jacket_M_F01 fails on index, so he wears
    // neither. Hair and facial hair must also survive the mask: Hair_M01 has the right index under
    // HairDisabled and is still hidden.
    const Case cases[] = {
        {"a female jacket on a woman",
         EGender::Female,
         2,
         EBodyMask::None,
         {"Jacket_F02", "None_F", "Hair_F01"},
         {"Jacket_M_F01", "FacialHair_M01", "Hair_M01"}},
        {"a female jacket is no man's",
         EGender::Male,
         2,
         EBodyMask::None,
         {"Hair_M01"},
         {"Jacket_F02", "Jacket_M_F01"}},
        {"a jacket either wears", EGender::Male, 1, EBodyMask::None, {"Jacket_M_F01"}, {"Jacket_F02"}},
        {"an index no variant has hides them all",
         EGender::Female,
         5,
         EBodyMask::None,
         {},
         {"Jacket_M_F01", "Jacket_F02"}},
        {"a hat hides the hair",
         EGender::Male,
         -1,
         EBodyMask::HairDisabled,
         {"FacialHair_M01"},
         {"Hair_M01", "Hair_F01"}},
        {"a covered mouth hides the facial hair",
         EGender::Male,
         -1,
         EBodyMask::MouthDisabled,
         {"Hair_M01"},
         {"FacialHair_M01"}},
        {"a covered torso", EGender::Male, -1, EBodyMask::TorsoDisabled, {"Head_M"}, {"Torso_M_F"}},
    };
    for (const Case& c : cases) {
        SkinData data = Look();
        data.Jacket = c.jacket;
        // The mask travels inside the look record, so hiding by mask and choosing by index happen
        // in the same call.
        data.BodyMask = c.mask;
        skin.ActivateSkin(data, c.gender);
        for (const char* name : c.shown) EXPECT_TRUE(Shown(name)) << c.name << ": " << name;
        for (const char* name : c.hidden) EXPECT_FALSE(Shown(name)) << c.name << ": " << name;
    }
}

// Indices 1 and 2 each name a piece the model really has, while -1 and 0 name none. New objects
// start active, so the pieces are hidden here because the skin switches them off.
TEST_F(SmallModel, StrapsAreHiddenWhateverTheirIndex) {
    for (std::int32_t straps : {-1, 0, 1, 2}) {
        SkinData data = Look();
        data.Straps = straps;
        skin.ActivateSkin(data, EGender::Female);
        EXPECT_FALSE(Shown("Straps_M_F01")) << straps;
        EXPECT_FALSE(Shown("Straps_M_F02")) << straps;
    }
}

TEST_F(SmallModel, CopiesAreMadeOnceAndTintedOnEveryCall) {
    // No copies exist until a look is first applied, so a caller must expect null before that.
    EXPECT_EQ(skin.SkinMaterialCopy(), nullptr);
    skin.ActivateSkin(Look(), EGender::Male);
    // Holding these shared pointers keeps the first copies alive to the end of the test. Their
    // addresses cannot be reused, so the equality checks after the second call really mean the
    // same objects.
    const auto skinCopy = skin.SkinMaterialCopy();
    const auto headCopy = skin.HeadMaterialCopy();
    const auto hairCopy = skin.HairMaterialCopy();
    ASSERT_NE(skinCopy, nullptr);
    ASSERT_NE(headCopy, nullptr);
    ASSERT_NE(hairCopy, nullptr);
    EXPECT_NE(skinCopy, skinMaterial);
    // The look is male, yet the female head has the copy too: the material is replaced on hidden
    // pieces as well. A later change of gender then shows pieces that already carry the tinted
    // copy.
    EXPECT_EQ(MaterialOf("Head_F"), skinCopy.get());
    EXPECT_EQ(MaterialOf("Torso_M_F"), skinCopy.get());
    EXPECT_EQ(MaterialOf("Hair_F01"), hairCopy.get());
    EXPECT_EQ(MaterialOf("FacialHair_M01"), hairCopy.get());
    // The head copy goes on no renderer: the model's own use of the head material stays shared.
    EXPECT_EQ(MaterialOf("Mask_M_F"), headMaterial.get());
    EXPECT_EQ(skinCopy->GetColor(CharacterSkin::ColorProperty), Look().SkinColor);
    // The head copy takes the skin colour, not one of its own, so face and body stay the same
    // shade.
    EXPECT_EQ(headCopy->GetColor(CharacterSkin::ColorProperty), Look().SkinColor);
    EXPECT_EQ(hairCopy->GetColor(CharacterSkin::ColorProperty), Look().HairColor);
    // The shared material must stay untinted, because anything else using it would change colour
    // along with this character.
    EXPECT_FALSE(skinMaterial->HasColor(CharacterSkin::ColorProperty));

    SkinData other = Look();
    other.SkinColor = {0.3f, 0.2f, 0.1f, 1.0f};
    other.HairColor = {1.0f, 1.0f, 0.0f, 1.0f};
    // Changes the colours and the gender together: the copies must be the same three objects, now
    // with the new tints.
    skin.ActivateSkin(other, EGender::Female);
    EXPECT_EQ(skin.SkinMaterialCopy(), skinCopy);
    EXPECT_EQ(skin.HeadMaterialCopy(), headCopy);
    EXPECT_EQ(skin.HairMaterialCopy(), hairCopy);
    EXPECT_EQ(skinCopy->GetColor(CharacterSkin::ColorProperty), other.SkinColor);
    EXPECT_EQ(headCopy->GetColor(CharacterSkin::ColorProperty), other.SkinColor);
    EXPECT_EQ(hairCopy->GetColor(CharacterSkin::ColorProperty), other.HairColor);
}

// --- Authoring -----------------------------------------------------------------------------------

class SkinAuthoring : public ::testing::Test {
protected:
    SceneObject& Child(SceneObject& parent, const char* name) { return parent.CreateChild(name); }

    Platform::Engine::SceneHost host;
    SceneObject& root = host.CreateObject("Model");
    CharacterSkin skin;
};

// A name is read as kind, gender and, for a variant, an index: "Jacket_F03" gives Jacket, Female,
// 3. Clothes and body parts go to separate lists, and both keep the order in which the objects are
// met in the hierarchy, which is why Boots_F01, inside the group, comes last.
TEST_F(SkinAuthoring, NamesBecomePartsOfTheGender) {
    Child(root, "Jacket_F03");
    Child(root, "Hair_F02");
    Child(root, "Head_F");
    Child(root, "Head_M");
    Child(root, "Cape_F");
    // The group's name begins like a body part but carries no gender, so it is not taken itself,
    // while its children still are. The body count of two below depends on that.
    SceneObject& group = Child(root, "Legs_Root");
    Child(group, "Legs_M_F");
    Child(group, "Boots_F01");
    skin.Root = root.GetRef();
    skin.CreateSkin(EGender::Female);

    // Asserted, not just expected, because the lines after it index into the list and would read
    // past its end if it were short.
    ASSERT_EQ(skin.Clothes.size(), 3u);
    EXPECT_EQ(skin.Clothes[0].Part, EClothParts::Jacket);
    EXPECT_EQ(skin.Clothes[0].Index, 3);
    EXPECT_EQ(skin.Clothes[0].Gender, EAvailableGender::Female);
    EXPECT_EQ(skin.Clothes[0].Link.Get()->Name(), "Jacket_F03");
    // Hair is a variant, never a body part.
    EXPECT_EQ(skin.Clothes[1].Part, EClothParts::Hair);
    EXPECT_EQ(skin.Clothes[1].Index, 2);
    EXPECT_EQ(skin.Clothes[2].Part, EClothParts::Boots);
    EXPECT_EQ(skin.Clothes[2].Link.Get()->Name(), "Boots_F01");

    // A piece of no kind ("Cape_F") and the other gender's are not taken.
    ASSERT_EQ(skin.Body.size(), 2u);
    EXPECT_EQ(skin.Body[0].Part, EBodyParts::Head);
    EXPECT_EQ(skin.Body[0].Gender, EAvailableGender::Female);
    EXPECT_EQ(skin.Body[1].Part, EBodyParts::Legs);
    // Legs_M_F is accepted in a run for the female and is recorded as Both, not as the gender
    // asked for, so the entry stays usable for either.
    EXPECT_EQ(skin.Body[1].Gender, EAvailableGender::Both);
}

// Hair_F01 is created first but listed second, which shows that the male pass runs before the
// female one. Eyes_M_F suits both passes and must still give a single entry.
TEST_F(SkinAuthoring, BothGendersTakeTheMaleFirstAndEachObjectOnce) {
    Child(root, "Hair_F01");
    Child(root, "Hair_M01");
    Child(root, "Eyes_M_F");
    skin.Root = root.GetRef();
    skin.CreateSkinForBothGenders();
    ASSERT_EQ(skin.Clothes.size(), 2u);
    EXPECT_EQ(skin.Clothes[0].Link.Get()->Name(), "Hair_M01");
    EXPECT_EQ(skin.Clothes[0].Gender, EAvailableGender::Male);
    EXPECT_EQ(skin.Clothes[1].Link.Get()->Name(), "Hair_F01");
    ASSERT_EQ(skin.Body.size(), 1u);
    EXPECT_EQ(skin.Body[0].Part, EBodyParts::Eyes);
}

// A successful run comes first so that there is a list to lose. The second run meets "1x", which
// is not a whole number, and must log the piece and then throw without discarding the entry
// already held.
TEST_F(SkinAuthoring, AnUnreadableIndexIsLoggedAndFailsLeavingTheLists) {
    Child(root, "Hat_M01");
    skin.Root = root.GetRef();
    skin.CreateSkin(EGender::Male);
    ASSERT_EQ(skin.Clothes.size(), 1u);

    Child(root, "Hat_M1x");
    // Opened after the successful run and the new child, so the count of one error belongs to the
    // failing call alone.
    Platform::LogCapture log;
    EXPECT_THROW(skin.CreateSkin(EGender::Male), Platform::DataException);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    const std::string& line = log.Lines().back().text;
    EXPECT_NE(line.find("CharacterSkin.CantParse"), std::string::npos) << line;
    // The logged text gives the kind followed by the object's full name, which is what someone
    // needs to find the badly named piece in the model.
    EXPECT_NE(line.find("Hat Hat_M1x"), std::string::npos) << line;
    EXPECT_NE(line.find("1x"), std::string::npos) << line;
    EXPECT_EQ(skin.Clothes.size(), 1u);
}

TEST_F(SkinAuthoring, SetActivePartsSwitchesOneGendersChildren) {
    SceneObject& male = Child(root, "Head_M");
    SceneObject& female = Child(root, "Head_F");
    SceneObject& both = Child(root, "Eyes_M_F");
    skin.Root = root.GetRef();
    // No authoring step has run, so the part lists are empty; the switch works from Root and the
    // names below it. Eyes_M_F counts as female as well as male and is switched off too.
    skin.SetActiveParts(EGender::Female, false);
    EXPECT_TRUE(male.ActiveSelf());
    EXPECT_FALSE(female.ActiveSelf());
    EXPECT_FALSE(both.ActiveSelf());
}

// --- The views -----------------------------------------------------------------------------------

class SkinViews : public ::testing::Test {
protected:
    // The entity indices are set up before a test creates its first entity.
    SkinViews() { game.InitializeEntityIndices(); }

    // A model with one hair of each gender and a jacket, under its skin view.
    B::SkinApplyBehaviour& Model() {
        SceneObject& object = host.CreateObject("Skin");
        auto& view = object.AddBehaviour<B::SkinApplyBehaviour>();
        // The creation order is what the tests use as child numbers: 0 is the man's hair, 1 the
        // woman's hair and 2 the jacket.
        for (const char* name : {"Hair_M01", "Hair_F01", "Jacket_M_F01"}) object.CreateChild(name);
        view._skin.Root = object.GetRef();
        view._skin.CreateSkinForBothGenders();
        return view;
    }
    static bool Shown(B::SkinApplyBehaviour& view, std::size_t child) { return view.Owner().Child(child).ActiveSelf(); }

    GameContext game; // outlives the objects, whose links hold entities
    Platform::Engine::SceneHost host;
    // Replacing a component does not reach a view by itself in these tests; the matching listener
    // system has to be executed to pass the change on.
    Ecs::Games::OnSkinChangedGameSystem skinListeners{game};
    Ecs::Games::OnClothesChangedGameSystem clothesListeners{game};
    Ecs::Games::OnPetClothesChangedGameSystem petListeners{game};
};

TEST_F(SkinViews, TheLookWaitsForBothRecords) {
    B::SkinApplyBehaviour& view = Model();
    GameEntity& entity = *game.CreateEntity();
    view.Link(entity);
    // Everything starts visible, so the man's hair still showing after the skin alone arrives
    // means that nothing was applied: a female look would have hidden it.
    for (std::size_t i = 0; i < 3; ++i) view.Owner().Child(i).SetActive(true);

    entity.AddSkin(true, 1, 0, Platform::Color{}, Platform::Color{});
    skinListeners.Execute();
    clothesListeners.Execute();
    EXPECT_TRUE(Shown(view, 0)) << "nothing applied without clothes";

    // The fourth number after the mask is the jacket. With 1 the view shows Jacket_M_F01, and with
    // the -1 used further down it would hide it.
    entity.AddClothes(EBodyMask::None, -1, 0, 0, 1, 0, 0, 0);
    skinListeners.Execute();
    clothesListeners.Execute();
    EXPECT_FALSE(Shown(view, 0));
    EXPECT_TRUE(Shown(view, 1));
    EXPECT_TRUE(Shown(view, 2));

    // Unlinked, the entity tells it nothing more.
    view.Unlink();
    // The two listeners are cleaned up differently. The skin listeners' component stays on the
    // entity with an empty list, while the clothes listener's component is removed, so one is
    // checked for emptiness and the other for absence.
    EXPECT_TRUE(entity.onSkinChangedListeners().List.empty());
    EXPECT_FALSE(entity.hasOnClothesChangedListener());
    // This record would hide the jacket if the view were still listening, so the jacket staying
    // visible proves the link is gone.
    entity.ReplaceClothes(EBodyMask::None, -1, 0, 0, -1, 0, 0, 0);
    clothesListeners.Execute();
    EXPECT_TRUE(Shown(view, 2));
}

TEST_F(SkinViews, TheBackpackShowsTheBagOfItsIndexAndNeverStraps) {
    SceneObject& object = host.CreateObject("Backpack");
    auto& backpack = object.AddBehaviour<B::BackpackBehaviour>();
    EXPECT_FALSE(object.ActiveSelf()) << "hidden at creation";
    std::vector<SceneObject*> pieces;
    // Bags 1 and 2 test the choice by index, the straps have an index the look will ask for, and
    // the hat stands for a kind the backpack must not touch.
    for (const auto& [part, index] : std::vector<std::pair<EClothParts, int>>{
             {EClothParts::Bag, 1}, {EClothParts::Bag, 2}, {EClothParts::Straps, 1}, {EClothParts::Hat, 1}}) {
        SceneObject& piece = object.CreateChild("Piece");
        pieces.push_back(&piece);
        backpack._clothes.push_back({part, index, piece.GetRef(), EAvailableGender::Both});
    }
    struct Case {
        std::int32_t bag;
        std::int32_t straps;
        bool bag1;
        bool bag2;
    };
    // Every case asks for straps 1, which exists, and they must stay hidden. The bag of -1 comes
    // last and leaves both bags off, so the part below starts with nothing showing.
    for (const Case& c : {Case{1, 1, true, false}, Case{2, 1, false, true}, Case{-1, 1, false, false}}) {
        SkinData data;
        data.Bag = c.bag;
        data.Straps = c.straps;
        backpack.ActivateSkin(data);
        EXPECT_EQ(pieces[0]->ActiveSelf(), c.bag1) << c.bag;
        EXPECT_EQ(pieces[1]->ActiveSelf(), c.bag2) << c.bag;
        EXPECT_FALSE(pieces[2]->ActiveSelf()) << c.bag;
        EXPECT_TRUE(pieces[3]->ActiveSelf()) << "other kinds untouched";
    }

    // Through the skin view, when it holds the backpack.
    B::SkinApplyBehaviour& view = Model();
    // The skin view passes the look on to a backpack it holds a reference to. The pieces are the
    // same as above, so bag 2 turning visible can only come from the clothes record delivered
    // here.
    view._backpack = object.GetBehaviourRefTo(backpack);
    GameEntity& entity = *game.CreateEntity();
    view.Link(entity);
    entity.AddSkin(false, 1, 0, Platform::Color{}, Platform::Color{});
    entity.AddClothes(EBodyMask::None, -1, 0, 2, -1, 0, 0, 1);
    clothesListeners.Execute();
    EXPECT_FALSE(pieces[0]->ActiveSelf());
    EXPECT_TRUE(pieces[1]->ActiveSelf());
    view.Unlink();
}

TEST_F(SkinViews, ThePetWearsOnePiecePerSlot) {
    SceneObject& object = host.CreateObject("Dog");
    auto& pet = object.AddBehaviour<B::PetBehaviour>();
    using Storekeeper::Clothes::EPetCloth;
    std::vector<SceneObject*> pieces;
    for (const auto& [part, index] : std::vector<std::pair<EPetCloth, int>>{
             {EPetCloth::Head, 1}, {EPetCloth::Head, 2}, {EPetCloth::Body, 1}, {EPetCloth::Bag, 3}}) {
        SceneObject& piece = object.CreateChild("Piece");
        pieces.push_back(&piece);
        pet.Clothes.emplace_back(part, index, piece.GetRef());
    }
    GameEntity& entity = *game.CreateEntity();
    // Given before the link, because linking must apply clothes the entity already has without
    // waiting for a change. The numbers after the mask are head, body and bag: head 2 and body 1
    // show, and bag 0 matches no piece.
    entity.AddPetClothes(EBodyMask::None, 2, 1, 0);
    pet.Link(entity);
    // Reads the pieces afresh at each call, in the order they were added: head 1, head 2, body 1,
    // bag 3.
    const auto shown = [&] {
        std::vector<bool> states;
        for (SceneObject* piece : pieces) states.push_back(piece->ActiveSelf());
        return states;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, false})) << "applied at link";

    // Head 1 replaces head 2, body 0 takes the vest off and bag 3 appears, so one update must both
    // hide and show pieces.
    entity.ReplacePetClothes(EBodyMask::None, 1, 0, 3);
    petListeners.Execute();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, true}));

    // Adding a piece of an unknown slot is accepted; the error comes when clothes are next
    // applied. The view is called directly, so the exception is not routed through the listener
    // system.
    pet.Clothes.emplace_back(static_cast<EPetCloth>(7), 0, object.CreateChild("Odd").GetRef());
    EXPECT_THROW(pet.OnPetClothesChanged(entity), Platform::ArgumentOutOfRangeException);
    pet.Unlink();
    EXPECT_FALSE(entity.hasOnPetClothesChangedListener());
}

// --- The systems ---------------------------------------------------------------------------------

class SkinSystems : public ::testing::Test {
protected:
    SkinSystems() { game.InitializeEntityIndices(); }

    // The values differ from the zeros a double starts with, so a copy that did not happen is
    // visible.
    GameEntity& Player() {
        GameEntity& player = *game.CreateEntity();
        player.isPlayer(true);
        player.AddPrefab("Player");
        // The reference is empty: for these systems it is enough that the component is present,
        // and no real scene object is needed.
        player.AddBehaviour(Ecs::Games::SceneBehaviourRef{});
        player.AddSkin(true, 2, 0, Platform::Color{0.5f, 0.4f, 0.3f, 1.0f}, Platform::Color{});
        player.AddClothes(EBodyMask::HairDisabled, 3, 0, 1, 4, 5, 6, 4);
        return player;
    }
    GameEntity& Double(bool shown, bool showClothes) {
        GameEntity& body = *game.CreateEntity();
        body.isInventoryPlayer(true);
        // A double counts as shown when it has a behaviour component, so leaving it out gives one
        // that exists but is not on display yet.
        if (shown) body.AddBehaviour(Ecs::Games::SceneBehaviourRef{});
        body.AddSkin(false, 0, 0, Platform::Color{}, Platform::Color{});
        body.AddClothes(EBodyMask::None, 0, 0, 0, 0, 0, 0, 0);
        body.isShowInventoryPlayerClothes(showClothes);
        return body;
    }
    // Compares values field by field, because the systems make copies; the tests check separately
    // that the two records are different objects. Putting the fields in vectors prints all seven
    // on a failure.
    static void ExpectSameClothes(const Ecs::Shared::ClothesComponent& a, const Ecs::Shared::ClothesComponent& b) {
        EXPECT_EQ(a.BodyMask, b.BodyMask);
        EXPECT_EQ(std::vector<int>({a.Hat, a.Glasses, a.Bag, a.Jacket, a.Trousers, a.Boots, a.Straps}),
                  std::vector<int>({b.Hat, b.Glasses, b.Bag, b.Jacket, b.Trousers, b.Boots, b.Straps}));
    }

    GameContext game;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
};

TEST_F(SkinSystems, TheSharedPlayersSkinReachesTheGamePlayerAsACopy) {
    Ecs::Games::ApplyPlayerSharedSkinChangesToGameSystem system({game}, sharedProvider);
    SharedEntity& sharedPlayer = *shared.CreateEntity();
    sharedPlayer.isPlayer(true);
    sharedPlayer.AddSkin(true, 3, 1, Platform::Color{1, 0, 0, 1}, Platform::Color{0, 1, 0, 1});
    system.Execute(); // no Game player yet: nothing to do
    GameEntity& player = Player();
    // Raised again after the Game player exists, so the system has a fresh change to carry over;
    // the player's hair goes from 2 to 4.
    sharedPlayer.ReplaceSkin(false, 4, 2, Platform::Color{0, 0, 1, 1}, Platform::Color{0, 1, 0, 1});
    system.Execute();
    EXPECT_FALSE(player.skin().IsFemale);
    EXPECT_EQ(player.skin().Hair, 4);
    EXPECT_EQ(player.skin().FacialHair, 2);
    EXPECT_EQ(player.skin().SkinColor, (Platform::Color{0, 0, 1, 1}));
    EXPECT_NE(&player.skin(), &sharedPlayer.skin());
    // Writes straight into the shared record without a replace. The Game player must keep 4, which
    // it would not if both contexts held one record.
    sharedPlayer.skin().Hair = 9;
    EXPECT_EQ(player.skin().Hair, 4);
}

// Follows the double through three states: absent, present but not shown, and shown. The player's
// skin may reach it in the last of these alone.
TEST_F(SkinSystems, TheShownDoubleTakesThePlayersSkin) {
    Ecs::Games::SynchronizeInventoryPlayerSkinSystem system({game});
    GameEntity& player = Player();
    system.Execute(); // no double: nothing happens
    GameEntity& hidden = Double(false, true);
    player.ReplaceSkin(true, 5, 0, Platform::Color{}, Platform::Color{});
    system.Execute();
    EXPECT_EQ(hidden.skin().Hair, 0) << "a double not shown yet keeps its skin";

    // Makes the double shown, and the player's next change then brings hair 6; the 5 sent while it
    // was hidden never appeared on it.
    hidden.AddBehaviour(Ecs::Games::SceneBehaviourRef{});
    player.ReplaceSkin(true, 6, 0, Platform::Color{}, Platform::Color{});
    system.Execute();
    EXPECT_TRUE(hidden.skin().IsFemale);
    EXPECT_EQ(hidden.skin().Hair, 6);
    EXPECT_NE(&hidden.skin(), &player.skin());
}

// The flag decides whether the player's clothes may reach the double. While it is off, the double
// keeps hat 0 although the player wears 3.
TEST_F(SkinSystems, TheDoubleTakesThePlayersClothesOnlyWhileItShowsThem) {
    Ecs::Games::SynchronizeInventoryPlayerClothesSystem system({game});
    GameEntity& player = Player();
    GameEntity& body = Double(true, false);
    system.Execute();
    EXPECT_EQ(body.clothes().Hat, 0) << "the flag off leaves the double's clothes";

    body.isShowInventoryPlayerClothes(true);
    player.ReplaceClothes(EBodyMask::TorsoDisabled, 7, 0, 1, 2, 3, 4, 2);
    system.Execute();
    ExpectSameClothes(body.clothes(), player.clothes());
    EXPECT_NE(&body.clothes(), &player.clothes());
    // Changes the player's record in place; the double keeping 7 shows that it got its own copy.
    player.clothes().Hat = 11;
    EXPECT_EQ(body.clothes().Hat, 7);
}

// Here the change of the flag itself drives the system, in both directions, where the test above
// reacts to the player's clothes.
TEST_F(SkinSystems, TheFlagDressesTheDoubleOrLeavesItInEmptyClothes) {
    Ecs::Games::InventoryPlayerShowClothesChangedSystem system({game});
    GameEntity& body = Double(true, false);
    body.isShowInventoryPlayerClothes(true);
    system.Execute(); // no player: nothing happens
    EXPECT_EQ(body.clothes().Hat, 0);

    GameEntity& player = Player();
    // The flag was already on, so it is switched off and on again to raise a new change now that
    // there is a player to copy from.
    body.isShowInventoryPlayerClothes(false);
    body.isShowInventoryPlayerClothes(true);
    system.Execute();
    ExpectSameClothes(body.clothes(), player.clothes());
    EXPECT_NE(&body.clothes(), &player.clothes());

    // Switching off gives the double a record with no mask and seven zeros. The record has to
    // exist, because the skin view applies nothing to an entity that has a skin but no clothes.
    body.isShowInventoryPlayerClothes(false);
    system.Execute();
    ASSERT_TRUE(body.hasClothes()) << "the empty record, not none";
    const auto& clothes = body.clothes();
    EXPECT_EQ(clothes.BodyMask, EBodyMask::None);
    EXPECT_EQ(std::vector<int>({clothes.Hat, clothes.Glasses, clothes.Bag, clothes.Jacket, clothes.Trousers,
                                clothes.Boots, clothes.Straps}),
              std::vector<int>(7, 0));
}

// --- The appearance asset ------------------------------------------------------------------------

std::shared_ptr<Storekeeper::Clothes::ClothItem> Cloth(const char* id, Ecs::Shared::ECloth slot, std::int32_t model,
                                                       EBodyMask mask) {
    auto cloth = std::make_shared<Storekeeper::Clothes::ClothItem>();
    // The id the asset looks items up by, so it must match the strings in the asset's own fields.
    cloth->ParentId = Zelk::Storekeeper::ItemId(std::string(id));
    cloth->TypeId = slot;
    cloth->Model = model;
    cloth->Mask = mask;
    return cloth;
}

std::shared_ptr<Storekeeper::Weapons::WeaponItem> Weapon(const char* id, Ecs::Shared::EWeaponType type) {
    auto weapon = std::make_shared<Storekeeper::Weapons::WeaponItem>();
    weapon->ParentId = Zelk::Storekeeper::ItemId(std::string(id));
    weapon->TypeId = type;
    return weapon;
}

class AppearanceAsset : public ::testing::Test {
protected:
    // The asset names a real item for head, body, feet and weapon, and one for the legs that the
    // database does not have, so every test also meets a failed lookup. The dog's vest and the
    // fists are there to be left out of the choice lists.
    AppearanceAsset() {
        using Ecs::Shared::ECloth;
        auto database = std::make_shared<Storekeeper::InventoryDatabase>();
        database->_cloth = std::make_shared<const std::vector<Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>>>(
            std::vector<Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>>{
                Cloth("Cloth.Cap", ECloth::Head, 4, EBodyMask::HairDisabled),
                Cloth("Cloth.Coat", ECloth::Body, 7, EBodyMask::TorsoDisabled | EBodyMask::ArmDisabled),
                Cloth("Cloth.Boots", ECloth::Foot, 2, EBodyMask::FeetDisabled),
                Cloth("Cloth.Bag", ECloth::Bag, 1, EBodyMask::None),
                Cloth("Cloth.DogVest", ECloth::PetBody, 1, EBodyMask::None),
            });
        database->_weapons =
            std::make_shared<const std::vector<Storekeeper::RecordPtr<Storekeeper::Weapons::WeaponItem>>>(
                std::vector<Storekeeper::RecordPtr<Storekeeper::Weapons::WeaponItem>>{
                    Weapon("Weapon.Machete", Ecs::Shared::EWeaponType::Melee),
                    Weapon("Weapon.Fists", Ecs::Shared::EWeaponType::Fists),
                    Weapon("Weapon.Pistol", Ecs::Shared::EWeaponType::Ranged),
                });
        asset.Database.Database = database;
        asset.NpcId = "Raider";
        asset.Team = Ecs::Umpire::ETeam::Player;
        asset.SkinColor = {1.0f, 0.5f, 0.0f, 1.0f};
        asset.Gender = EGender::Female;
        asset.FacialHair = 0;
        asset.Hair = 2;
        asset.HairColor = {0.0f, 0.0f, 1.0f, 1.0f};
        asset.Head = {"Cloth.Cap"};
        asset.Body = {"Cloth.Coat"};
        asset.Legs = {"Cloth.Missing"};
        asset.Foots = {"Cloth.Boots"};
        asset.Weapon = {"Weapon.Machete"};
        asset.BodyMask = EBodyMask::EyesDisabled; // set by hand: the log's mask replaces it
    }

    Ui::CharacterAppearanceBuilder asset;
};

// The rows are pasted into tables, so column count and order are part of the result: 29 tabs make
// 30 columns, the last two empty, and 16 tabs make 17.
TEST_F(AppearanceAsset, TheLogWritesTheTwoRows) {
    Platform::LogCapture log;
    asset.CreateLog();
    const std::string npc = "Npc.Raider\tPlayer\tHuman\tPlayer\t0%\t1\t10\t120\t15\t0.1\t1.2\t1.8\t3.5\t1.33\t86\t5.5\t"
                            "1.5\t1.4\t5\tLinear\t1.8\t1.4\tWeapon.Machete\t2.1\t-3\t-2\t0\t0\t\t";
    // Hair is 2 and facial hair 0. Colours are written as six hex digits without alpha, with 0.5
    // rounded up to 80. The mask is 1793, without the EyesDisabled set by hand. The models follow:
    // cap 4, coat 7, then 0 for the missing legs and 2 for the boots.
    const std::string additional = "Npc.Raider\tLocation.Base\tRaider\tTRUE\tTrue\t2\t0\tFF8000\t0000FF\t" +
                                   std::to_string(1 + 256 + 512 + 1024) + "\t4\t0\t0\t0\t7\t0\t2";
    EXPECT_EQ(asset.NpcRow(), npc);
    EXPECT_EQ(std::count(npc.begin(), npc.end(), '\t'), 29);
    EXPECT_EQ(asset.AdditionalRow(), additional);
    EXPECT_EQ(std::count(additional.begin(), additional.end(), '\t'), 16);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].text.find("CharacterAppearanceBuilder.Npc"), std::string::npos);
    // The row must follow the closing bracket of the log tag directly, with nothing added in front
    // of its first column.
    EXPECT_NE(log.Lines()[0].text.find("] " + npc), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[1].text.find("CharacterAppearanceBuilder.NpcAdditional"), std::string::npos);
    EXPECT_NE(log.Lines()[1].text.find("] " + additional), std::string::npos) << log.Lines()[1].text;
}

TEST_F(AppearanceAsset, ModelsMasksAndChoiceLists) {
    EXPECT_EQ(asset.GetModel("Cloth.Coat"), 7);
    // An unknown id gives model 0 and a null item instead of an error, which is how the missing
    // legs become a 0 in the row.
    EXPECT_EQ(asset.GetModel("Cloth.Missing"), 0);
    EXPECT_EQ(asset.GetItem("Cloth.Missing"), nullptr);
    // Builds the mask anew from the chosen items: the EyesDisabled set in the fixture disappears
    // and the flags of cap, coat and boots are combined.
    asset.CreateMask();
    EXPECT_EQ(asset.BodyMask,
              EBodyMask::HairDisabled | EBodyMask::TorsoDisabled | EBodyMask::ArmDisabled | EBodyMask::FeetDisabled);
    // An id with no item adds nothing, so the mask keeps its value of 1793.
    asset.AddMask("Cloth.Missing");
    EXPECT_EQ(static_cast<int>(asset.BodyMask), 1 + 256 + 512 + 1024);

    asset.Collect();
    asset.Collect(); // a second run refills, it does not repeat
    EXPECT_EQ(asset.Database.HeadIds, std::vector<Ui::ClothHeadId>{{"Cloth.Cap"}});
    EXPECT_EQ(asset.Database.BodyIds, std::vector<Ui::ClothBodyId>{{"Cloth.Coat"}});
    // The lists are filled from the database, not from the asset's own choices, so the
    // "Cloth.Missing" chosen for the legs does not turn up here.
    EXPECT_TRUE(asset.Database.LegsIds.empty());
    EXPECT_EQ(asset.Database.FootsIds, std::vector<Ui::ClothFootsId>{{"Cloth.Boots"}});
    // The fists are skipped, and the other two keep the order they have in the database.
    EXPECT_EQ(asset.Database.WeaponIds, (std::vector<Ui::AppearanceWeaponId>{{"Weapon.Machete"}, {"Weapon.Pistol"}}));
}

} // namespace
} // namespace SkinsTest
