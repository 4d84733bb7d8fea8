#pragma once
// The shared vocabulary of the treatment levels, the tools and the managers. Every value is
// a 32-bit integer and the numbers are part of the content contract (music numbers, authored
// tooth kinds), so they never change.

#include <cstdint>
#include <optional>
#include <string_view>

namespace game::treatment {

struct Enumerators {
    // The kind of work a tool reports to the current gameplay manager.
    enum class TypeOfDisease : int32_t {
        RABBISH = 0,           // tweezers
        DIRT = 1,              // toothbrush
        CARIES_PART_1 = 2,     // probe
        CARIES_PART_2 = 3,     // drill
        CARIES_PART_3 = 4,     // filling tool
        CARIES_PART_4 = 5,     // laser
        WATER_TOOL = 6,        // water nozzle
        AIR_TOOL = 7,          // air nozzle
        PHLUS_SCAN = 8,        // x-ray screen
        SYRINGE = 9,           // syringe
        CUTTING = 10,          // scalpel
        TAMPON_ACTION = 11,    // cotton swabs
        SCAR = 12,             // spray
        TEETH_PULLING = 13,    // extraction clip
        IMPLANT_SETTING = 14,  // new tooth
        CRACK_CREAMING = 15,   // gel tube
        POLISHING = 16,        // polishing machine
        STONES = 17,           // stone cleaner
        WHITING = 18,          // ultraviolet lamp
        BRECKETS = 19,         // braces
    };

    // The phases of a treatment; a tool works only in its own phase.
    enum class GamePhases : int32_t {
        TOOTH_BRUSH = 0,
        PINCET = 1,
        ZOND = 2,
        BORMACHINE = 3,
        GEL = 4,
        LASER = 5,
        WATER = 6,
        AIR = 7,
        RENTGEN = 8,
        INJECTION = 9,
        SCALPEL = 10,
        COTTON = 11,
        SCAR_CURE = 12,
        DENT_CLIP = 13,
        SETTING_TOOTH = 14,
        COVERING_CREAM = 15,
        POLISHING = 16,
        CLEANING_STONES = 17,
        MAKE_TEETH_WHITE = 18,
        BRECKETS_SET = 19,
    };

    // Authored on tooth objects.
    enum class TypeOfTooth : int32_t { FRONT = 0, BACK = 1, FANG = 2 };

    // The four patients.
    enum class AnimalTypes : int32_t { CROCODILE = 0, LION = 1, GIPPO = 2, GORILLA = 3 };

    // The scenes. A value's name is the scene's name, and loading uses that name.
    enum class GameScene : int32_t {
        _0_MAIN_MENU = 0,
        LOADING = 1,
        _1_CHOOSE_LEVEL = 2,
        CROCODILE_SCENE = 3,
        LION_SCENE = 4,
        HIPPO_SCENE = 5,
        GORILLA_SCENE = 6,
    };
    static constexpr int32_t kGameSceneCount = 7;

    // The scene name of a value ("_1_CHOOSE_LEVEL"); empty for a number outside the enum.
    static std::string_view SceneName(GameScene scene);
    // The value whose name is exactly `name` (case-sensitive); none for any other name.
    static std::optional<GameScene> SceneByName(std::string_view name);
    // The value's name ("DIRT", "MAKE_TEETH_WHITE"); empty for a number outside the enum.
    static std::string_view DiseaseName(TypeOfDisease type);
    static std::string_view PhaseName(GamePhases phase);
};

}  // namespace game::treatment
