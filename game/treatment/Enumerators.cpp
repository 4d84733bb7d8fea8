/*
 * Translates enum values to their names by using the number as an index into constant tables, and
 * turns a scene name back into its value by searching the same table. The returned views point at
 * string literals, so they stay valid for the whole run.
 */
#include "game/treatment/Enumerators.h"

#include <array>

namespace game::treatment {

namespace {
// Position is the value: "CROCODILE_SCENE" sits at index 3 because its enum value is 3. Reordering
// entries would change both directions of the scene lookup.
constexpr std::array<std::string_view, Enumerators::kGameSceneCount> kSceneNames = {
    "_0_MAIN_MENU", "LOADING",     "_1_CHOOSE_LEVEL", "CROCODILE_SCENE",
    "LION_SCENE",   "HIPPO_SCENE", "GORILLA_SCENE",
};

// Too many entries fail to compile, but a dropped one compiles, shifts the later names and leaves
// an empty view at the end.
constexpr std::array<std::string_view, 20> kDiseaseNames = {
    "RABBISH",        "DIRT",          "CARIES_PART_1", "CARIES_PART_2", "CARIES_PART_3",
    "CARIES_PART_4",  "WATER_TOOL",    "AIR_TOOL",      "PHLUS_SCAN",    "SYRINGE",
    "CUTTING",        "TAMPON_ACTION", "SCAR",          "TEETH_PULLING", "IMPLANT_SETTING",
    "CRACK_CREAMING", "POLISHING",     "STONES",        "WHITING",       "BRECKETS",
};

constexpr std::array<std::string_view, 20> kPhaseNames = {
    "TOOTH_BRUSH",
    "PINCET",
    "ZOND",
    "BORMACHINE",
    "GEL",
    "LASER",
    "WATER",
    "AIR",
    "RENTGEN",
    "INJECTION",
    "SCALPEL",
    "COTTON",
    "SCAR_CURE",
    "DENT_CLIP",
    "SETTING_TOOTH",
    "COVERING_CREAM",
    "POLISHING",
    "CLEANING_STONES",
    "MAKE_TEETH_WHITE",
    "BRECKETS_SET",
};

template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int32_t i) {
    // Negatives are rejected before the cast, which would turn them into huge indexes. Here 1
    // gives "DIRT" for a disease, and 20 gives an empty view.
    if (i < 0 || static_cast<size_t>(i) >= N) return {};
    return names[static_cast<size_t>(i)];
}
}  // namespace

std::string_view Enumerators::SceneName(GameScene scene) {
    auto i = static_cast<int32_t>(scene);
    if (i < 0 || i >= kGameSceneCount) return {};
    return kSceneNames[static_cast<size_t>(i)];
}

std::optional<Enumerators::GameScene> Enumerators::SceneByName(std::string_view name) {
    for (size_t i = 0; i < kSceneNames.size(); ++i)
        if (kSceneNames[i] == name) return static_cast<GameScene>(i);
    return std::nullopt;
}

std::string_view Enumerators::DiseaseName(TypeOfDisease type) {
    return NameAt(kDiseaseNames, static_cast<int32_t>(type));
}

std::string_view Enumerators::PhaseName(GamePhases phase) {
    return NameAt(kPhaseNames, static_cast<int32_t>(phase));
}

}  // namespace game::treatment
