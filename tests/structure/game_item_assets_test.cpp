// What a game item finds among the resources: its picture, its pictures and
// templates by use and language, its configuration asset, and the optional
// data files and extension.

#include "platform/engine/game_object.h"
#include "platform/ui/assets.h"
#include "structure/characters/object_model/character.h"
#include "structure/game_items/object_model/game_item_extension.h"
#include "structure/levels/object_model/level.h"
#include "tests/structure/item_fixture.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace {

using namespace Keelwork::GameStructure;
using GameItems::ObjectModel::GameItem;
using GameItems::ObjectModel::GameItemExtension;
using Levels::ObjectModel::Level;
using SpriteType = GameItem::LocalisableSpriteType;
using PrefabType = GameItem::LocalisablePrefabType;

// Each call makes a new sprite on its own one-pixel texture, so tests can tell sprites apart by
// comparing pointers.
std::shared_ptr<Engine::Sprite> MakeSprite() {
    return Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(1, 1), Engine::Rect{0, 0, 1, 1});
}

class GameItemAssetsTest : public ItemFixture {
protected:
    // A manager with no special settings is enough, because the tests build their items
    // themselves.
    void SetUp() override { MakeManager(); }

    // The level stands alone and belongs to the caller, outside the manager's list. Its number
    // decides which resources it looks for: number 3 leads to Level/Level_3.
    std::unique_ptr<Level> MakeLevel(int number) {
        auto level = std::make_unique<Level>();
        level->Initialise(number, std::nullopt, std::nullopt);
        return level;
    }
    GameItem::LocalisableSpriteEntry SpriteEntry(SpriteType type, std::string name,
                                                 std::shared_ptr<Engine::Sprite> fallback,
                                                 std::shared_ptr<Engine::Sprite> english = nullptr) {
        GameItem::LocalisableSpriteEntry entry;
        entry.LocalisableSpriteType = type;
        entry.Name = std::move(name);
        entry.LocalisableSprite.Default() = fallback;
        // Without an English sprite no language entry is added at all, so a lookup can only end at
        // the default.
        if (english) entry.LocalisableSprite.LocalisedObjects().push_back({"English", english});
        return entry;
    }
};

TEST_F(GameItemAssetsTest, PictureIsLoadedOnceFromTheItemsPathAndAMissingOneIsSilent) {
    WritePicture("Level/Level_3");
    std::unique_ptr<Level> level = MakeLevel(3);
    std::shared_ptr<Engine::Sprite> picture = level->Sprite();
    ASSERT_NE(picture, nullptr);
    // The second call returns the same pointer, so the picture is kept after the first load.
    EXPECT_EQ(level->Sprite(), picture);

    LogCapture log;
    std::unique_ptr<Level> other = MakeLevel(4);
    EXPECT_EQ(other->Sprite(), nullptr);
    // The file appears only after the first failed lookup. The item remembers the failure and
    // still answers null, so a picture has to exist before it is first asked for.
    WritePicture("Level/Level_4");
    EXPECT_EQ(other->Sprite(), nullptr) << "a failed load is not retried";
    EXPECT_TRUE(log.Warnings().empty());
    EXPECT_TRUE(log.Errors().empty());

    auto own = MakeSprite();
    // A sprite set by hand replaces the remembered failure.
    other->SetSprite(own);
    EXPECT_EQ(other->Sprite(), own);
}

TEST_F(GameItemAssetsTest, PicturesAreFoundByUseOrNameInTheLanguageAsked) {
    auto menu = MakeSprite(), inGame = MakeSprite(), inGameEnglish = MakeSprite(), icon = MakeSprite();
    std::unique_ptr<Level> level = MakeLevel(3);
    // Only one InGame entry has an English picture. This lets the checks below tell three results
    // apart: the picture of the language asked, the default, and none.
    level->LocalisableSprites() = {SpriteEntry(SpriteType::SelectionMenu, "", menu),
                                   SpriteEntry(SpriteType::InGame, "", inGame, inGameEnglish),
                                   // A later entry of a type is never used.
                                   SpriteEntry(SpriteType::InGame, "", MakeSprite()),
                                   SpriteEntry(SpriteType::Custom, "Icon", icon)};
    EXPECT_EQ(level->GetSpriteSelectionMenu(), menu);
    EXPECT_EQ(level->GetSpriteInGame(), inGameEnglish);  // the current language is English
    // There is no Chinese entry, so the default is returned. Passing false on the next line
    // forbids that fallback and gives null.
    EXPECT_EQ(level->GetSpriteInGame("ChineseSimplified"), inGame);
    EXPECT_EQ(level->GetSpriteInGame("ChineseSimplified", false), nullptr);
    EXPECT_EQ(level->GetSprite(SpriteType::Custom, "Icon"), icon);
    EXPECT_EQ(level->GetSpriteByName("Icon"), icon);
    // A name counts only for the Custom type. Here the type is InGame, so "Icon" is ignored and
    // the English in-game picture is returned.
    EXPECT_EQ(level->GetSprite(SpriteType::InGame, "Icon", "English"), inGameEnglish);
    EXPECT_EQ(level->GetSpriteUnlockWindow(), nullptr);
    EXPECT_EQ(level->GetSpriteByName("Missing"), nullptr);
}

TEST_F(GameItemAssetsTest, TemplateCopiesGoUnderTheParentGiven) {
    Write("Templates/Pistol.json", R"({"name": "Pistol", "components": []})");
    std::unique_ptr<Level> level = MakeLevel(3);
    GameItem::LocalisablePrefabEntry entry;
    entry.LocalisablePrefabType = PrefabType::InGame;
    // The entry stores a path without the .json ending, and the template is looked up from it when
    // it is asked for.
    entry.LocalisablePrefab.Default().SetPath("Templates/Pistol");
    level->LocalisablePrefabs().push_back(entry);
    ASSERT_NE(level->GetPrefabInGame(), nullptr);

    Engine::GameObject* parent = Engine::GameObject::Create("Hand");
    Engine::GameObject* copy = level->InstantiatePrefabInGame(parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), parent);
    // The copy must be a new object. Handing out the template itself would let one user's changes
    // reach every later copy.
    EXPECT_NE(copy, level->GetPrefabInGame());
    // No entry exists for this use, nor for the name below, so both calls give null and create
    // nothing.
    EXPECT_EQ(level->InstantiatePrefabSelectionMenu(parent), nullptr);
    EXPECT_EQ(level->InstantiatePrefab("Missing"), nullptr);
}

TEST_F(GameItemAssetsTest, ConfigurationAssetFillsEveryFieldItNames) {
    WritePicture("Guns/Pistol");
    // The text mixes the accepted forms on purpose: a name as plain text and a description as an
    // object with a localisation key, one type given by name and another by number, one picture as
    // a bare path and a template as an object with a default.
    const auto node = nlohmann::json::parse(R"({
        "LocalisableName": "Pistol",
        "LocalisableDescription": {"IsLocalised": true, "Data": "Menu.Play"},
        "StartUnlocked": true, "UnlockWithCoins": false, "UnlockWithCompletion": true, "ValueToUnlock": 250,
        "LocalisableSprites": [{"LocalisableSpriteType": "SelectionMenu", "LocalisableSprite": "Guns/Pistol"}],
        "LocalisablePrefabs": [{"LocalisablePrefabType": 0, "Name": "Hands", "LocalisablePrefab": {"Default": ""}}],
        "StarTotalCount": 4, "Star1Target": 1, "Star2Target": 2.5, "Star3Target": 3, "Star4Target": 4,
        "TimeTarget": 90, "ScoreTarget": 1000, "CoinTarget": 300,
        "Variables": {"IntVariables": [{"Tag": "TotalZombies", "DefaultValue": 20}]}
    })");
    LogCapture log;
    Level level;
    ASSERT_TRUE(level.ReadConfiguration(node, "Level/Level_3.json"));
    // The text after << is evaluated only when the check fails, and then the list has a first
    // element to show.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    // The configuration holds no number, so it is set by hand before the remaining values are
    // initialised.
    level.SetNumber(3);
    level.InitialiseNonScriptableObjectValues();
    EXPECT_EQ(level.Name(), "Pistol");
    // The description is marked as localised, so "Menu.Play" is a key and its English text is
    // returned. The name above is plain text and comes back unchanged.
    EXPECT_EQ(level.Description(), "Play");
    EXPECT_TRUE(level.StartUnlocked());
    EXPECT_FALSE(level.UnlockWithCoins());
    EXPECT_TRUE(level.UnlockWithCompletion());
    EXPECT_EQ(level.ValueToUnlock(), 250);
    EXPECT_NE(level.GetSpriteSelectionMenu(), nullptr);
    // The entry is found by its name even though its default template path is empty.
    EXPECT_NE(level.GetLocalisablePrefab("Hands"), nullptr);
    EXPECT_EQ(level.StarTotalCount(), 4);
    // Star targets are counted from 1, so 2 reads Star2Target.
    EXPECT_FLOAT_EQ(level.StarTarget(2), 2.5f);
    EXPECT_FLOAT_EQ(level.StarTarget(4), 4);
    EXPECT_FLOAT_EQ(level.TimeTarget(), 90);
    EXPECT_EQ(level.ScoreTarget(), 1000);
    EXPECT_EQ(level.CoinTarget(), 300);
    ASSERT_NE(level.GetVariables().GetInt("TotalZombies"), nullptr);
    // The file gives only a DefaultValue. The variable's current value must start from it.
    EXPECT_EQ(level.GetVariables().GetInt("TotalZombies")->Value, 20);
}

TEST_F(GameItemAssetsTest, BadFieldsAreNamedWithTheFileAndUnknownOnesWarned) {
    struct Case {
        const char* json;
        bool accepted;
        // Matched as a part of the logged line, so some rows give the file name in full and others
        // only the field's message.
        const char* logged;  // error (refused) or warning (accepted) text
    };
    // Wrong types and numbers that do not fit refuse the whole configuration: 4294967296 is 2 to
    // the power 32, one more than even an unsigned 32-bit number holds, and 1e39 is beyond the
    // largest float, about 3.4e38. Unknown fields and whole numbers outside a field's range are
    // accepted with a warning, and the number is moved to the nearest limit: -50 becomes 0 and 9
    // stars become 4.
    const Case cases[] = {
        {R"({"StartUnlocked": 1})", false, "Level/Level_3.json: StartUnlocked should be true or false"},
        {R"({"ValueToUnlock": "ten"})", false, "ValueToUnlock should be a whole number"},
        {R"({"ValueToUnlock": 4294967296})", false, "ValueToUnlock should be a whole number"},
        {R"({"Star1Target": "x"})", false, "Star1Target should be a number"},
        {R"({"TimeTarget": 1e39})", false, "TimeTarget should be a number"},
        {R"({"LocalisableSprites": [{"LocalisableSpriteType": "Big"}]})", false,
         "LocalisableSprites[0].LocalisableSpriteType should be one of Custom (0)"},
        {R"({"LocalisableSprites": [{"LocalisableSpriteType": 9}]})", false, "LocalisableSpriteType should be one of"},
        {R"({"LocalisablePrefabs": {"Name": "x"}})", false, "LocalisablePrefabs should be a list"},
        {R"({"LocalisableName": 5})", false, "LocalisableName should be a text or an object"},
        {R"([1, 2])", false, "a game item configuration should be a JSON object"},
        {R"({"StartUnlocekd": true})", true, "Level/Level_3.json: unknown field StartUnlocekd ignored"},
        {R"({"LocalisableName": {"IsLocalised": true, "Key": "x"}})", true,
         "unknown field LocalisableName.Key ignored"},
        {R"({"ValueToUnlock": -50})", true, "ValueToUnlock -50 is out of range 0..2147483647; using 0"},
        {R"({"StarTotalCount": 9})", true, "StarTotalCount 9 is out of range 0..4; using 4"},
    };
    for (const Case& test : cases) {
        // The log and the level are new for each case, so a message from one row cannot satisfy
        // the next.
        LogCapture log;
        Level level;
        EXPECT_EQ(level.ReadConfiguration(nlohmann::json::parse(test.json), "Level/Level_3.json"), test.accepted)
            << test.json;
        EXPECT_TRUE(test.accepted ? log.HasWarning({test.logged}) : log.HasError({test.logged})) << test.json;
    }
}

// A kind that reads its data file.
class DataLevel : public Level {
public:
    // Counts the calls, so a test can tell a file that was never parsed from one that was parsed
    // but has no "Boss".
    int parsed = 0;
    std::string value;

protected:
    // Runs only after the file has been read as valid JSON. A missing or malformed file leaves
    // both members untouched.
    void ParseJsonData(const nlohmann::json& data) override {
        ++parsed;
        value = data.value("Boss", "");
    }
};

TEST_F(GameItemAssetsTest, DataFilesAreReadOnlyWhenAskedAndKeptOnceLoaded) {
    Write("Level/Level_3.txt", R"({"Boss": "Tank"})");
    Write("Level/Level_GameData_3.txt", R"({"Waves": 4})");
    DataLevel level;
    level.Initialise(3, std::nullopt, std::nullopt);
    // Initialise does not touch the data file. It is read only by an explicit load.
    EXPECT_EQ(level.JsonData(), nullptr);
    level.LoadJsonData();
    ASSERT_NE(level.JsonData(), nullptr);
    EXPECT_EQ(level.value, "Tank");
    // The file changes behind a loaded item. A second load keeps the first object, so new contents
    // would need ClearJsonData before loading again.
    Write("Level/Level_3.txt", R"({"Boss": "Changed"})");
    level.LoadJsonData();
    EXPECT_EQ(level.value, "Tank") << "an already loaded object is kept";
    // The game data lives in a file of its own, Level_GameData_3, and is loaded separately from
    // the data above.
    ASSERT_NE(level.LoadJsonGameData(), nullptr);
    EXPECT_EQ(level.JsonGameData()->value("Waves", 0), 4);
    level.ClearJsonData();
    EXPECT_EQ(level.JsonData(), nullptr);

    DataLevel without;
    without.Initialise(4, std::nullopt, std::nullopt);
    // Level 4 has no files at all. They are optional, so loading everything simply leaves the item
    // without data or extension.
    without.LoadData();
    EXPECT_EQ(without.parsed, 0);
    EXPECT_EQ(without.GameItemExtensionData(), nullptr);

    LogCapture log;
    Write("Level/Level_5.txt", "{broken");
    DataLevel broken;
    broken.Initialise(5, std::nullopt, std::nullopt);
    broken.LoadJsonData();
    EXPECT_EQ(broken.parsed, 0);
    // The error names the resource with a backslash, although the file was written with a forward
    // slash.
    EXPECT_TRUE(log.HasError({"Level\\Level_5.txt", "malformed"}));
}

struct GunSounds : GameItemExtension {
    std::string fire;
    // A missing "Fire" gives an empty text instead of an exception.
    void ReadJson(const nlohmann::json& node, std::string_view) override { fire = node.value("Fire", ""); }
};
// Made during static initialisation, before a test runs, so the class is known when an asset names
// it. The text must equal the "Type" in the asset exactly.
const GameItemExtension::Registration kGunSounds{"GunSounds", [] { return std::make_shared<GunSounds>(); }};

TEST_F(GameItemAssetsTest, ExtensionIsMadeFromTheClassItsAssetNames) {
    // The extension file is found by the item's kind and number: character 2 reads
    // Character_2_Extension. Its "Type" picks the class, and the same object is then handed to
    // ReadJson for the rest.
    Write("Character/Character_2_Extension.json", R"({"Type": "GunSounds", "Fire": "Sounds/Shot"})");
    Write("Character/Character_3_Extension.json", R"({"Type": "Unknown"})");
    Characters::ObjectModel::Character gun;
    gun.Initialise(2, std::nullopt, std::nullopt);
    gun.LoadData();
    // The class is given by the caller, and null would mean that there is no extension of that
    // class. It is asserted because the next line follows the pointer.
    ASSERT_NE(gun.GetExtension<GunSounds>(), nullptr);
    EXPECT_EQ(gun.GetExtension<GunSounds>()->fire, "Sounds/Shot");
    gun.ClearGameItemExtension();
    EXPECT_EQ(gun.GameItemExtensionData(), nullptr);

    LogCapture log;
    Characters::ObjectModel::Character other;
    other.Initialise(3, std::nullopt, std::nullopt);
    // Loads the extension alone, without the data files that LoadData also covers. A type that
    // nobody registered leaves the item without an extension and logs an error naming the asset.
    other.LoadGameItemExtension();
    EXPECT_EQ(other.GameItemExtensionData(), nullptr);
    EXPECT_TRUE(log.HasError({"Character\\Character_3_Extension", "not registered"}));
}

}  // namespace
