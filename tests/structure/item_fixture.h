#pragma once
// A game manager on a fresh preference file and a content folder of the
// test's own, where configuration assets, pictures and a small English
// localisation table are written; messages recorded from the bus.

#include "core/preferences/preferences_factory.h"
#include "platform/engine/application.h"
#include "platform/resources.h"
#include "presentation/localisation/localise_text.h"
#include "tests/support/game_manager_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

#include <cstdint>
#include <fstream>
#include <string>

class ItemFixture : public GameManagerFixture {
protected:
    using Prefs = Keelwork::Preferences::PreferencesFactory;
    using LocaliseText = Keelwork::Localisation::LocaliseText;

    ItemFixture() {
        Engine::Resources::SetContentDir(_content.Path());
        Engine::Application::SetSystemLanguage("English");
        LocaliseText::ClearDictionaries();
        Write("Default/Localisation.csv", "KEY,English\nButton.Ok,OK\n");
        Write("Localisation.csv",
              "KEY,English\n"
              "L3.Name,Gas Station\n"
              "L3.Desc,Hold the station.\n"
              "Menu.Play,Play\n");
    }
    ~ItemFixture() override {
        LocaliseText::ClearDictionaries();
        Engine::Resources::SetContentDir({});
    }

    // Writes content/Resources/<path>.
    void Write(const std::string& path, const std::string& bytes) {
        const auto file = _content / ("Resources/" + path);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // A 1x1 picture at content/Resources/<path>.png.
    void WritePicture(const std::string& path) {
        static const std::uint8_t png[] = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
            0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
            0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x64, 0xf8, 0xcf, 0x50, 0x0f, 0x00, 0x03, 0x86, 0x01, 0x80,
            0x5a, 0x34, 0x7d, 0x6b, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        Write(path + ".png", std::string(reinterpret_cast<const char*>(png), sizeof(png)));
    }

    // Listens to the given message classes; Messages() pumps the bus and
    // answers what arrived since the last call.
    template <class... T>
    void Record() {
        (_recorder.Listen<T>(), ...);
    }
    std::vector<std::string> Messages() {
        Step();
        return _recorder.Take();
    }

private:
    TempDir _content;
    MessageRecorder _recorder;
};
