/*
 * Pins the integer values of the treatment enumerators and the text names that go with them.
 * Values are sampled at the start, in the middle and at the end of the longer enumerations, while
 * the scenes are checked in full and in both directions. Looking up a scene by name needs an exact
 * match and otherwise gives an empty optional, and a value outside an enumeration gives an empty
 * name.
 */
#include "game/treatment/Enumerators.h"

#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using game::treatment::Enumerators;

TEST(EnumeratorsTest, ValuesKeepTheirNumbers) {
    using D = Enumerators::TypeOfDisease;
    using P = Enumerators::GamePhases;
    // The samples are spread out so that an insertion or removal which shifts later values shows
    // up in the next sample after it.
    EXPECT_EQ(static_cast<int>(D::RABBISH), 0);
    EXPECT_EQ(static_cast<int>(D::PHLUS_SCAN), 8);
    EXPECT_EQ(static_cast<int>(D::CRACK_CREAMING), 15);
    EXPECT_EQ(static_cast<int>(D::BRECKETS), 19);
    EXPECT_EQ(static_cast<int>(P::TOOTH_BRUSH), 0);
    EXPECT_EQ(static_cast<int>(P::RENTGEN), 8);
    EXPECT_EQ(static_cast<int>(P::COVERING_CREAM), 15);
    EXPECT_EQ(static_cast<int>(P::BRECKETS_SET), 19);
    EXPECT_EQ(static_cast<int>(Enumerators::TypeOfTooth::FANG), 2);
    EXPECT_EQ(static_cast<int>(Enumerators::AnimalTypes::GIPPO), 2);
    EXPECT_EQ(static_cast<int>(Enumerators::AnimalTypes::GORILLA), 3);
}

TEST(EnumeratorsTest, SceneValuesAndNamesMatchBothWays) {
    using S = Enumerators::GameScene;
    const std::vector<std::pair<S, std::string_view>> table = {
        {S::_0_MAIN_MENU, "_0_MAIN_MENU"},       {S::LOADING, "LOADING"},
        {S::_1_CHOOSE_LEVEL, "_1_CHOOSE_LEVEL"}, {S::CROCODILE_SCENE, "CROCODILE_SCENE"},
        {S::LION_SCENE, "LION_SCENE"},           {S::HIPPO_SCENE, "HIPPO_SCENE"},
        {S::GORILLA_SCENE, "GORILLA_SCENE"},
    };
    for (size_t i = 0; i < table.size(); ++i) {
        // The table is in value order, so the row index doubles as the expected number. A new
        // scene has to be added at the row that equals its value.
        EXPECT_EQ(static_cast<size_t>(table[i].first), i);
        EXPECT_EQ(Enumerators::SceneName(table[i].first), table[i].second);
        EXPECT_EQ(Enumerators::SceneByName(table[i].second), table[i].first);
    }
    // Near misses must fail too: wrong case, a trailing space and a missing number prefix.
    for (std::string_view other : {"", "hippo_scene", "HIPPO_SCENE ", "MAIN_MENU", "Untitled"})
        EXPECT_FALSE(Enumerators::SceneByName(other).has_value()) << other;
    // GORILLA_SCENE is 6, so 7 is the first value past the end, and -1 checks the other side.
    EXPECT_TRUE(Enumerators::SceneName(static_cast<S>(7)).empty());
    EXPECT_TRUE(Enumerators::SceneName(static_cast<S>(-1)).empty());
}

TEST(EnumeratorsTest, DiseaseAndPhaseNamesAreTheValueNames) {
    using D = Enumerators::TypeOfDisease;
    using P = Enumerators::GamePhases;
    const std::vector<std::pair<D, std::string_view>> diseases = {
        {D::RABBISH, "RABBISH"},
        {D::DIRT, "DIRT"},
        {D::CARIES_PART_4, "CARIES_PART_4"},
        {D::PHLUS_SCAN, "PHLUS_SCAN"},
        {D::TAMPON_ACTION, "TAMPON_ACTION"},
        {D::WHITING, "WHITING"},
        {D::BRECKETS, "BRECKETS"},
    };
    for (auto [value, name] : diseases) EXPECT_EQ(Enumerators::DiseaseName(value), name);
    const std::vector<std::pair<P, std::string_view>> phases = {
        {P::TOOTH_BRUSH, "TOOTH_BRUSH"},
        {P::RENTGEN, "RENTGEN"},
        {P::SCAR_CURE, "SCAR_CURE"},
        {P::CLEANING_STONES, "CLEANING_STONES"},
        {P::MAKE_TEETH_WHITE, "MAKE_TEETH_WHITE"},
        {P::BRECKETS_SET, "BRECKETS_SET"},
    };
    for (auto [value, name] : phases) EXPECT_EQ(Enumerators::PhaseName(value), name);
    // BRECKETS is 19, so 20 lies one past the last disease.
    EXPECT_TRUE(Enumerators::DiseaseName(static_cast<D>(20)).empty());
    EXPECT_TRUE(Enumerators::PhaseName(static_cast<P>(-1)).empty());
}

}  // namespace
