#pragma once
// Audio state: clips loaded from WAV files, sources and the listener, and
// the world's voices that the desktop app mixes.

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
