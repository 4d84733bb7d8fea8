/*
 * Pins the text of the name constants that stand for objects in the authored scenes. One table
 * pairs each listed constant with its expected text, and a single pass compares them and collects
 * the constants in a set. The size of that set then shows whether two of them share a text.
 */
#include "game/treatment/NamesHolder.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using game::treatment::NamesHolder;

// The scene objects' names, as the authored scenes carry them.
TEST(NamesHolderTest, EveryConstantHoldsItsSceneObjectsName) {
    // The texts are written out because they can't be derived from the constants: CREAM is
    // "GelBottle" while CREAM_OBJ is "Cream", and X_RAY is "XrayScreen" while XRAY is "Xray". Case
    // counts as well, as in "Ultraviolettool". A text changed here has to change in the scenes
    // too.
    const std::vector<std::pair<std::string_view, std::string_view>> table = {
        {NamesHolder::ZOND, "Zond"},
        {NamesHolder::AIR, "AirToolDragger"},
        {NamesHolder::BRECKET, "Breckets"},
        {NamesHolder::CREAM, "GelBottle"},
        {NamesHolder::FORCEPS, "DentClip"},
        {NamesHolder::KNIFE, "Knife"},
        {NamesHolder::LASER, "LaserTool"},
        {NamesHolder::PINCET, "Pincet"},
        {NamesHolder::PLOMBA, "PlombaTool"},
        {NamesHolder::POLISHING, "PolishingMachine"},
        {NamesHolder::SPRAY, "Spray"},
        {NamesHolder::STONES, "StoneTool"},
        {NamesHolder::STONE, "Stone"},
        {NamesHolder::SYRINGE, "Syringe"},
        {NamesHolder::TAMPON, "Tampon"},
        {NamesHolder::TOOTHBRUSH, "Toothbrush"},
        {NamesHolder::TOOTHBRUSH_LION, "Toothbrush_Lion"},
        {NamesHolder::TOOTHBRUSH_GIPPO, "Toothbrush_Gippo"},
        {NamesHolder::TOOTHBRUSH_GORILLA, "Toothbrush_Gorilla"},
        {NamesHolder::ULTRAVIOLET, "Ultraviolettool"},
        {NamesHolder::X_RAY, "XrayScreen"},
        {NamesHolder::XRAY, "Xray"},
        {NamesHolder::XRAY_CHAR, "XrayCharacter"},
        {NamesHolder::TOOTH, "NewTooth"},
        {NamesHolder::BORMACHINE, "Bormachine"},
        {NamesHolder::CARIES_1, "CariesPart1"},
        {NamesHolder::CARIES_2, "CariesPart2"},
        {NamesHolder::CARIES_3, "CariesPart3"},
        {NamesHolder::CARIES_4, "CariesPart4"},
        {NamesHolder::DIRT, "Dirt"},
        {NamesHolder::BIN, "Bin"},
        {NamesHolder::RABBISH, "Rabbish"},
        {NamesHolder::PLOMBA_BOTTLE, "PlombaBottle"},
        {NamesHolder::BAD_TEETH, "BadTeeth"},
        {NamesHolder::INJECT_TARGET, "InjectTarget"},
        {NamesHolder::INJECT_LOIN_TARGET, "Target"},
        {NamesHolder::FIRST_TABLE, "Table_First"},
        {NamesHolder::SECOND_TABLE, "Table_Second"},
        {NamesHolder::THIRD_TABLE, "Table_Third"},
        {NamesHolder::FOURTH_TABLE, "Table_Fourth"},
        {NamesHolder::AIR_AND_WATER_TOOL_HOLDER, "WaterAndAirTool"},
        {NamesHolder::AIR_TOOL, "AirTool"},
        {NamesHolder::DETAIL_TOOTH, "DetailTooth"},
        {NamesHolder::TOOTH_BACKGROUND, "ToothBackground"},
        {NamesHolder::CUT_LINE, "CutLine"},
        {NamesHolder::CUT_BOX, "CutBox"},
        {NamesHolder::PUS, "Pus"},
        {NamesHolder::ABSCESS, "Abscess"},
        {NamesHolder::FLUX, "Flux"},
        {NamesHolder::INJECTION_TARGET, "InjectionTarget"},
        {NamesHolder::TARGETS, "Targets"},
        {NamesHolder::DOTTED, "Dotted"},
        {NamesHolder::DOTS, "Dots"},
        {NamesHolder::CRACKED, "CrackPack"},
        {NamesHolder::DIRT_FOR_WHITE, "DirtForWhite"},
        {NamesHolder::AIR_POINT, "AirPoint"},
        {NamesHolder::BRACKET_HOLDER, "BracketHolder"},
        {NamesHolder::GEL, "Gel"},
        {NamesHolder::CRACK, "Crack"},
        {NamesHolder::NEW_TEETH, "NewTeeth"},
        {NamesHolder::WIRE, "Wire"},
        {NamesHolder::ACTIVATION_POINT, "ActivationPoint"},
        {NamesHolder::BUBBLE_POINT, "BubblePoint"},
        {NamesHolder::SET_OBJ, "SetObj"},
        {NamesHolder::COLLISION_OBJECT, "CollisionObject"},
        {NamesHolder::BOR_EFFECT, "BorEffect"},
        {NamesHolder::LASER_BEEN, "LaserBeen"},
        {NamesHolder::CREAM_OBJ, "Cream"},
        {NamesHolder::PLAY_ANIM, "PlayAnim"},
        {NamesHolder::STOP_ANIM, "StopAnim"},
        {NamesHolder::HOLDER_POINT, "HolderPoint"},
    };
    // Guards against a row being dropped by accident. A new constant needs its own row, and this
    // number has to go up with it.
    ASSERT_EQ(table.size(), 71u);
    std::set<std::string_view> distinct;
    for (const auto& [constant, value] : table) {
        // A failed EXPECT does not end the loop, so one run reports each constant that differs.
        EXPECT_EQ(constant, value);
        // The constant itself goes into the set, not the expected text, so the check below is
        // about the real values. The set compares characters and not addresses, so two constants
        // with equal text take up one entry.
        distinct.insert(constant);
    }
    // If two constants shared a text, the set would hold 70 entries against 71 rows.
    EXPECT_EQ(distinct.size(), table.size());  // no two constants name the same object
}

}  // namespace
