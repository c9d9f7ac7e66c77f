// Components that keep labels, images and objects in the current language.

#include "presentation/localisation/components/enable_if_language.h"
#include "presentation/localisation/components/localise_sprite.h"
#include "presentation/localisation/components/localise_text.h"
#include "presentation/localisation/components/on_button_click_set_language.h"
#include "presentation/localisation/object_model/localisable_prefab.h"
#include "platform/ui.h"
#include "tests/presentation/localisation_fixture.h"
#include "tests/support/log_capture.h"

namespace {

namespace Components = Keelwork::Localisation::Components;
using Modifier = Components::LocaliseText::ModifierType;

// Drives the localisation components through a small Chinese and English table and reads back what
// the texts, images and objects next to them show. The constructor writes the table and starts the
// game manager; tests then build objects, switch the language and pump a frame, because a switch
// reaches the components during the next world step and not inside the setter. The language state
// is static, so the base fixture clears it before and after each test.
class LocalisationComponentsTest : public LocalisationFixture {
protected:
    LocalisationComponentsTest() {
        WriteFile("Default/Localisation",
                  "KEY,ChineseSimplified,English\n"
                  "Menu.Start,开始游戏,START GAME\n"
                  "Menu.Coins,金币：{0},Coins: {0}\n"
                  "Menu.ChineseOnly,只有中文\n");
        StartGame();  // the game manager hands its (empty) supported languages to the table
        // Must follow StartGame: the manager's empty list would otherwise replace these two
        // languages, and a switch to English would be refused.
        LocaliseText::SetAllowedLanguages({"ChineseSimplified", "English"});
    }

    // A label authored with `authored` as its text, localised by `key`.
    Components::LocaliseText* Label(const std::string& authored, const std::string& key = "",
                                    Modifier modifier = Modifier::None) {
        auto* object = Engine::GameObject::Create("Label");
        // The object stays inactive while it is built, so Key and Modifier are already set when
        // SetActive(true) starts the component. The label is therefore localised by the time it is
        // returned, with no pump needed.
        object->SetActive(false);
        object->AddComponent<Engine::Text>()->SetText(authored);
        auto* label = object->AddComponent<Components::LocaliseText>();
        label->Key = key;
        label->Modifier = modifier;
        object->SetActive(true);
        return label;
    }
    static std::string Shown(Components::LocaliseText* label) {
        return label->GetComponent<Engine::Text>()->GetText();
    }
};

TEST_F(LocalisationComponentsTest, LabelFollowsTheLanguageAtTheNextPump) {
    // With no Key set, the authored text itself serves as the key.
    auto* byAuthoredText = Label("Menu.Start");
    auto* byKey = Label("placeholder", "Menu.Start", Modifier::FirstCapital);
    // A key that is not in the table is shown as it stands, in place of the authored "x".
    auto* missing = Label("x", "Menu.Nope");
    auto* chineseOnly = Label("authored", "Menu.ChineseOnly");
    EXPECT_EQ(Shown(byAuthoredText), "开始游戏");
    EXPECT_EQ(Shown(byKey), "开始游戏");
    EXPECT_EQ(Shown(missing), "Menu.Nope");
    EXPECT_EQ(Shown(chineseOnly), "只有中文");
    // Delivers the change announced by the first load, so that the pump after SetLanguage carries
    // only the switch to English.
    Pump();

    LocaliseText::SetLanguage("English");
    EXPECT_EQ(Shown(byAuthoredText), "开始游戏");  // not inside the setter
    Pump();
    EXPECT_EQ(Shown(byAuthoredText), "START GAME");
    // FirstCapital lowers the rest of the text: "START GAME" becomes "Start game". The Chinese
    // text above has no case and came through unchanged.
    EXPECT_EQ(Shown(byKey), "Start game");
    EXPECT_EQ(Shown(chineseOnly), "只有中文");  // no English text: the label keeps what it shows
}

// An inactive label misses the announcement, so the pump leaves its Chinese text in place.
// Activating it localises it again at once, which is why the last check needs no pump.
TEST_F(LocalisationComponentsTest, HiddenLabelCatchesUpWhenShownAgain) {
    auto* label = Label("Menu.Start");
    label->GetGameObject().SetActive(false);
    LocaliseText::SetLanguage("English");
    Pump();
    EXPECT_EQ(Shown(label), "开始游戏");
    label->GetGameObject().SetActive(true);
    EXPECT_EQ(Shown(label), "START GAME");
}

TEST_F(LocalisationComponentsTest, ModifiersAndPreLocaliseListeners) {
    LocaliseText::SetLanguage("English");
    // The table holds "START GAME" in capitals, so the lower-case and title results can only come
    // from the modifier.
    EXPECT_EQ(Shown(Label("", "Menu.Start", Modifier::LowerCase)), "start game");
    EXPECT_EQ(Shown(Label("", "Menu.Start", Modifier::Title)), "Start Game");
    EXPECT_EQ(Shown(Label("", "Menu.Start", Modifier::UpperCase)), "START GAME");

    auto* coins = Label("Menu.Coins");
    // PreLocaliseValue holds the looked-up text and is what the label will show, so a listener can
    // fill in placeholders: "Coins: {0}" with 120 becomes "Coins: 120".
    coins->OnPreLocalise.AddListener([](Components::LocaliseText& label) {
        label.PreLocaliseValue = Keelwork::Localisation::CompositeFormat::Format(label.PreLocaliseValue, {120});
    });
    // The label was already localised on activation, before the listener existed, so it has to be
    // localised again for the listener to run.
    coins->Localise();
    EXPECT_EQ(Shown(coins), "Coins: 120");
    // An empty value must not blank the label; the formatted text stays.
    coins->SetValue("");
    EXPECT_EQ(Shown(coins), "Coins: 120");
}

// The object has neither a Text nor an Image. Both calls must return normally and leave a warning
// that names the component, and for the label also the object.
TEST_F(LocalisationComponentsTest, ComponentsWithoutTheirTargetWarnAndCarryOn) {
    LogCapture log;
    auto* object = Engine::GameObject::Create("Bare");
    auto* label = object->AddComponent<Components::LocaliseText>();
    label->Key = "Menu.Start";
    label->Localise();
    object->AddComponent<Components::LocaliseImage>()->OnLocalise();
    EXPECT_TRUE(log.HasWarning({"LocaliseText", "'Bare'"}));
    EXPECT_TRUE(log.HasWarning({"LocaliseImage", "Image"}));
}

TEST_F(LocalisationComponentsTest, SpritesFollowTheLanguage) {
    auto texture = std::make_shared<Engine::Texture2D>(4, 4);
    // The two sprites share a texture but are separate objects; the checks below compare which
    // sprite is held, not what it looks like.
    auto chinese = Engine::Sprite::Create(texture, {0, 0, 4, 4});
    auto english = Engine::Sprite::Create(texture, {0, 0, 2, 2});
    auto* object = Engine::GameObject::Create("Logo");
    // Kept inactive until both components have their sprites, so activation already applies the
    // right one.
    object->SetActive(false);
    auto* image = object->AddComponent<Engine::Image>();
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    auto* localiseImage = object->AddComponent<Components::LocaliseImage>();
    auto* localiseRenderer = object->AddComponent<Components::LocaliseSpriteRenderer>();
    for (auto* sprite : {&localiseImage->Sprite, &localiseRenderer->Sprite}) {
        // Chinese gets no entry of its own, so it is served by the default; only English has a
        // listed variant.
        sprite->Default() = chinese;
        sprite->LocalisedObjects().push_back({"English", english});
    }
    object->SetActive(true);
    EXPECT_EQ(image->Sprite.Shared(), chinese);
    LocaliseText::SetLanguage("English");
    Pump();
    EXPECT_EQ(image->Sprite.Shared(), english);
    EXPECT_EQ(renderer->Sprite.Shared(), english);
    // The flag decides what a language without an entry gets: null when false, the default sprite
    // when true.
    EXPECT_EQ(localiseImage->Sprite.GetSprite("French", false), nullptr);
    EXPECT_EQ(localiseImage->Sprite.GetSprite("French", true), chinese);
}

TEST_F(LocalisationComponentsTest, PrefabVariantsByLanguage) {
    // The prefab's path is relative to Resources and has no extension, so "Signs/Exit" finds this
    // file.
    const auto file = content / "Resources/Signs/Exit.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"name": "ExitSign"})";
    Keelwork::Localisation::ObjectModel::LocalisablePrefab prefab;
    prefab.Default().SetPath("Signs/Exit");
    // An entry for English that refers to nothing, to tell an empty match from a missing one: the
    // default is used only when no entry matches.
    prefab.LocalisedObjects().push_back({"English", {}});
    ASSERT_NE(prefab.GetPrefab(true), nullptr);
    EXPECT_EQ(prefab.GetPrefab(true)->Name(), "ExitSign");
    EXPECT_EQ(prefab.GetPrefab("English", true), nullptr);  // the first match wins, even when empty
    EXPECT_EQ(prefab.GetPrefab("French", false), nullptr);
}

TEST_F(LocalisationComponentsTest, ObjectsShownByLanguage) {
    auto* chineseSign = Engine::GameObject::Create("ChineseSign");
    auto* otherSign = Engine::GameObject::Create("OtherSign");
    auto* picker = Engine::GameObject::Create("LanguagePicker");
    auto* byLanguage = Engine::GameObject::Create("Signs")->AddComponent<Components::EnableIfLanguage>();
    byLanguage->Language = "ChineseSimplified";
    byLanguage->ConditionMetGameObject = chineseSign;
    byLanguage->ConditionNotMetGameObject = otherSign;
    // With OnUpdate the condition is tested again during each step, so one pump after a change is
    // enough to swap the two objects.
    byLanguage->Run = Components::EnableIfLanguage::RunType::OnUpdate;
    // This condition looks at how many languages are allowed: it is met with two and no longer met
    // once the list shrinks to one. No object is given for the unmet case, which must be accepted.
    auto* multiple = Engine::GameObject::Create("Picker")->AddComponent<Components::EnableIfMultipleLanguages>();
    multiple->ConditionMetGameObject = picker;
    multiple->Run = Components::EnableIfLanguage::RunType::OnUpdate;
    Pump();
    EXPECT_TRUE(chineseSign->ActiveSelf());
    EXPECT_FALSE(otherSign->ActiveSelf());
    EXPECT_TRUE(picker->ActiveSelf());

    LocaliseText::SetLanguage("English");
    LocaliseText::SetAllowedLanguages({"English"});
    Pump();
    EXPECT_FALSE(chineseSign->ActiveSelf());
    EXPECT_TRUE(otherSign->ActiveSelf());
    EXPECT_FALSE(picker->ActiveSelf());
}

TEST_F(LocalisationComponentsTest, LanguageButtonSwitchesOnClick) {
    auto* object = Engine::GameObject::Create("EnglishButton");
    auto* button = object->AddComponent<Engine::Button>();
    object->AddComponent<Components::OnButtonClickSetLanguage>()->Language = "English";
    auto* label = Label("Menu.Start");
    Pump();  // the action listens from its first update
    // The click changes the language at once, while the label follows only with the next pump.
    button->OnClick.Invoke();
    EXPECT_EQ(LocaliseText::Language(), "English");
    Pump();
    EXPECT_EQ(Shown(label), "START GAME");

    // Destroying the component must also take its listener off the button, or a later click would
    // call into a destroyed object. The count is read after a step, when the destruction has been
    // carried out.
    Engine::Destroy(object->GetComponent<Components::OnButtonClickSetLanguage>());
    Pump();
    EXPECT_EQ(button->OnClick.ListenerCount(), 0);
}

}  // namespace
