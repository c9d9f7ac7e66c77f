// The shipped localisation files: every key the game's code asks for is
// there in both languages, every text formats, and Chinese comes first.

#include "tests/presentation/localisation_fixture.h"

#include <string>
#include <vector>

namespace {

using std::string;

// Keys the game's code names.
std::vector<string> NamedKeys() {
    // Fixed keys are listed here, and the loops below build the families that differ only by
    // prefix, number or suffix. A key that the game starts using is checked by name only once it
    // is added to this function.
    std::vector<string> keys{
        "Button.Ok", "Button.Cancel", "Button.Yes", "Button.No",
        "GeneralMessage.Error.Title", "GeneralMessage.Info.Title",
        "GameFeedback.FeedbackTitle", "GameFeedback.RateTitle", "GameFeedback.AssumeLike",
        "GameFeedback.AssumeLikeOptionalAndroid", "GameFeedback.AssumeLikeOptionaliOS", "GameFeedback.Unsure.No",
        "FreePrize.Title", "FreePrize.Text1", "FreePrize.Text2", "FreePrize.NewPrize",
    };
    for (const char* suffix : {".Achievement", ".ScoreResult", ".NewHighScore", ".TargetCoins", ".TargetCoinsGot"})
        keys.push_back(string("GameOver") + suffix);
    // Five bases times seven suffixes give 35 keys, from "World.Unlock.Title" to
    // "Player.Unlock.Existing.Text2".
    for (const char* base : {"World", "Level", "Character", "GenericGameItem", "Player"})
        for (const char* suffix : {".Unlock.Title", ".Unlock.NotEnoughCoins", ".Unlock.Confirm.Text1",
                                   ".Unlock.New.Text1", ".Unlock.New.Text2", ".Unlock.Existing.Text1",
                                   ".Unlock.Existing.Text2"})
            keys.push_back(string(base) + suffix);
    // Item names and descriptions: two themes, ten levels, five guns.
    const std::pair<const char*, int> items[] = {{"W", 2}, {"L", 10}, {"C", 5}};
    // Numbers start at 1 and include the count, so this runs from "W1.Name" to "C5.Desc": 17 items
    // with two fields each, 34 keys.
    for (const auto& [kind, count] : items)
        for (int number = 1; number <= count; ++number)
            for (const char* field : {".Name", ".Desc"}) keys.push_back(kind + std::to_string(number) + field);
    return keys;
}

class LocalisationContentTest : public LocalisationFixture {
protected:
    // The base constructor has just pointed the content folder at an empty temporary one; this
    // puts the default back so that the shipped files are read.
    LocalisationContentTest() { Engine::Resources::SetContentDir({}); }
};

TEST_F(LocalisationContentTest, EveryNamedKeyHasBothLanguages) {
    std::vector<string> lines;
    // The observer holds a reference to the local list, so it is removed right after the load. A
    // line of whatever level counts as a failure.
    const int id = Engine::Log::AddObserver([&](Engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    LocaliseText::ReloadDictionary();
    Engine::Log::RemoveObserver(id);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(lines.empty()) << lines.front();
    ASSERT_TRUE(LocaliseText::IsLocalisationLoaded());
    for (const string& key : NamedKeys()) {
        EXPECT_TRUE(LocaliseText::Exists(key)) << key;
        for (const char* language : {"ChineseSimplified", "English"})
            EXPECT_TRUE(LocaliseText::Get(key, language)) << key << " in " << language;
    }
}

TEST_F(LocalisationContentTest, EveryTextFormatsAndChineseIsTheDefault) {
    LocaliseText::ReloadDictionary();
    // Nobody allowed and a device language the game does not offer: the game's first language.
    EXPECT_EQ(LocaliseText::Language(), "ChineseSimplified");
    // Five arguments cover {0} to {4}; a text that uses a higher index fails here.
    const Keelwork::Localisation::FormatArg args[] = {1, 2, 3, 4, 5};
    // Goes through the whole loaded table, so texts whose keys NamedKeys does not list are checked
    // too.
    for (const auto& [key, texts] : LocaliseText::Localisations())
        for (const string& text : texts) {
            string out, error;
            EXPECT_TRUE(Keelwork::Localisation::CompositeFormat::TryFormat(text, args, out, error))
                << key << ": " << text << ": " << error;
        }
}

}  // namespace
