// AI's voice: taunts and alert cries in a fight, and the lines of a friendly
// NPC that the player tells to follow or to stay.

#include "combat/zombies/ai.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/log.h"

using namespace Engine;

namespace {

constexpr double kCommandSeconds = 0.5;  // uses closer together are one command, and count towards the joke

double Now() { return Time::Now(); }

// Voices vary a little from line to line. A zombie disabled or being
// removed (the win clears them all) keeps quiet.
void Speak(AudioSource& voice, const AudioClipPtr& clip, float volume) {
    if (!voice.IsActiveAndEnabled()) return;
    voice.Volume = volume;
    voice.Pitch = Random::Range(0.94f, 1.0f);
    voice.SpatialBlend = 1;
    voice.PlayOneShot(clip);
}

}  // namespace

void AI::PlayVoice(const std::vector<AudioClipRef>& clips, float volume) {
    if (!_vocalFx || clips.empty()) return;
    Speak(*_vocalFx, clips[Random::Range(0, static_cast<int>(clips.size()))], volume);
}

void AI::PlayTaunt() {
    if (Now() - lastTauntTime < tauntDelay || Random::Value() >= tauntChance) return;
    if ((!alertTaunt && !alertSnds.empty()) || tauntSnds.empty()) return;
    PlayVoice(tauntSnds, tauntVol);
    lastTauntTime = Now();
}

// The cry of a new engagement: true when the scream is to follow.
bool AI::PlayAlert() {
    if (alertTaunt || alertSnds.empty()) return false;
    PlayVoice(alertSnds, alertVol);
    lastTauntTime = Now();
    alertTaunt = true;
    Log::Info("Target Spotted");
    return true;
}

void AI::StopVoice() {
    if (_vocalFx) _vocalFx->Stop();
}

// One of two lines at even odds, or the one that is set.
void AI::PlayLine(const AudioClipRef& first, const AudioClipRef& second) {
    const AudioClipRef& line = (Random::Value() > 0.5f && first) || !second ? first : second;
    if (line && _vocalFx) Speak(*_vocalFx, line, vocalVol);
}

void AI::CommandNPC() {
    // An NPC out of play (not yet placed, dead, switched off) has nobody to
    // answer with: its turn could not start and its voice would not sound.
    if (factionNum != 1 || !followOnUse || !IsActiveAndEnabled()) return;
    if (Now() - commandedTime >= kCommandSeconds) {
        commandedTime = Now();
        orderedMove = cancelRotate = false;
        if (attackFinished && !turning && PlayerBody()) {
            StopRoutine(_turn);
            _turn = StartRoutine("RotateTowards", RotateTowards(PlayerBody()->GetTransform().Position(), 10, 2, false));
        }
        const bool jokeOver = !jokeFx || Now() > jokePlaying + jokeFx->Length();
        if (followPlayer) {
            if (jokeOver) PlayLine(stayFx1, stayFx2);
            startPosition = GetTransform().Position();
            followPlayer = false;
        } else {
            if (jokeOver) PlayLine(followFx1, followFx2);
            followPlayer = true;
        }
    }
    CountJoke();
}

// Pestering a friend with many quick uses gets the joke line.
void AI::CountJoke() {
    if (!jokeFx) return;
    jokeCount = Now() - talkedTime < kCommandSeconds ? jokeCount + 1 : 0;
    talkedTime = Now();
    if (jokeCount <= jokeActivate) return;
    PlayLine(jokeFx, jokeFx2);
    jokePlaying = Now();
    jokeCount = 0;
}
