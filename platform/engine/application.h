#pragma once
// The application: quit, pause notifications, platform and language facts.

#include <string>

namespace Engine {

enum class RuntimePlatform { Desktop, Android, IPhone };

namespace Application {

void Quit();
bool IsQuitting();
// Sends OnApplicationPause(paused) to every component in the scene.
void Pause(bool paused);
bool IsPaused();

RuntimePlatform Platform();
void SetPlatform(RuntimePlatform platform);
bool IsEditor();  // never: scenes are always played here

// The device's language as a name ("English", "ChineseSimplified", ...): the
// one set, else the locale's (LC_ALL, LC_MESSAGES, LANG), else "Unknown".
std::string SystemLanguage();
void SetSystemLanguage(std::string name);

}  // namespace Application
}  // namespace Engine
