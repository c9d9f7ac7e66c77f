#include "platform/kit/kit_wave_manager.h"

#include "platform/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/registry.h"
#include "platform/engine/time.h"
#include "platform/gui.h"
#include "platform/kit/kit_hud.h"
#include "platform/kit/kit_npc_registry.h"
#include "platform/kit/kit_npc_spawner.h"
#include "platform/kit/kit_player.h"
#include "platform/kit/kit_texts.h"
#include "platform/log.h"
#include "platform/physics.h"

#include <algorithm>
#include <numeric>

namespace Kit {

using namespace Engine;

namespace {

constexpr float kIdleCheckSeconds = 0.25f;
// Walls and floors hide a spawn point; characters do not.
constexpr LayerMask kSightBlockers = Layers::MaskOf(Layers::Default) | Layers::MaskOf(Layers::WorldCollision);
// Half the view the player is taken to see, as a cosine (about 65 degrees).
constexpr float kViewCosine = 0.42f;

}  // namespace

void KitWave::Fields(FieldVisitor& v) {
    ZS_FIELD(v, spawnCounts);
    ZS_FIELD(v, loads);
}

void KitWaveManager::Fields(FieldVisitor& v) {
    ZS_FIELD(v, npcTypes);
    ZS_FIELD(v, waves);
    ZS_FIELD(v, spawnPoints);
    ZS_FIELD(v, openingPoint);
    ZS_FIELD(v, warmUpTime);
    ZS_FIELD(v, timeBetweenWaves);
    ZS_FIELD(v, spawnInterval);
    ZS_FIELD(v, continuousWaves);
    ZS_FIELD(v, textSeconds);
    ZS_FIELD(v, sightRange);
}

void KitWaveManager::Operations(OperationList& list) {
    list.Add("PauseSpawning", OperationList::Plain([this] { PauseSpawning(true); }));
    list.Add("ResumeSpawning", OperationList::Plain([this] { PauseSpawning(false); }));
}

void KitWaveManager::Awake() {
    _spawner = GetComponent<KitNpcSpawner>();
    if (!_spawner) _spawner = GetGameObject().AddComponent<KitNpcSpawner>();
    _spawner->onKilled = [this](KitNpc& npc, int type) { Killed(npc, type); };
}

void KitWaveManager::Start() { StartRoutine("RunWaves", RunWaves()); }

void KitWaveManager::OnDestroy() {
    if (_spawner) _spawner->onKilled = nullptr;
}

int KitWaveManager::AliveCount() const { return _spawner ? _spawner->AliveCount() : 0; }

int KitWaveManager::SentThisWave(int type) const {
    return type >= 0 && type < static_cast<int>(_sent.size()) ? _sent[static_cast<std::size_t>(type)] : 0;
}

const std::string& KitWaveManager::WaveText() const {
    static const std::string none;
    return Time::Now() < _textUntil ? _text : none;
}

// Warm-up, then each wave in turn with a rest after it; the last one ends
// the run unless the waves are continuous.
Routine KitWaveManager::RunWaves() {
    if (waves.empty()) {
        Log::Warning("KitWaveManager on '{}' has no waves; it sends nobody", Name());
        _state = StateType::Done;
        co_return;
    }
    _state = StateType::WarmingUp;
    BeginCount();
    if (openingPoint) {
        co_await Wait::NextFrame();  // the level rules size the waves at their start
        SendOpening();
    }
    co_await Wait::Seconds(warmUpTime);
    for (_wave = 0;;) {
        ++_begun;
        _state = StateType::Sending;
        ShowText("Kit.WaveStart");
        co_await StartRoutine("SendWave", SendWave(_wave));
        bool last = _wave + 1 >= static_cast<int>(waves.size());
        if (last && !continuousWaves) break;
        ShowText("Kit.WaveCleared");
        _state = StateType::Resting;
        co_await Wait::Seconds(timeBetweenWaves);
        _wave = last ? 0 : _wave + 1;
        BeginCount();
    }
    _state = StateType::Done;
    ShowText("Kit.WavesDone");
}

void KitWaveManager::BeginCount() {
    _sent.clear();
    _killsThisWave = 0;
}

// The first wave's first NPC, sent before the warm-up and counted in that wave.
void KitWaveManager::SendOpening() {
    if (_paused) return;
    _sent.resize(waves.front().spawnCounts.size(), 0);
    SendOne(waves.front());
}

// Sends a wave's NPCs while each type is under its load; over once all were
// sent and none is left alive. The wave is looked up afresh after each wait,
// as the level rules may size it meanwhile.
Routine KitWaveManager::SendWave(int index) {
    while (index < static_cast<int>(waves.size())) {
        const KitWave& wave = waves[static_cast<std::size_t>(index)];
        _sent.resize(wave.spawnCounts.size(), 0);
        bool allSent = true;
        for (std::size_t k = 0; k < wave.spawnCounts.size(); ++k) allSent = allSent && _sent[k] >= wave.spawnCounts[k];
        if (allSent && AliveCount() == 0) co_return;
        bool sent = !_paused && !allSent && SendOne(wave);
        co_await Wait::Seconds(sent ? spawnInterval : kIdleCheckSeconds);
    }
}

int KitWaveManager::Load(const KitWave& wave, std::size_t type) const {
    int load = type < wave.loads.size() ? wave.loads[type] : wave.spawnCounts[type];
    // A load of 0 would hold the wave for ever: one at a time instead.
    return std::max(load, 1);
}

bool KitWaveManager::SendOne(const KitWave& wave) {
    if (!_spawner) return false;
    for (std::size_t k = 0; k < wave.spawnCounts.size(); ++k) {
        if (_sent[k] >= wave.spawnCounts[k] || _spawner->AliveCount(static_cast<int>(k)) >= Load(wave, k)) continue;
        GameObject* original = k < npcTypes.size() ? npcTypes[k].Get() : nullptr;
        // Counted as sent either way, so an NPC that cannot be made never holds the wave up.
        ++_sent[k];
        if (!original) {
            Log::Warning("KitWaveManager on '{}' has no NPC for type {}; it is skipped", Name(), k);
            _sent[k] = wave.spawnCounts[k];
            continue;
        }
        GameObject* point = ChooseSpawnPoint();
        Vec3 at = (point ? point->GetTransform() : GetTransform()).Position();
        _spawner->Spawn(*original, at, static_cast<int>(k));
        _opened = true;
        return true;
    }
    return false;
}

// The opening point for the first NPC, then a random spawn point the player
// cannot see, else any.
GameObject* KitWaveManager::ChooseSpawnPoint() {
    if (!_opened && openingPoint && openingPoint->ActiveInHierarchy()) return openingPoint.Get();
    _candidates.clear();
    for (const Ref<GameObject>& point : spawnPoints)
        if (point && point->ActiveInHierarchy() && !SeenByPlayer(*point)) _candidates.push_back(point.Get());
    if (_candidates.empty())
        for (const Ref<GameObject>& point : spawnPoints)
            if (point && point->ActiveInHierarchy()) _candidates.push_back(point.Get());
    if (_candidates.empty()) return nullptr;
    return _candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_candidates.size())))];
}

bool KitWaveManager::SeenByPlayer(const GameObject& point) const {
    KitPlayer* player = KitPlayer::Current();
    if (!player) return false;
    Camera* camera = Camera::Main();
    const Transform& view = camera ? camera->GetTransform() : player->GetTransform();
    // Without a camera the body's transform stands in, at eye height.
    Vec3 eye = camera ? view.Position() : view.Position() + view.Up() * PlayerCapsuleHeight(player->GetGameObject()) * 0.9f;
    Vec3 target = point.GetTransform().Position() + Vec3(0, 1, 0);
    Vec3 towards = target - eye;
    float distance = glm::length(towards);
    if (distance > sightRange) return false;
    if (distance > 1e-3f && glm::dot(view.Forward(), towards / distance) < kViewCosine) return false;
    return !Physics::Linecast(eye, target, kSightBlockers, QueryTriggers::Ignore);
}

void KitWaveManager::ShowText(const char* key) {
    _text = Text(key, _begun);
    _textUntil = Time::Now() + textSeconds;
}

void KitWaveManager::Killed(KitNpc&, int) {
    ++_killsThisWave;
    ++_totalKills;
}

void KitWaveManager::OnGUI() {
    if (Time::Now() >= _textUntil || KitHud::Hidden()) return;
    GuiStyle style;
    style.FontSize = std::max(18, Screen::Height() / 18);
    style.Alignment = TextAnchor::MiddleCenter;
    style.TextColor = {1.0f, 0.85f, 0.3f, 1};
    float width = static_cast<float>(Screen::Width());
    GUI::Label({0, static_cast<float>(Screen::Height()) * 0.18f, width, style.FontSize * 1.6f}, _text, style);
}

ZS_REGISTER_COMPONENT(KitWaveManager);

}  // namespace Kit
