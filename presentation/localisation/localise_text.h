#pragma once
// The localisation table: every text the player reads, by key and language,
// loaded from "Default/Localisation" with the game's "Localisation" merged
// over it. Process-wide, loaded on the first lookup and kept.
//
//   LocaliseText::Get("Button.Ok")            // in the current language
//   LocaliseText::Format("FreePrize.Text1", {500})
//   LocaliseText::SetLanguage("English")      // listeners hear of it at the next pump

#include "presentation/localisation/csv/csv_reader.h"
#include "presentation/localisation/text/composite_format.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Keelwork::Localisation {

class LocaliseText {
public:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    // Per key, the text in each language by its index in Languages(); an
    // empty text means none. Entries made before a language was added are shorter.
    using Table = std::unordered_map<std::string, std::vector<std::string>, KeyHash, std::equal_to<>>;

    // The text of `key` in `language` (none: the current language). Answers
    // the key itself when the table lacks it (nothing with
    // `missingReturnsNull`), and nothing when the table is not loaded or the
    // language is unknown or has no text for the key.
    static std::optional<std::string> Get(std::string_view key, std::optional<std::string_view> language = std::nullopt,
                                          bool missingReturnsNull = false);
    // The current language's text of `key` with its numbered items filled in.
    static std::string Format(std::string_view key, std::span<const FormatArg> parameters);
    static std::string Format(std::string_view key, std::initializer_list<FormatArg> parameters) {
        return Format(key, std::span<const FormatArg>(parameters.begin(), parameters.size()));
    }
    static bool Exists(std::string_view key);

    // The current language (loading the table first, like Get); empty
    // when no file names a language.
    static const std::string& Language();
    // Switches when `language` is known and differs from the current one:
    // stores it under the preference "Language" and queues a
    // LocalisationChangedMessage, so listeners run at the bus's next pump.
    static void SetLanguage(std::string_view language);
    static const std::vector<std::string>& Languages();
    // The game file's first language, else the first one known; empty when
    // none is. Keys built from texts use it so a language switch keeps them.
    static std::string FirstLanguage();
    static const std::vector<std::string>& AllowedLanguages();
    static void SetAllowedLanguages(std::vector<std::string> languages);
    static bool IsLocalisationLoaded();
    static const Table& Localisations();

    // Loads when no load was tried yet: a table that failed to load stays
    // unloaded until ReloadDictionary.
    static void LoadDictionary();
    // Clears, then loads both files and picks the language.
    static void ReloadDictionary();
    static void ClearDictionaries();
    // After a load: the stored language, else the device's, when allowed;
    // else the game file's first language, else the first one known.
    static void SetDefaultLanguage();
    static bool TrySetAllowedLanguage(std::string_view language);

    // Merges one file into the table. False when the file is not text or its
    // header has fewer than two columns. A row with more fields than the
    // header ends the file (logged); the rows before it stay.
    static bool LoadCSV(std::span<const std::uint8_t> bytes, bool isMasterFile,
                        std::string_view source = "localisation file");
    // The rows of decoded file text, read one at a time.
    static CsvReader FromReader(std::string_view text) { return CsvReader(text); }
};

}  // namespace Keelwork::Localisation
