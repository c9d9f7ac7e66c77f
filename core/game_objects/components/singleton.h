#pragma once
// A component of which one instance exists per type T. The first one to be
// created becomes the instance and sets up; a later one destroys its whole
// object. The instance saves its state when the application pauses, resumes
// or quits and when it is destroyed.
//
//   class LevelManager : public Singleton<LevelManager> { ZS_COMPONENT(LevelManager) ... };

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"

#include <string_view>

namespace Keelwork::GameObjects::Components {

template <class T>
class Singleton : public Engine::Behaviour {
public:
    static T* Instance() { return _instance; }
    static void SetInstance(T* instance) { _instance = instance; }
    static bool IsActive() { return _instance != nullptr; }
    // T's name (the component's type name, which scene files use).
    static std::string_view FullTypeName() { return T::StaticTypeName(); }

    void Awake() override {
        if (_instance) {
            Engine::Destroy(&GetGameObject());
            return;
        }
        _instance = static_cast<T*>(this);
        GameSetup();
    }

    void OnDestroy() override {
        if (_instance != this) return;
        SaveState();
        GameDestroy();
        _instance = nullptr;
    }

    // Only the instance saves: a copy that is about to destroy itself never
    // set up, and its defaults must not overwrite what the instance keeps.
    void OnApplicationQuit() override {
        if (_instance == this) SaveState();
    }
    void OnApplicationPause(bool) override {
        if (_instance == this) SaveState();
    }

    virtual void GameSetup() {}
    virtual void SaveState() {}
    virtual void GameDestroy() {}

private:
    static inline T* _instance = nullptr;
};

// A singleton whose object survives every scene load.
template <class T>
class SingletonPersistant : public Singleton<T> {
public:
    void GameSetup() override {
        this->GetGameObject().SetKeepAcrossLoads(true);
        Singleton<T>::GameSetup();
    }
};

}  // namespace Keelwork::GameObjects::Components
