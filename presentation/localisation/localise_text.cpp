/*
 * Holds one process-wide table of texts by key and language and answers lookups from it. The first
 * lookup loads it: ReloadDictionary clears the state, merges the default file and then the game's
 * file through LoadCSV, and picks a language. The functions share the State behind Current(),
 * where a language's index is both its place in the language list and its slot in a key's texts.
 * SetLanguage moves the current name and index together, stores the preference and queues the
 * message for listeners.
 */
#include "presentation/localisation/localise_text.h"

#include "core/preferences/preferences_factory.h"
#include "platform/engine/application.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "presentation/localisation/messages/localisation_changed_message.h"
#include "presentation/localisation/text/text_decoding.h"
#include "structure/game_manager/game_manager.h"

#include <algorithm>

namespace Keelwork::Localisation {
namespace {

constexpr std::string_view kLanguageKey = "Language";
constexpr std::string_view kDefaultFile = "Default/Localisation";
constexpr std::string_view kGameFile = "Localisation";

struct State {
    LocaliseText::Table localisations;
    std::vector<std::string> languages;
    std::string language;
    // -1 means no language is chosen; otherwise it is the place of `language` in `languages`.
    int languageIndex = -1;
    std::optional<std::string> defaultUserLanguage;
    bool isLocalisationLoaded = false;
    // A load that failed is not tried again at every lookup; only a reload tries again.
    bool isLoadAttempted = false;
    // ClearDictionaries leaves this list alone, so what was allowed still holds after a reload.
    std::vector<std::string> allowedLanguages;
};

State& Current() {
    // Built on the first call, so code that runs during static initialisation can already use it.
    static State state;
    return state;
}

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// An index past the end is normal: a key stored before a later file added a language has fewer
// slots than there are languages.
std::optional<std::string> TextAt(const std::vector<std::string>& texts, int index) {
    if (index < 0 || index >= static_cast<int>(texts.size()) || texts[index].empty()) return std::nullopt;
    return texts[index];
}

// Header columns 2..n as language indexes, adding the languages not known yet.
std::vector<int> MapColumns(const std::vector<std::string>& header, bool isMasterFile) {
    State& state = Current();
    // With English and French known, the header KEY,French,German gives {-1, 1, 2} and adds German
    // as language 2. In the game's file French would also become the default user language, if
    // none is set yet.
    std::vector<int> columns(header.size(), -1);
    bool firstKnown = true;
    for (std::size_t c = 1; c < header.size(); ++c) {
        int index = IndexOf(state.languages, header[c]);
        if (index >= 0) {
            // The game's file names its preferred language first among those already known.
            if (!isMasterFile && firstKnown && !state.defaultUserLanguage) state.defaultUserLanguage = header[c];
            firstKnown = false;
        } else {
            index = static_cast<int>(state.languages.size());
            state.languages.push_back(header[c]);
        }
        columns[c] = index;
    }
    return columns;
}

// Later rows win: a key seen twice, in one file or in both, keeps the last non-empty text of each
// language. The row must not be longer than `columns`, which LoadCSV checks before it calls.
void StoreRow(const std::vector<std::string>& row, const std::vector<int>& columns) {
    State& state = Current();
    // A row with nothing but a key still makes an entry, so Exists answers true for it.
    std::vector<std::string>& texts = state.localisations[row[0]];
    // The language list only grows between clears, so this lengthens older entries and cuts none.
    texts.resize(state.languages.size());
    // An empty field is no text: it leaves what an earlier file gave that language.
    for (std::size_t c = 1; c < row.size(); ++c)
        if (!row[c].empty()) texts[columns[c]] = row[c];
}

}  // namespace

std::optional<std::string> LocaliseText::Get(std::string_view key, std::optional<std::string_view> language,
                                             bool missingReturnsNull) {
    LoadDictionary();
    const State& state = Current();
    if (!state.isLocalisationLoaded) return std::nullopt;
    auto entry = state.localisations.find(key);
    const auto missing = [&]() -> std::optional<std::string> {
        if (missingReturnsNull) return std::nullopt;
        return std::string(key);
    };
    if (entry == state.localisations.end()) return missing();
    // A named language without a slot in the entry gives nothing, unlike the current language
    // below, which answers the key.
    if (language) return TextAt(entry->second, IndexOf(state.languages, *language));
    const int index = state.languageIndex;
    // An entry with two slots has none for language 2, and that counts as a missing key. A slot
    // that is there but empty gives nothing instead.
    if (index < 0 || index >= static_cast<int>(entry->second.size())) return missing();
    return TextAt(entry->second, index);
}

std::string LocaliseText::Format(std::string_view key, std::span<const FormatArg> parameters) {
    // A key without a text in this language formats as nothing rather than failing.
    const std::optional<std::string> text = Get(key);
    return text ? CompositeFormat::Format(*text, parameters) : std::string();
}

bool LocaliseText::Exists(std::string_view key) {
    LoadDictionary();
    return Current().isLocalisationLoaded && Current().localisations.contains(key);
}

// Like Get, these load on first use: a picture or a language button may
// come before any text is asked for.
const std::string& LocaliseText::Language() {
    LoadDictionary();
    return Current().language;
}

void LocaliseText::SetLanguage(std::string_view language) {
    LoadDictionary();
    State& state = Current();
    // Already current: no preference is written and no message queued.
    if (state.languageIndex >= 0 && language == state.language) return;
    const int index = IndexOf(state.languages, language);
    if (index < 0) return;
    // Empty on the first choice after a load, since clearing drops the name. A reload therefore
    // queues a message even when it picks the same language again, and the labels refresh.
    std::string old = std::move(state.language);
    state.language = std::string(language);
    state.languageIndex = index;
    Preferences::PreferencesFactory::SetString(kLanguageKey, language);
    GameStructure::GameManager::SafeQueueMessage<Messages::LocalisationChangedMessage>(state.language, std::move(old));
}

// The reference is to the live list, which ClearDictionaries empties; copy it to keep it across a
// reload.
const std::vector<std::string>& LocaliseText::Languages() {
    LoadDictionary();
    return Current().languages;
}
std::string LocaliseText::FirstLanguage() {
    LoadDictionary();
    const State& state = Current();
    if (state.defaultUserLanguage) return *state.defaultUserLanguage;
    return state.languages.empty() ? std::string() : state.languages.front();
}
const std::vector<std::string>& LocaliseText::AllowedLanguages() { return Current().allowedLanguages; }
void LocaliseText::SetAllowedLanguages(std::vector<std::string> languages) {
    Current().allowedLanguages = std::move(languages);
}
// Neither this nor Localisations() starts a load; they report the state as it stands.
bool LocaliseText::IsLocalisationLoaded() { return Current().isLocalisationLoaded; }
const LocaliseText::Table& LocaliseText::Localisations() { return Current().localisations; }

void LocaliseText::LoadDictionary() {
    if (!Current().isLoadAttempted) ReloadDictionary();
}

void LocaliseText::ReloadDictionary() {
    ClearDictionaries();
    State& state = Current();
    // Set before the files are read and the language is picked: SetDefaultLanguage reaches
    // SetLanguage, which calls LoadDictionary, and with the flag still false that would start the
    // reload again without end.
    state.isLoadAttempted = true;
    if (auto bytes = Engine::Resources::LoadBytes(kDefaultFile))
        state.isLocalisationLoaded = LoadCSV(*bytes, true, kDefaultFile);
    // Without a file of its own the game finds the default one again: no text
    // changes, but its first language becomes the default user language.
    auto gameFile = GameStructure::GameManager::LoadResourceWith(
        kGameFile, true, [](std::string_view path) { return Engine::Resources::LoadBytes(path); });
    // The result is not kept: the default file alone decides whether the table counts as loaded,
    // and a game file that fails leaves the default texts in use.
    if (gameFile) LoadCSV(*gameFile, false, kGameFile);
    if (!state.isLocalisationLoaded) {
        Engine::Log::Error("Could not load localisation data");
        return;
    }
    SetDefaultLanguage();
}

void LocaliseText::ClearDictionaries() {
    State& state = Current();
    state.localisations.clear();
    state.languages.clear();
    state.isLocalisationLoaded = false;
    // Lets the next lookup load the files again.
    state.isLoadAttempted = false;
    state.language.clear();
    state.languageIndex = -1;
    state.defaultUserLanguage.reset();
}

void LocaliseText::SetDefaultLanguage() {
    State& state = Current();
    // The stored and the system language must be in the allowed list as well as in the table. With
    // an empty allowed list both tries fail and the files decide.
    if (TrySetAllowedLanguage(Preferences::PreferencesFactory::GetString(kLanguageKey, ""))) return;
    if (TrySetAllowedLanguage(Engine::Application::SystemLanguage())) return;
    if (state.defaultUserLanguage) SetLanguage(*state.defaultUserLanguage);
    if (state.languageIndex < 0 && !state.languages.empty()) SetLanguage(state.languages.front());
}

// True means `language` is the current one now, even if it already was.
bool LocaliseText::TrySetAllowedLanguage(std::string_view language) {
    const State& state = Current();
    if (IndexOf(state.allowedLanguages, language) < 0 || IndexOf(state.languages, language) < 0) return false;
    SetLanguage(language);
    return true;
}

bool LocaliseText::LoadCSV(std::span<const std::uint8_t> bytes, bool isMasterFile, std::string_view source) {
    const DecodedText decoded = DecodeText(bytes);
    // Binary data decodes to something, but a NUL never belongs in our texts.
    if (decoded.text.find('\0') != std::string::npos) {
        Engine::Log::Error("{} is not text; it is skipped", source);
        return false;
    }
    if (decoded.replacements > 0)
        Engine::Log::Warning("{} has {} broken character(s); each shows as U+FFFD", source, decoded.replacements);
    // The reader only views the decoded text, so `decoded` has to outlive it.
    CsvReader reader(decoded.text);
    std::vector<std::string> header;
    if (!reader.ReadRow(header)) {
        Engine::Log::Warning("{} has no rows and names no language", source);
        // An empty file still counts as loaded; while the table has no entries, Get answers a key
        // with itself.
        return true;
    }
    if (header.size() < 2) {
        Engine::Log::Info("File should contain at least 2 columns (KEY,<Language>");
        return false;
    }
    const std::vector<int> columns = MapColumns(header, isMasterFile);
    std::vector<std::string> row;
    // The header was row 1. The reader skips empty lines and a quoted field may span several, so
    // this counts rows, not lines of the file.
    for (int rowNumber = 2; reader.ReadRow(row); ++rowNumber) {
        // Under a header of three fields a row of four ends the file, while a row of two is stored
        // and leaves the last language as it was.
        if (row.size() > header.size()) {
            // The rows above stay: a file cut short still gives what it had.
            Engine::Log::Error("{}: row {} ('{}') has {} fields but the header has {}; the rest of the file is skipped",
                               source, rowNumber, row[0], row.size(), header.size());
            return true;
        }
        StoreRow(row, columns);
    }
    return true;
}

}  // namespace Keelwork::Localisation
