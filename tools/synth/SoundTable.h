#pragma once
// The index of every clip the sound player loads: the 46 numbered sound slots and the five
// music loops, each with its resource path (no extension) and how the game plays it. The
// synthesiser writes "<resources>/<path>.wav" for every entry that has a clip; the output
// test reads the same table, so both always agree on the paths.
//
// Uses:
//   OneShot - played once over the other sounds (clicks, chimes, voices, effects).
//   Period  - a tool's working sound, restarted from its start every `period` seconds while
//             the tool works; the clip lasts about one period and starts and ends silent.
//   Loop    - repeated without a gap by a looping channel; its end joins its start.
//   Empty   - the slot names a folder, not a clip: no file exists for it.

#include <array>
#include <string_view>

namespace synth {

inline constexpr int kSampleRate = 22050;

enum class ClipUse { OneShot, Period, Loop, Empty };

struct SoundSlot {
    int slot;
    std::string_view path;
    ClipUse use;
    float period;  // seconds, for Period slots; 0 otherwise
};

struct MusicTrack {
    std::string_view scene;
    std::string_view path;
};

inline constexpr int kSoundSlotCount = 46;

inline constexpr std::array<SoundSlot, kSoundSlotCount> kSoundSlots{{
    {0, "Audio/Sounds/0_Common/0_selectAnimal", ClipUse::OneShot, 0.0f},
    {1, "Audio/Sounds/0_Common/1_DoorOpen", ClipUse::OneShot, 0.0f},
    {2, "Audio/Sounds/0_Common/2_DoorClose", ClipUse::OneShot, 0.0f},
    {3, "Audio/Sounds/0_Common/3_ChairUp", ClipUse::OneShot, 0.0f},
    {4, "Audio/Sounds/0_Common/4_ChairDown", ClipUse::OneShot, 0.0f},
    {5, "Audio/Sounds/0_Common/5_TableShow", ClipUse::OneShot, 0.0f},
    {6, "Audio/Sounds/0_Common/6_TableHide", ClipUse::OneShot, 0.0f},
    {7, "Audio/Sounds/0_Common/7_Helper", ClipUse::OneShot, 0.0f},
    {8, "Audio/Sounds/0_Common/8_Particle", ClipUse::OneShot, 0.0f},
    {9, "Audio/Sounds/0_Common/9_InstrumentDown", ClipUse::OneShot, 0.0f},
    {10, "Audio/Sounds/0_Common/10_InstrumentUp", ClipUse::OneShot, 0.0f},
    {11, "Audio/Sounds/0_Common/11_ButBack", ClipUse::OneShot, 0.0f},
    {12, "Audio/Sounds/0_Common/12_ToothBrush", ClipUse::Period, 0.61f},
    {13, "Audio/Sounds/0_Common/13_EffectFinish", ClipUse::OneShot, 0.0f},
    {14, "Audio/Sounds/0_Common/", ClipUse::Empty, 0.0f},
    {15, "Audio/Sounds/1_Croco/0_MouthOpen", ClipUse::OneShot, 0.0f},
    // Also played once when the water and air tools arrive.
    {16, "Audio/Sounds/1_Croco/1_SlunoOtsosAdd", ClipUse::Period, 0.34f},
    {17, "Audio/Sounds/1_Croco/2_AirVsos", ClipUse::Loop, 0.0f},
    {18, "Audio/Sounds/1_Croco/3_Bormachine", ClipUse::Period, 3.61f},
    {19, "Audio/Sounds/1_Croco/4_Laser", ClipUse::Period, 1.0f},
    {20, "Audio/Sounds/1_Croco/5_Zond", ClipUse::OneShot, 0.0f},
    {21, "Audio/Sounds/1_Croco/6_Plomba", ClipUse::OneShot, 0.0f},
    {22, "Audio/Sounds/1_Croco/7_Kaif", ClipUse::OneShot, 0.0f},
    {23, "Audio/Sounds/2_Lion/0_MouthOpen", ClipUse::OneShot, 0.0f},
    {24, "Audio/Sounds/2_Lion/1_Spricz", ClipUse::OneShot, 0.0f},
    {25, "Audio/Sounds/2_Lion/2_Kysachki", ClipUse::OneShot, 0.0f},
    {26, "Audio/Sounds/2_Lion/3_Polishing", ClipUse::Period, 7.7f},
    {27, "Audio/Sounds/2_Lion/4_Kaif", ClipUse::OneShot, 0.0f},
    {28, "Audio/Sounds/2_Lion/5_MasShow", ClipUse::OneShot, 0.0f},
    {29, "Audio/Sounds/2_Lion/6_LotokShow", ClipUse::OneShot, 0.0f},
    {30, "Audio/Sounds/2_Lion/7_LotokHide", ClipUse::OneShot, 0.0f},
    {31, "Audio/Sounds/2_Lion/", ClipUse::Empty, 0.0f},
    {32, "Audio/Sounds/3_Hippo/0_MouthOpen", ClipUse::OneShot, 0.0f},
    {33, "Audio/Sounds/3_Hippo/1_Kaif", ClipUse::OneShot, 0.0f},
    {34, "Audio/Sounds/3_Hippo/2_ScanerBol", ClipUse::OneShot, 0.0f},
    {35, "Audio/Sounds/3_Hippo/3_RengenShow", ClipUse::OneShot, 0.0f},
    {36, "Audio/Sounds/3_Hippo/4_GnoyShow", ClipUse::OneShot, 0.0f},
    {37, "Audio/Sounds/3_Hippo/5_Sprey", ClipUse::Period, 0.5f},
    {38, "Audio/Sounds/3_Hippo/6_GnoyUsed", ClipUse::Period, 0.3f},
    {39, "Audio/Sounds/3_Hippo/7_AirEffect", ClipUse::Period, 1.0f},
    {40, "Audio/Sounds/4_Monkey/0_MouthOpen", ClipUse::OneShot, 0.0f},
    {41, "Audio/Sounds/4_Monkey/1_Kaif", ClipUse::OneShot, 0.0f},
    {42, "Audio/Sounds/4_Monkey/2_BraketOK", ClipUse::OneShot, 0.0f},
    {43, "Audio/Sounds/Monkey/", ClipUse::Empty, 0.0f},
    {44, "Audio/Sounds/Monkey/", ClipUse::Empty, 0.0f},
    // Beyond the table the game started with: a press on a tool that is not for now.
    {45, "Audio/Sounds/0_Common/45_NotYet", ClipUse::OneShot, 0.0f},
}};

// Every music loop repeats on the music channel until the scene changes.
inline constexpr std::array<MusicTrack, 5> kMusicTracks{{
    {"_1_CHOOSE_LEVEL", "Audio/Music/1_chooseLevel"},
    {"CROCODILE_SCENE", "Audio/Music/2_MusicCroco"},
    {"LION_SCENE", "Audio/Music/3_MusicLion"},
    {"HIPPO_SCENE", "Audio/Music/4_MusicHippo"},
    {"GORILLA_SCENE", "Audio/Music/5_MusicGorila"},
}};

// The slot numbers run 0..45 in order, so kSoundSlots[i].slot == i.
constexpr bool SlotsInOrder() {
    for (int i = 0; i < kSoundSlotCount; ++i)
        if (kSoundSlots[static_cast<size_t>(i)].slot != i) return false;
    return true;
}
static_assert(SlotsInOrder(), "sound slots must be listed in slot order");

}  // namespace synth
