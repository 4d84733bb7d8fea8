/*
 * Keeps a list of voices with their start times and works out from the world's game time whether
 * each one still sounds; nothing runs per frame. Start adds an entry and drops the ended ones,
 * Stop removes one, and the other calls look a voice up by id and do nothing, or answer false or
 * 0, when it is gone.
 */
#include "engine/media/SimulatedAudioOut.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/media/AudioClip.h"

namespace engine {

SimulatedAudioOut::SimulatedAudioOut(const World& world) : world_(world) {
    voices_.reserve(16);
}

int64_t SimulatedAudioOut::Now() const {
    return world_.time().timeUs;
}

const SimulatedAudioOut::Entry* SimulatedAudioOut::Find(Voice v) const {
    for (const Entry& e : voices_)
        if (e.id == v) return &e;
    return nullptr;
}

SimulatedAudioOut::Entry* SimulatedAudioOut::Find(Voice v) {
    for (Entry& e : voices_)
        if (e.id == v) return &e;
    return nullptr;
}

bool SimulatedAudioOut::Sounding(const Entry& e) const {
    if (e.paused) return false;
    if (e.loop) return true;
    // Clip lengths are in seconds and the clock in microseconds: 1.5 s becomes 1,500,000.
    int64_t lengthUs = std::llround(e.clip->length() * 1e6);
    return Now() < e.startUs + lengthUs;
}

AudioOut::Voice SimulatedAudioOut::Start(std::shared_ptr<const AudioClip> clip, float volume,
                                         bool loop) {
    // Ids count up from 1, so 0 matches no voice in later calls.
    if (!clip) return 0;
    // Paused voices count as not sounding, so they are exempted here; otherwise the next Start
    // would lose them.
    std::erase_if(voices_, [&](const Entry& e) { return !e.paused && !Sounding(e); });
    Voice id = next_++;
    voices_.push_back({id, std::move(clip), volume, loop, false, Now()});
    return id;
}

void SimulatedAudioOut::Stop(Voice v) {
    std::erase_if(voices_, [&](const Entry& e) { return e.id == v; });
}

void SimulatedAudioOut::SetVolume(Voice v, float volume) {
    if (Entry* e = Find(v)) e->volume = volume;
}

bool SimulatedAudioOut::IsPlaying(Voice v) const {
    const Entry* e = Find(v);
    return e && Sounding(*e);
}

void SimulatedAudioOut::SetPaused(Voice v, bool paused) {
    Entry* e = Find(v);
    if (!e || e->paused == paused) return;
    if (paused) {
        // A voice that has ended cannot be paused, or it would escape the clean-up in Start.
        if (!Sounding(*e)) return;
        e->pausedAtUs = Now();
    } else {
        // Moving the start by the length of the pause keeps the place: started at 0 s, paused at 2
        // s and resumed at 5 s, it counts as started at 3 s, with 2 s played.
        e->startUs += Now() - e->pausedAtUs;
    }
    e->paused = paused;
}

float SimulatedAudioOut::VolumeOf(Voice v) const {
    const Entry* e = Find(v);
    return e && Sounding(*e) ? e->volume : 0.0f;
}

int SimulatedAudioOut::playingCount() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [&](const Entry& e) { return Sounding(e); }));
}

}  // namespace engine
