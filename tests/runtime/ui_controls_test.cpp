/*
 * Exercises sliders, toggles, best-fit text, shadow components and texture loading through their
 * public calls. Slider tests share a fixture that records the values its listener hears, so they
 * can check both the value and how often a change was reported. Font sizes are worked out from
 * fixed glyph widths, which makes exact results possible. The texture tests write files into a
 * temporary content directory and read them back by resource path.
 */
#include "ui_fixture.h"

#include <stb/stb_image_write.h>

#include "platform/resources.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

using namespace Engine;
using namespace UiTest;

namespace {

class SliderTest : public UiFixture {
protected:
    Slider* MakeSlider(float min, float max, bool whole) {
        GameObject* canvas = MakeCanvas();
        GameObject* object = MakeImage("slider", canvas, {100, 100, 200, 20});
        GameObject* fill = MakeImage("fill", object, {0, 0, 0, 0});
        auto* fillRect = fill->GetComponent<RectTransform>();
        // With no size of its own the fill gets its rectangle from the slider, which is what the
        // test of the fill's width relies on.
        fillRect->SetSizeDelta({0, 0});
        auto* slider = object->AddComponent<Slider>();
        slider->MinValue = min;
        slider->MaxValue = max;
        slider->WholeNumbers = whole;
        slider->FillRect = fillRect;
        slider->OnValueChanged.AddListener([this](float v) { heard.push_back(v); });
        return slider;
    }
    std::vector<float> heard;
};

TEST_F(SliderTest, ValuesAreKeptInRangeAndListenersHearOnlyChanges) {
    struct Step {
        float set, value;
    };
    Slider* slider = MakeSlider(0, 10, true);
    // 3.4 rounds to 3 and is heard; 3.2 also gives 3, so nothing changed and nothing is heard. 12
    // and -5 are clamped to the ends, and 6.5 rounds up to 7. Five calls thus give four reports.
    for (Step step : {Step{3.4f, 3}, Step{3.2f, 3}, Step{12, 10}, Step{-5, 0}, Step{6.5f, 7}}) {
        slider->SetValue(step.set);
        EXPECT_FLOAT_EQ(slider->Value(), step.value) << step.set;
    }
    EXPECT_EQ(heard, (std::vector<float>{3, 10, 0, 7}));
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(heard.size(), 4u);
    // 2 of 10 is 0.2, and 0.2 of the 200 wide track is a fill of 40.
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.2f);
    // The fill spans the value's share of the track.
    ExpectRectNear(slider->FillRect->ScreenRect(), {100, 100, 40, 20});
}

TEST_F(SliderTest, PressingAndDraggingAlongTheTrackSetsTheValue) {
    Slider* slider = MakeSlider(0, 1, false);
    world.Step(0.02f);
    // The track starts at x = 100 and is 200 wide, so 150 means 50 / 200 = 0.25. The press alone
    // sets this, without a move.
    Input::FeedMouseMove(150, 110);
    Input::FeedMouseButton(0, true);
    world.Step(0.02f);
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
    Input::FeedMouseMove(400, 110);  // past the end while dragging
    world.Step(0.02f);
    Input::FeedMouseButton(0, false);
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    // One report for the press and one for the drag; the release changes nothing and is not heard.
    EXPECT_EQ(heard.size(), 2u);
    slider->SetInteractable(false);
    Tap({150, 110});
    EXPECT_FLOAT_EQ(slider->Value(), 1);
}

// Receives the slider's value by name, as a scene file wires it.
class VolumeSink : public Behaviour {
    ZS_COMPONENT(VolumeSink)
public:
    std::vector<std::string> Heard;
    void Operations(OperationList& list) override {
        // The name given here is what a wired call looks up, so it must match the one in the call
        // exactly. WithText adapts a handler that takes the argument as a string.
        list.Add("MusicVolumeChanged", OperationList::WithText([this](const std::string& v) { Heard.push_back(v); }));
    }
};

TEST_F(SliderTest, WiredCallsGetTheValueAsText) {
    Slider* slider = MakeSlider(0, 1, false);
    auto* sink = GameObject::Create("music")->AddComponent<VolumeSink>();
    // The call names another object and an operation on it; the slider hands over its value as
    // text when it changes.
    slider->OnValueChanged.Calls.push_back({&sink->GetGameObject(), "MusicVolumeChanged", ""});
    slider->SetValue(0.5f);
    EXPECT_EQ(sink->Heard, std::vector<std::string>{"0.5"});
    // The listener added in code hears the same change, so wired calls come in addition to
    // listeners.
    EXPECT_EQ(heard, std::vector<float>{0.5f});
}

TEST_F(UiFixture, ToggleFlipsOnClickAndShowsItsCheckmark) {
    GameObject* canvas = MakeCanvas();
    GameObject* object = MakeImage("toggle", canvas, {0, 0, 40, 40});
    auto* mark = MakeImage("mark", object, {5, 5, 30, 30})->GetComponent<Image>();
    auto* toggle = object->AddComponent<Toggle>();
    toggle->Checkmark = mark;
    std::vector<bool> heard;
    toggle->OnValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    world.Step(0.02f);
    // The toggle starts switched on, so the first click turns it off and false is heard before
    // true.
    EventSystem::ClickObject(*object);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(mark->Enabled());
    EventSystem::ClickObject(*object);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(mark->Enabled());
}

struct FitCase {
    const char* name;
    const char* text;
    float width, height;
    int minSize, maxSize;
    int expected;
};
// Found by GoogleTest through argument lookup; without it a failing case would be printed as raw
// bytes instead of its name.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class BestFit : public ::testing::TestWithParam<FitCase> {};

// Latin glyphs are 0.55 em, CJK glyphs 1 em, lines 1.15 em.
TEST_P(BestFit, PicksTheLargestSizeThatFits) {
    const FitCase& c = GetParam();
    EXPECT_EQ(TextMetrics::BestFitSize(c.text, c.width, c.height, c.minSize, c.maxSize), c.expected);
}

// Hello is limited by height: 34 × 1.15 = 39.1 fits into 40 and 35 × 1.15 = 40.25 does not. Four
// CJK glyphs go two to a line, and 2 × 43 × 1.15 = 98.9 still fits into 100. In the spaced words,
// "one two" is 7 × 0.55 × 25 = 96.25 wide; at 26 it needs 100.1 and would break onto a third line.
// When even the minimum is too big, the minimum is returned.
INSTANTIATE_TEST_SUITE_P(
    Cases, BestFit,
    ::testing::Values(FitCase{"OneWordLimitedByHeight", "Hello", 100, 40, 10, 40, 34},
                      FitCase{"CjkWrapsOntoTwoLines", "你好世界", 100, 100, 10, 60, 43},
                      FitCase{"WordsWrapAtSpaces", "one two three", 100, 60, 10, 40, 25},
                      FitCase{"MaximumWhenItFitsEasily", "OK", 500, 500, 10, 40, 40},
                      FitCase{"MinimumWhenNothingFits", "a long sentence that cannot fit", 20, 10, 12, 40, 12},
                      FitCase{"SwappedBoundsStillWork", "Hello", 100, 40, 40, 10, 34},
                      FitCase{"NewlinesCountAsLines", "你好\n世界", 200, 100, 10, 60, 43}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, TextBestFitUsesItsOwnRectangle) {
    GameObject* canvas = MakeCanvas();
    auto* text = MakeElement("label", canvas, {0, 0, 100, 100})->AddComponent<Text>();
    text->SetText("你好世界");
    text->FontSize = 14;
    EXPECT_EQ(text->FontSizeUsed(), 14);
    text->ResizeTextForBestFit = true;
    text->ResizeTextMinSize = 10;
    text->ResizeTextMaxSize = 60;
    EXPECT_EQ(text->ComputeBestFitSize(), 43);
    EXPECT_EQ(text->FontSizeUsed(), 43);
    // What it picked is kept, but not past a change of text or rectangle.
    text->SetText("你好");
    // Two glyphs now fit on one line, so the width allows 100 / 2 = 50. At 200 wide it would allow
    // 100 and the height 86, so the maximum of 60 decides.
    EXPECT_EQ(text->FontSizeUsed(), 50);
    text->GetComponent<RectTransform>()->SetSizeDelta({200, 100});
    EXPECT_EQ(text->FontSizeUsed(), 60);
}

TEST_F(UiFixture, OutlinesCountAmongShadows) {
    GameObject* object = MakeElement("label", MakeCanvas(), {0, 0, 10, 10});
    object->AddComponent<Shadow>();
    object->AddComponent<Outline>()->EffectColor = {1, 0, 0, 1};
    // Outline derives from Shadow, so a lookup by the base type returns both, in the order they
    // were added.
    std::vector<Shadow*> shadows = object->GetComponents<Shadow>();
    ASSERT_EQ(shadows.size(), 2u);
    EXPECT_NE(dynamic_cast<Outline*>(shadows[1]), nullptr);
    EXPECT_EQ(shadows[1]->Offsets().size(), 4u);
}

class TextureFiles : public ::testing::Test {
protected:
    TextureFiles() {
        std::filesystem::create_directories(content / "Resources" / "UI");
        Resources::SetContentDir(content.Path());
    }
    // The destructor body runs before the members are destroyed, so Resources lets go of the
    // directory while it still exists.
    ~TextureFiles() override { Resources::SetContentDir({}); }
    TempDir content;
    World world;
};

TEST_F(TextureFiles, PngLoadsWithItsPixelsAndAMissingFileGivesNone) {
    // Four RGBA pixels, top row first: red, green, then blue and a white with alpha 0. The 8
    // passed as stride is 2 pixels × 4 bytes.
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 0};
    ASSERT_TRUE(stbi_write_png((content / "Resources/UI/Dots.png").c_str(), 2, 2, 4, pixels, 8));
    // The path is relative to Resources, has no extension and may use a backslash.
    std::shared_ptr<Sprite> sprite = Sprite::LoadResource("UI\\Dots");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Texture()->Width(), 2);
    EXPECT_EQ(sprite->Texture()->GetPixel(1, 0), (Color{0, 1, 0, 1}));  // top row, second pixel
    EXPECT_EQ(sprite->Texture()->GetPixel(1, 1).a, 0);
    EXPECT_EQ(Sprite::LoadResource("UI\\Dots"), sprite);  // shared while held

    std::vector<std::string> warnings;
    // The observer writes to a local vector, so it has to be removed before the test returns. It
    // ignores the level, so log lines of any kind count towards the three expected.
    int observer = Log::AddObserver([&](LogLevel, std::string_view text) { warnings.emplace_back(text); });
    SpriteRef missing;
    missing.SetPath("UI/Nothing");
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before it is loaded.
    std::ofstream(content / "Resources/UI/Broken.png") << "not an image";
    EXPECT_EQ(Texture2D::LoadResource("UI/Broken"), nullptr);
    Log::RemoveObserver(observer);
    EXPECT_FALSE(missing);
    ASSERT_EQ(warnings.size(), 3u);  // the missing one, the unreadable one twice (file, then path)
    EXPECT_NE(warnings[0].find("UI/Nothing"), std::string::npos);
}

}  // namespace
