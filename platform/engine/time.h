#pragma once
// Game clocks. Scaled time stops at time scale 0 (the pause switch); unscaled
// time keeps running, so paused screens still animate.

namespace Engine::Time {

float DeltaTime();          // scaled seconds of this frame
float UnscaledDeltaTime();  // real seconds of this frame
float SmoothDeltaTime();
float FixedDeltaTime();     // physics step
void SetFixedDeltaTime(float seconds);
double Now();               // scaled seconds since start ("game time")
double UnscaledNow();
float TimeScale();
void SetTimeScale(float scale);  // negative scales clamp to 0
float TimeSinceLevelLoad();
long FrameCount();

}  // namespace Engine::Time
