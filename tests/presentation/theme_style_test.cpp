// A themed button is a complete button: label in the current language,
// press animation, state colours; a themed text takes its style's size.

#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "presentation/ui/buttons/components/sync_state_image_colors.h"
#include "presentation/ui/theme/theme_style.h"
#include "presentation/ui/theme/ui_theme.h"

#include <gtest/gtest.h>

namespace {

using Keelwork::UI::Theme::ThemeStyle;
using Keelwork::UI::Theme::UiTheme;

// Builds themed objects in a world that lives as long as the test, so that checks can step it
// after changing a component's state.
class ThemeStyleTest : public ::testing::Test {
protected:
    // The object stays inactive until size, style and key are all set, so that activation meets
    // the complete settings. Tests read the created components straight after this returns,
    // without a step.
    Engine::GameObject* Styled(ThemeStyle::StyleType style, const std::string& key) {
        auto* object = Engine::GameObject::Create("Play");
        object->SetActive(false);
        object->AddComponent<Engine::RectTransform>()->SetSizeDelta({360, 80});
        auto* theme = object->AddComponent<ThemeStyle>();
        theme->Style = style;
        theme->Key = key;
        object->SetActive(true);
        return object;
    }
    Engine::World world;
};

TEST_F(ThemeStyleTest, ButtonGetsItsLabelPressAnimationAndStateColours) {
    Engine::GameObject* button = Styled(ThemeStyle::StyleType::Button, "Menu.Play");
    ASSERT_NE(button->GetComponent<Engine::Button>(), nullptr);
    // Exactly one tween may carry this id: none would leave the button without a press animation,
    // two would run it twice.
    EXPECT_EQ(Engine::TweenAnimation::FindById(*button, "ButtonPress").size(), 1u);
    auto* image = button->GetComponent<Engine::Image>();
    ASSERT_TRUE(image->Sprite);
    // The sprite is made to the rect's size: the width of 360 set in Styled comes back as 360
    // texture pixels.
    EXPECT_EQ(image->Sprite->Texture()->Width(), 360);
    EXPECT_EQ(image->Color, UiTheme::Primary);

    // The label is a child object found by its name, so renaming it in the theme code breaks this
    // lookup.
    Engine::Transform* label = button->GetTransform().Find("Label");
    ASSERT_NE(label, nullptr);
    // No language is chosen here, so the expected text relies on Chinese being the language in
    // force when the test runs.
    EXPECT_EQ(label->GetGameObject().GetComponent<Engine::Text>()->GetText(), "开始游戏");

    button->GetComponent<Engine::Button>()->SetInteractable(false);
    // The colour is read only after a step, in which the button's changed state reaches the image.
    world.Step(0.02f);
    EXPECT_EQ(image->Color, UiTheme::Disabled);
}

TEST_F(ThemeStyleTest, TextTakesItsStyleSizeAndColour) {
    Engine::GameObject* title = Styled(ThemeStyle::StyleType::Title, "Game.Name");
    auto* text = title->GetComponent<Engine::Text>();
    EXPECT_EQ(text->FontSize, UiTheme::TitleSize);
    EXPECT_EQ(text->Alignment, Engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(text->GetText(), "僵尸突围");
    // The drop shadow belongs to the title style and is not asked for separately.
    EXPECT_NE(title->GetComponent<Engine::Shadow>(), nullptr);
}

// Cards hold dialogs over other dialogs and over the lit level: nothing behind may show through.
TEST_F(ThemeStyleTest, PanelCardIsOpaque) {
    Engine::GameObject* panel = Styled(ThemeStyle::StyleType::Panel, "");
    auto* image = panel->GetComponent<Engine::Image>();
    ASSERT_TRUE(image && image->Sprite);
    // Tint and texture can each let the background through, so both alphas are checked.
    EXPECT_EQ(image->Color.a, 1);
    const auto& texture = *image->Sprite->Texture();
    // Only the centre pixel is read, so the card's edges and corners may be soft without failing
    // the test.
    EXPECT_EQ(texture.GetPixel(texture.Width() / 2, texture.Height() / 2).a, 1);
}

}  // namespace
