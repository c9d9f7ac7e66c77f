// The gun screen: the carousel selects the gun in its centre, the bars glide
// to the selected gun's values, and rewarded videos count the gun's
// unlock down under a key that a language switch does not move.

#include "shell/gun_selection/gun_info_handler.h"
#include "shell/gun_selection/ui_magnify_scroller.h"

#include "platform/ui/canvas.h"
#include "presentation/localisation/localise_text.h"
#include "shell/advertising/adsetup_calls.h"
#include "shell/advertising/reward_grants.h"
#include "structure/characters/components/character_button.h"
#include "structure/characters/components/show_character_info.h"
#include "structure/characters/object_model/character.h"
#include "structure/levels/object_model/level.h"
#include "structure/worlds/object_model/world.h"

#include "shell_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Keelwork::GameStructure::Characters::Components::CharacterButton;
using Keelwork::GameStructure::Characters::Components::ShowCharacterInfo;
using Keelwork::GameStructure::GameItems::ObjectModel::GameItemContext;
using Keelwork::Localisation::LocaliseText;
using Mode = Keelwork::GameStructure::GameManager::GameItemSetupMode;
using Unlock = Keelwork::GameStructure::GameManager::UnlockModeType;

// Runs the gun screen's parts against a manager with five guns whose stats follow from their
// numbers. The manager's selected gun is the state they share: the carousel writes it, the info
// panel and the name text read it, and the video calls count down its unlock. A test builds the
// parts it needs from the helpers, steps frames so that they start and settle, and then compares
// what they show with the manager or with what was stored.
class GunSelectionTest : public ShellFixture {
protected:
    GunSelectionTest() {
        Restart();
        manager = MakeManager([](GameManager& m) {
            m.CharacterSetupMode = Mode::Automatic;
            m.NumberOfAutoCreatedCharacters = 5;
            m.CharacterUnlockMode = Unlock::Coins;
        });
        // Each stat is a tenth of the gun's number, so gun 1 fills its bars to 0.1 and gun 3 to
        // 0.3. The tests below expect exactly these values, so a change here must be made there
        // too.
        for (const auto& gun : manager->Characters().Items())
            for (const char* stat : GunInfoHandler::kStatNames)
                gun->GetVariables().FloatVariables().emplace_back(stat, 0.1f * static_cast<float>(gun->Number()));
        // With the adverts on and the host answering with a reward by itself, a test has to press
        // Yes and step, and the reward callback runs.
        AdEmpty::AdTag = true;
        host.SetAuto(Engine::ScriptedHost::AutoAnswer::Reward);
    }
    static Engine::GameObject* Element(const std::string& name, Engine::GameObject* parent, float x) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->SetParent(parent, false);
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({100, 100});
        rect->SetAnchoredPosition({x, 0});
        return object;
    }
    // Five gun buttons 100 wide in a row, the centre marker where the
    // carousel brings its element.
    UIMagnifyScroller* MakeCarousel() {
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
        Engine::GameObject* view = Element("Scroller", canvas, 0);
        // The view stays inactive until the panel and the centre are assigned, so the carousel
        // does not wake up with either of them unset.
        view->SetActive(false);
        Engine::GameObject* panel = Element("Content", view, 0);
        for (int i = 0; i < 5; ++i) {
            auto* button = Element("Gun" + std::to_string(i + 1), panel, 100.0f * static_cast<float>(i))
                               ->AddComponent<CharacterButton>();
            button->Context().SetContextMode(GameItemContext::ContextModeType::ByNumber);
            // Guns are numbered from 1 and the elements from 0: element 2, at x = 200, stands for
            // gun 3.
            button->Context().SetNumber(i + 1);
        }
        auto* carousel = view->AddComponent<UIMagnifyScroller>();
        carousel->_scrollingPanel = panel->GetComponent<Engine::RectTransform>();
        // The marker hangs on the canvas and not on the content panel, so it stays put while the
        // carousel moves the buttons past it.
        carousel->_center = Element("Center", canvas, 150)->GetComponent<Engine::RectTransform>();
        view->SetActive(true);
        return carousel;
    }
    GunInfoHandler* MakePanel() {
        Engine::GameObject* object = Engine::GameObject::Create("GunInfo");
        // Inactive for the same reason as the carousel's view: the bars and the count text are in
        // place before the handler wakes up.
        object->SetActive(false);
        auto* panel = object->AddComponent<GunInfoHandler>();
        panel->Damage = Engine::GameObject::Create("Damage")->AddComponent<Engine::Slider>();
        panel->Bullets = Engine::GameObject::Create("Bullets")->AddComponent<Engine::Slider>();
        panel->WatchVideoCount = Engine::GameObject::Create("Count")->AddComponent<Engine::Text>();
        object->SetActive(true);
        return panel;
    }
    int Selected() const { return manager->Characters().Selected()->Number(); }
};

// Follows one selection from the arrows through the manager to the bars. The panel holds no
// pointer to the carousel; it learns of gun 3 through the manager's selection.
TEST_F(GunSelectionTest, TheCarouselGoesToGunThreeAndTheBarsGlideToItsValues) {
    UIMagnifyScroller* carousel = MakeCarousel();
    GunInfoHandler* panel = MakePanel();
    // Enough frames for the carousel to settle on the first gun and for the bars to come within
    // 0.001 of their targets, since a glide by fractions closes in on its value gradually.
    Step(40);
    EXPECT_EQ(Selected(), 1);
    EXPECT_NEAR(panel->Damage->Value(), 0.1f, 1e-3f);
    // Two presses with no frame between them both count, which takes the target from gun 1 to gun
    // 3.
    carousel->ScrollNext();
    carousel->ScrollNext();
    Step(60);
    // GetResults counts from 1 while currentElementNum counts from 0, so the element at index 2 is
    // reported as 3.
    EXPECT_EQ(carousel->GetResults(), 3);
    EXPECT_EQ(Selected(), 3);
    // A tenth of the remaining way per frame at 30 frames a second.
    const float before = panel->Bullets->Value();
    panel->LerpStats(1.0f / 30);
    // A bar at 0.1 on its way to 0.3 would stand at 0.12 after one such call: 0.1 + 0.2 * 0.1.
    EXPECT_NEAR(panel->Bullets->Value(), before + (0.3f - before) * 0.1f, 1e-4f);
    Step(40);
    EXPECT_NEAR(panel->Damage->Value(), 0.3f, 1e-3f);
    EXPECT_NEAR(panel->Bullets->Value(), 0.3f, 1e-3f);
}

// The index is checked straight after each press, with no frame between: the target changes at
// once and the glide follows later. Of five elements, one back from 0 is 4 and one on from 4 is 0.
TEST_F(GunSelectionTest, ArrowsWrapRoundTheEnds) {
    UIMagnifyScroller* carousel = MakeCarousel();
    // One frame lets the carousel start before the arrows are used.
    Step();
    carousel->ScrollPrev();
    EXPECT_EQ(carousel->currentElementNum, 4);
    carousel->ScrollNext();
    EXPECT_EQ(carousel->currentElementNum, 0);
}

// Gun 3 takes four videos. The texts are collected, one before the first video and one after each,
// so a single comparison covers the start, every step and the end at 0.
TEST_F(GunSelectionTest, FourVideosUnlockGunThreeCountingDownAcrossALanguageSwitch) {
    GunInfoHandler* panel = MakePanel();
    manager->Characters().SetSelected(3);
    auto* calls = Engine::GameObject::Create("Calls")->AddComponent<AdsetupCalls>();
    Step();
    std::vector<std::string> shown{panel->WatchVideoCount->GetText()};
    const auto& languages = LocaliseText::Languages();
    // With one language the switch below would change nothing, and the test would prove nothing
    // about the key.
    ASSERT_GT(languages.size(), 1u);
    for (int video = 0; video < 4; ++video) {
        // The switch falls before the third video, with the count at 2. Were the count stored
        // under a translated name, it would be looked up under another key from here on and would
        // not go on to 1.
        if (video == 2)
            LocaliseText::SetLanguage(LocaliseText::Language() == languages[0] ? languages[1] : languages[0]);
        AdEmpty::Ensure().ShowRewardPanel("观看广告解锁", [calls] { calls->ProcessVideoUpgrade(); }, {});
        AdEmpty::Ensure().Btn_Yes();
        Step();
        shown.push_back(panel->WatchVideoCount->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_TRUE(manager->Characters().GetItem(3)->IsUnlocked());
    // Both stored values are read with a default that differs from the expected one, so a key that
    // was never written fails the check.
    EXPECT_EQ(Disk()->GetInt(RewardGrants::VideoCountKey(*manager->Characters().GetItem(3)), -1), 0);
    EXPECT_EQ(Disk()->GetInt("P0.C3.IsU", 0), 1);
}

// The start element is the place within the selected world, counted from 0. Level 13 in the world
// of levels 11 to 20 gives 13 - 11 = 2, and world 2 gives 1 in the theme menu. Build index 6 gives
// 0 in spite of both selections.
TEST_F(GunSelectionTest, ALevelMenuStartsOnTheSelectedLevelsPlaceInItsTheme) {
    // The fixture's manager was set up for guns, so it is replaced by one with two worlds and
    // their level ranges.
    Restart();
    manager = MakeManager([](GameManager& m) {
        m.WorldSetupMode = Mode::Automatic;
        m.NumberOfAutoCreatedWorlds = 2;
        m.WorldLevelNumbers = {{1, 10}, {11, 20}};
        m.LevelSetupMode = Mode::Automatic;
    });
    // Level 13 belongs to the second world's range, so that world is selected first.
    manager->Worlds().SetSelected(2);
    manager->Levels().SetSelected(13);
    EXPECT_EQ(UIMagnifyScroller::StartElement(UIMagnifyScroller::kFirstLevelMenuBuildIndex), 2);
    EXPECT_EQ(UIMagnifyScroller::StartElement(UIMagnifyScroller::kThemeMenuBuildIndex), 1);
    EXPECT_EQ(UIMagnifyScroller::StartElement(6), 0);
}

// The text is compared right after the selection with no frame in between, so it has to follow the
// change itself and not a later update. The format leaves out {2}: the number, the name and the
// unlock value are places 0, 1 and 3.
TEST_F(GunSelectionTest, TheGunsNameAndPriceFollowTheSelection) {
    Engine::GameObject* object = Engine::GameObject::Create("GunName");
    object->SetActive(false);
    auto* text = object->AddComponent<Engine::Text>();
    object->AddComponent<ShowCharacterInfo>()->Text =
        Keelwork::Localisation::ObjectModel::LocalisableText::CreateNonLocalised("{0} {1} x{3}");
    object->SetActive(true);
    Step();
    auto* gun = manager->Characters().GetItem(3);
    manager->Characters().SetSelected(3);
    EXPECT_EQ(text->GetText(), "3 " + gun->Name() + " x" + std::to_string(gun->ValueToUnlock()));
}

}  // namespace
