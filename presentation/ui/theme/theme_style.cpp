/*
 * Turns a plain object into a themed element when it wakes. Awake splits by style: text styles get
 * a styled text, the others an image, and button styles also get a button, state colours, a press
 * animation and, with a key, a label. That label is a child with its own ThemeStyle, which wakes
 * and takes the text path. Parts already on the object are reused, and several steps depend on
 * order because the colour components remember the colours they find on waking.
 */
#include "presentation/ui/theme/theme_style.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "presentation/localisation/components/localise_text.h"
#include "presentation/ui/buttons/components/sync_state_image_colors.h"
#include "presentation/ui/buttons/components/sync_state_text_colors.h"
#include "presentation/ui/theme/theme_sprites.h"
#include "presentation/ui/theme/ui_theme.h"

#include <cmath>
#include <memory>

namespace Keelwork::UI::Theme {

ZS_REGISTER_COMPONENT(ThemeStyle);

namespace {

using Style = ThemeStyle::StyleType;

bool IsButton(Style style) {
    return style == Style::Button || style == Style::SecondaryButton || style == Style::IconButton;
}

// Depends on the order of the enum: whatever is declared from Title on counts as text, so a new
// image style belongs before Title.
bool IsText(Style style) { return style >= Style::Title; }

struct TextLook {
    int size;
    Engine::Color color;
    bool centred;
    bool shadow;
};

TextLook LookOf(Style style) {
    switch (style) {
    case Style::Title: return {UiTheme::TitleSize, UiTheme::Text, true, true};
    case Style::Heading: return {UiTheme::HeadingSize, UiTheme::Text, true, true};
    case Style::Caption: return {UiTheme::CaptionSize, UiTheme::TextMuted, false, false};
    case Style::Counter: return {UiTheme::CounterSize, UiTheme::Text, false, true};
    case Style::Accent: return {UiTheme::CounterSize, UiTheme::Accent, false, true};
    case Style::ButtonLabel: return {UiTheme::ButtonTextSize, UiTheme::Text, true, true};
    case Style::StarWon: return {UiTheme::StarSize, UiTheme::Accent, true, true};
    case Style::StarNotWon: return {UiTheme::StarSize, UiTheme::TextDisabled, true, false};
    // Text styles without a case of their own get the plain body look.
    default: return {UiTheme::BodySize, UiTheme::Text, false, false};
    }
}

// The element's size in reference pixels, for a sprite drawn to fit it.
Engine::Vec2 SizeOf(Engine::GameObject& object) {
    auto* rect = object.GetComponent<Engine::RectTransform>();
    // Without a rect transform there is no size to read, so a small square is assumed.
    if (!rect) return {64, 64};
    Engine::Rect r = rect->Rect();
    return {r.width, r.height};
}

// Anchors on the parent's opposite corners with no extra size make the element cover its parent
// and follow its size.
void StretchToParent(Engine::RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

void AddPressTween(Engine::GameObject& object) {
    // The id marks the tween as present, so an object that already has one keeps it.
    if (!Engine::TweenAnimation::FindById(object, "ButtonPress").empty()) return;
    auto tween = std::make_unique<Engine::TweenAnimation>();
    tween->Id = "ButtonPress";
    tween->Target = Engine::TweenTarget::LocalScale;
    tween->From = {1, 1, 1};
    tween->To = {UiTheme::PressScale, UiTheme::PressScale, 1};
    tween->Duration = UiTheme::PressSeconds;
    tween->Easing = Engine::Ease::QuadOut;
    // Two yoyo passes make one press: the scale goes from 1 to PressScale and back to 1.
    tween->Loops = 2;
    tween->LoopType = Engine::TweenLoop::Yoyo;
    object.AddComponent(std::move(tween));
}

}  // namespace

void ThemeStyle::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, Style);
    ZS_FIELD(v, Key);
}

// Text styles return early, so they never receive an image or button parts.
void ThemeStyle::Awake() {
    Engine::GameObject& object = GetGameObject();
    if (IsText(Style)) {
        auto* text = object.GetComponent<Engine::Text>();
        if (!text) text = object.AddComponent<Engine::Text>();
        StyleText(*text);
        return;
    }
    auto* image = object.GetComponent<Engine::Image>();
    if (!image) image = object.AddComponent<Engine::Image>();
    // Has to run before StyleButton: the state colours added there take the image's colour at that
    // time as their normal colour.
    StyleImage(*image);
    if (IsButton(Style)) StyleButton(*image);
}

void ThemeStyle::StyleImage(Engine::Image& image) {
    if (Style == Style::Backdrop) {
        image.Sprite = BackdropSprite();
        // White leaves the backdrop's own colours untinted.
        image.Color = {1, 1, 1, 1};
        image.RaycastTarget = false;
        if (auto* rect = GetComponent<Engine::RectTransform>()) StretchToParent(*rect);
        return;
    }
    // The panel is drawn for the element's present size, rounded to whole pixels: 159.6 × 48.2
    // asks for 160 × 48.
    Engine::Vec2 size = SizeOf(GetGameObject());
    image.Sprite = RoundedPanelSprite(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
    // Whatever is neither Button nor Panel gets the secondary colour, which covers SecondaryButton
    // and IconButton.
    image.Color = Style == Style::Button ? UiTheme::Primary : Style == Style::Panel ? UiTheme::Panel : UiTheme::Secondary;
}

void ThemeStyle::StyleButton(Engine::Image& image) {
    Engine::GameObject& object = GetGameObject();
    if (!object.GetComponent<Engine::Button>()) object.AddComponent<Engine::Button>();
    bool primary = Style == Style::Button;
    // An existing component keeps its own colours; the theme only fills in a missing one.
    if (!object.GetComponent<Buttons::Components::SyncStateImageColors>()) {
        // Filled in before it is added, so its Awake already finds the image in the list and can
        // take the normal colour from it.
        auto colours = std::make_unique<Buttons::Components::SyncStateImageColors>();
        colours->HighlightedColor = primary ? UiTheme::PrimaryHighlighted : UiTheme::SecondaryHighlighted;
        colours->PressedColor = primary ? UiTheme::PrimaryPressed : UiTheme::SecondaryPressed;
        colours->DisabledColor = UiTheme::Disabled;
        colours->Images.emplace_back(&image);
        object.AddComponent(std::move(colours));
    }
    AddPressTween(object);
    if (!Key.empty()) AddLabel();
}

void ThemeStyle::StyleText(Engine::Text& text) {
    TextLook look = LookOf(Style);
    text.FontSize = look.size;
    text.Color = look.color;
    text.RaycastTarget = false;
    // Looks that are not centred leave the alignment as it was set on the text.
    if (look.centred) text.Alignment = Engine::TextAnchor::MiddleCenter;
    // A shadow already on the object keeps its colour and offset.
    if (look.shadow && !GetComponent<Engine::Shadow>()) {
        auto* shadow = GetGameObject().AddComponent<Engine::Shadow>();
        shadow->EffectColor = UiTheme::TextShadow;
        shadow->EffectDistance = {2, -2};
    }
    // A LocaliseText that is already there stays in charge of the text, and Key is not written.
    if (!Key.empty() && !GetComponent<Localisation::Components::LocaliseText>()) {
        // A label with no key of its own takes the text it was made with as its key.
        text.SetText(Key);
        GetGameObject().AddComponent<Localisation::Components::LocaliseText>();
    }
}

// Made inactive and switched on once complete, so each part wakes with its settings in place.
void ThemeStyle::AddLabel() {
    Engine::GameObject* label = Engine::GameObject::Create("Label");
    label->SetActive(false);
    label->SetParent(&GetGameObject(), false);
    StretchToParent(*label->AddComponent<Engine::RectTransform>());
    // ButtonLabel is a text style, so the child's Awake goes to StyleText and cannot add a further
    // label.
    auto* style = label->AddComponent<ThemeStyle>();
    style->Style = StyleType::ButtonLabel;
    style->Key = Key;
    // Must come before the text colours are added below: waking creates the label's Text and
    // Shadow, and SyncStateTextColors gathers its targets only once, in its own Awake.
    label->SetActive(true);
    if (GetComponent<Buttons::Components::SyncStateTextColors>()) return;
    auto colours = std::make_unique<Buttons::Components::SyncStateTextColors>();
    // The same colour as the label's normal text, so highlighting changes only the button image.
    // Shadow and outline colours keep the component's defaults.
    colours->HighlightedTextColor = UiTheme::Text;
    colours->PressedTextColor = UiTheme::TextMuted;
    colours->DisabledTextColor = UiTheme::TextDisabled;
    GetGameObject().AddComponent(std::move(colours));
}

}  // namespace Keelwork::UI::Theme
