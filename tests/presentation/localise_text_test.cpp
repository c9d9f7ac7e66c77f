// The localisation table: merging files, choosing and switching the
// language, lookups and the failure paths.

#include "core/preferences/preferences_factory.h"
#include "presentation/localisation/object_model/localisable_text.h"
#include "tests/presentation/localisation_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using Keelwork::Localisation::ObjectModel::LocalisableText;
using Keelwork::Preferences::PreferencesFactory;
using std::optional;
using std::string;

// Writes small files into a temporary content folder, loads them into the static table and checks
// lookups, the chosen language, announcements and logged errors. A load reads
// Default/Localisation, merges Localisation over it, then picks a language and stores it in the
// preferences. Files, stored language, device language and allowed list are therefore set up
// before ReloadDictionary or the first lookup. A switch affects lookups at once, but listeners
// hear of it at the next pump.
class LocaliseTextTest : public LocalisationFixture {};

TEST_F(LocaliseTextTest, SecondFileAddsLanguagesKeysAndOverridesSingleTexts) {
    WriteFile("Default/Localisation", "KEY,English,French\nShort,Hi\nBoth,Yes,Oui\nKept,Cat,Chat\n");
    // Columns are matched by their header, not their position: French comes second in the first
    // file and first here. Spanish is new, so it goes to the end of the language list.
    WriteFile("Localisation", "KEY,French,Spanish\nBoth,Ouais,Si\nNew,,Nuevo\nKept,,\n");
    LocaliseText::ReloadDictionary();

    EXPECT_EQ(LocaliseText::Languages(), (std::vector<string>{"English", "French", "Spanish"}));
    EXPECT_EQ(LocaliseText::Get("Short", "English"), "Hi");
    // The row "Short,Hi" stops before its French column, and a lookup that names a language
    // reports the gap as no value.
    EXPECT_EQ(LocaliseText::Get("Short", "French"), std::nullopt);
    EXPECT_EQ(LocaliseText::Get("Both", "French"), "Ouais");
    EXPECT_EQ(LocaliseText::Get("Both", "English"), "Yes");
    EXPECT_EQ(LocaliseText::Get("Both", "Spanish"), "Si");
    EXPECT_EQ(LocaliseText::Get("New", "Spanish"), "Nuevo");
    EXPECT_EQ(LocaliseText::Get("Kept", "French"), "Chat");  // an empty field leaves the earlier text
    // French is the first known language the game's file names.
    EXPECT_EQ(LocaliseText::Language(), "French");
    EXPECT_EQ(LocaliseText::Get("Short", "German"), std::nullopt);
}

TEST_F(LocaliseTextTest, LookupsOfMissingKeysAndShortEntries) {
    WriteFile("Default/Localisation", "KEY,English\nOld,Old text\n");
    WriteFile("Localisation", "KEY,English,ChineseSimplified\nNew,New text,新\n");
    LocaliseText::ReloadDictionary();
    // The load picks English, the first language in the game's file, so Chinese has to be set
    // explicitly.
    LocaliseText::SetLanguage("ChineseSimplified");

    // Without a language, a missing key is answered with the key itself, unless the third argument
    // asks for no value instead. A lookup that names a language gives no value even without that
    // argument, as "Old" in Chinese shows below.
    EXPECT_EQ(LocaliseText::Get("Nope"), "Nope");
    EXPECT_EQ(LocaliseText::Get("Nope", std::nullopt, true), std::nullopt);
    EXPECT_EQ(LocaliseText::Get("New"), "新");
    // "Old" predates Chinese: the current language is past its texts.
    EXPECT_EQ(LocaliseText::Get("Old"), "Old");
    EXPECT_EQ(LocaliseText::Get("Old", std::nullopt, true), std::nullopt);
    EXPECT_EQ(LocaliseText::Get("Old", "ChineseSimplified"), std::nullopt);
    EXPECT_TRUE(LocaliseText::Exists("Old"));
    EXPECT_FALSE(LocaliseText::Exists("Nope"));

    EXPECT_EQ(LocalisableText::CreateLocalised("Nope").GetValue(), "Nope");
    EXPECT_EQ(LocalisableText::CreateLocalised("New").GetValue("English"), "New text");
    // A non-localised text is returned as written, even when it happens to equal a key in the
    // table.
    EXPECT_EQ(LocalisableText::CreateNonLocalised("New").GetValue(), "New");
    // True only when both hold: the text is localised and its key is empty.
    EXPECT_TRUE(LocalisableText::CreateLocalised("").IsLocalisedWithNoKey());
    EXPECT_FALSE(LocalisableText::CreateNonLocalised("").IsLocalisedWithNoKey());
}

TEST_F(LocaliseTextTest, FormatFillsTheCurrentLanguagesText) {
    WriteFile("Default/Localisation", "KEY,ChineseSimplified\nPrize,获得{0}金币\nBroken,{1} {\nEmpty,\n");
    LocaliseText::ReloadDictionary();
    EXPECT_EQ(LocaliseText::Format("Prize", {500}), "获得500金币");
    EXPECT_EQ(LocalisableText::CreateLocalised("Prize").FormatValue({30}), "获得30金币");
    EXPECT_EQ(LocalisableText::CreateNonLocalised("{0}/{1}").FormatValue({3, 10}), "3/10");
    // A key that exists without a text formats to an empty string, not to the key.
    EXPECT_EQ(LocaliseText::Format("Empty", {1}), "");
    LogCapture log;
    // "{1} {" fails twice over: index 1 is past the single argument, and the last brace is never
    // closed. The raw text comes back, so a bad translation costs an error in the log and not the
    // label.
    EXPECT_EQ(LocaliseText::Format("Broken", {1}), "{1} {");
    EXPECT_TRUE(log.HasError({"Could not format", "{1} {"}));
}

struct ChoiceCase {
    const char* name;
    const char* storedLanguage;  // "" for none
    const char* deviceLanguage;
    std::vector<string> allowed;
    bool gameFile;
    const char* expected;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface is used because the fixture already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class LanguageChoice : public LocalisationFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoice, AfterLoad) {
    const ChoiceCase& c = GetParam();
    WriteFile("Default/Localisation", "KEY,English,French,ChineseSimplified\nA,a,b,c\n");
    if (c.gameFile) WriteFile("Localisation", "KEY,ChineseSimplified,English\nB,乙,b\n");
    // An empty string means that nothing is stored, so the preference is left absent rather than
    // written as empty.
    if (*c.storedLanguage) PreferencesFactory::SetString("Language", c.storedLanguage);
    Engine::Application::SetSystemLanguage(c.deviceLanguage);
    LocaliseText::SetAllowedLanguages(c.allowed);
    LocaliseText::ReloadDictionary();
    EXPECT_EQ(LocaliseText::Language(), c.expected);
    // The choice is written back, so a stored language that was turned down is replaced too.
    EXPECT_EQ(PreferencesFactory::GetString("Language", ""), c.expected);
}

// The stored language wins if it is allowed, then the device's, then the first known language the
// game's file names. In the second case stored French is not allowed but the device's English is,
// so English is chosen. An empty allowed list turns down stored and device language alike, even
// though both are English, and leaves Chinese. German may be allowed, but no file has a column for
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    ::testing::Values(
        ChoiceCase{"StoredAndAllowed", "French", "English", {"English", "French"}, true, "French"},
        ChoiceCase{"StoredNotAllowedThenDevice", "French", "English", {"English", "ChineseSimplified"}, true,
                   "English"},
        ChoiceCase{"DeviceNotOffered", "", "German", {"English", "ChineseSimplified"}, true, "ChineseSimplified"},
        ChoiceCase{"NothingAllowed", "English", "English", {}, true, "ChineseSimplified"},
        ChoiceCase{"AllowedButUnknown", "", "German", {"German"}, true, "ChineseSimplified"},
        // Without a game file the default file is found again as the game's.
        ChoiceCase{"NoGameFile", "", "Unknown", {}, false, "English"}),
    [](const auto& info) { return string(info.param.name); });

TEST_F(LocaliseTextTest, SwitchingIsAnnouncedAtTheNextPump) {
    WriteFile("Default/Localisation", "KEY,ChineseSimplified,English\nOk,确定,OK\n");
    // Starts before the first lookup, so that the listener also records the choice made by the
    // load.
    StartGame();
    EXPECT_EQ(LocaliseText::Get("Ok"), "确定");  // the first lookup loads
    Pump();
    // Nothing stands before the ">" because there was no language before the load.
    EXPECT_EQ(changes, (std::vector<string>{">ChineseSimplified"}));

    LocaliseText::SetLanguage("English");
    EXPECT_EQ(LocaliseText::Get("Ok"), "OK");
    EXPECT_EQ(PreferencesFactory::GetString("Language", ""), "English");
    EXPECT_EQ(changes.size(), 1u);  // not inside the setter
    Pump();
    EXPECT_EQ(changes.back(), "ChineseSimplified>English");

    LocaliseText::SetLanguage("English");
    // Neither choosing the current language again nor asking for one the table lacks changes or
    // announces anything.
    LocaliseText::SetLanguage("Klingon");
    Pump();
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(LocaliseText::Language(), "English");
}

TEST_F(LocaliseTextTest, MissingDefaultFileIsReportedOnceAndReadAgainOnlyOnReload) {
    WriteFile("Localisation", "KEY,English\nA,a\n");  // the game's file alone does not count
    LogCapture log;
    // With nothing loaded the lookup gives no value, unlike a missing key in a loaded table, which
    // is answered with the key.
    EXPECT_EQ(LocaliseText::Get("A"), std::nullopt);
    EXPECT_FALSE(LocaliseText::Exists("A"));
    EXPECT_FALSE(LocaliseText::IsLocalisationLoaded());
    // Three calls above but a single error: the failed load is remembered and not tried again.
    EXPECT_EQ(log.Errors(), (std::vector<string>{"Could not load localisation data"}));
    WriteFile("Default/Localisation", "KEY,English\nA,b\n");
    EXPECT_EQ(LocaliseText::Get("A"), std::nullopt) << "lookups do not read the files again";
    LocaliseText::ReloadDictionary();
    // Now that the default file exists, the game's file is merged over it, so its "a" replaces
    // "b".
    EXPECT_EQ(LocaliseText::Get("A"), "a");
}

// The row for B has three fields under a two-column header, which ends the reading of that file: A
// stays and C is not reached. The game's file is still merged afterwards, so D is found.
TEST_F(LocaliseTextTest, ARowWithTooManyFieldsInTheDefaultFileKeepsTheRowsAbove) {
    WriteFile("Default/Localisation", "KEY,English\nA,a\nB,b,extra\nC,c\n");
    WriteFile("Localisation", "KEY,English\nD,d\n");
    LogCapture log;
    EXPECT_EQ(LocaliseText::Get("A"), "a");
    EXPECT_EQ(LocaliseText::Get("D"), "d");
    // The third argument is needed here, as the lookup would otherwise answer with "C" itself.
    EXPECT_EQ(LocaliseText::Get("C", std::nullopt, true), std::nullopt);
    EXPECT_EQ(log.Errors().size(), 1u) << "one load, one error";
}

struct BadFileCase {
    const char* name;
    std::string bytes;
    bool loaded;
    std::vector<string> keys;  // present afterwards
    // Part of a message; one logged line of whatever level has to contain it.
    const char* logged;
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class BadDefaultFile : public LocalisationFixture, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadDefaultFile, FailsSafely) {
    const BadFileCase& c = GetParam();
    WriteFile("Default/Localisation", c.bytes);
    std::vector<string> lines;
    const int id = Engine::Log::AddObserver([&](Engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    LocaliseText::ReloadDictionary();
    Engine::Log::RemoveObserver(id);
    EXPECT_EQ(LocaliseText::IsLocalisationLoaded(), c.loaded);
    for (const string& key : c.keys) EXPECT_TRUE(LocaliseText::Localisations().contains(key)) << key;
    const auto mentions = [&](const string& line) { return line.find(c.logged) != string::npos; };
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), mentions)) << c.logged;
}

using namespace std::string_literals;

// The header counts as row 1, so the row for B is reported as row 3. An empty file counts as
// loaded, with a message about the languages it lacks, while a header with only KEY does not. The
// image header needs the s suffix to keep its zero bytes. A lone E9 is not valid UTF-8, yet its
// row is kept and only a message is logged.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDefaultFile,
    ::testing::Values(
        BadFileCase{"OneColumnHeader", "KEY\nA\n", false, {}, "File should contain at least 2 columns (KEY,<Language>"},
        BadFileCase{"TooManyFieldsStopsTheFile", "KEY,English\nA,a\nB,b,extra\nC,c\n", true, {"A"}, "row 3"},
        BadFileCase{"Empty", "", true, {}, "names no language"},
        BadFileCase{"NotText", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR,x"s, false, {}, "is not text"},
        BadFileCase{"BrokenCharacters", "KEY,English\nA,caf\xE9\n", true, {"A"}, "broken character"}),
    [](const auto& info) { return string(info.param.name); });

// An empty default file still counts as loaded, so keys are answered with themselves, whereas a
// missing file gives no value. There is no language to choose, and the current one stays empty.
TEST_F(LocaliseTextTest, EmptyDefaultFileAnswersKeys) {
    WriteFile("Default/Localisation", "");
    EXPECT_EQ(LocaliseText::Get("Button.Ok"), "Button.Ok");
    EXPECT_EQ(LocaliseText::Language(), "");
    EXPECT_EQ(LocaliseText::Format("Button.Ok", {1}), "Button.Ok");
}

}  // namespace
