/*
 * Gives game code one shared spelling for each scene object, tool and trigger name. The constants
 * need no instance or set-up, and each is a view of a string literal that lives as long as the
 * program, so it can be kept or passed on freely. A constant's name and its text often differ, so
 * go by the text when matching a scene.
 */
#pragma once
// Names of the scene objects, tools and animator triggers that game code looks up or
// compares. Names are compared by exact, case-sensitive equality, and the authored scenes
// must carry exactly these names. The crocodile's toothbrush is plain "Toothbrush"; the other
// animals' brushes carry the animal as a suffix.

#include <string_view>

namespace game::treatment {

struct NamesHolder {
    static constexpr std::string_view ZOND = "Zond";
    // Three texts contain "AirTool": this one, AIR_TOOL ("AirTool") and AIR_AND_WATER_TOOL_HOLDER
    // ("WaterAndAirTool"). They are not interchangeable in an exact comparison.
    static constexpr std::string_view AIR = "AirToolDragger";
    static constexpr std::string_view BRECKET = "Breckets";
    // The text says gel although the constant says cream; CREAM_OBJ is "Cream" and GEL is "Gel".
    static constexpr std::string_view CREAM = "GelBottle";
    static constexpr std::string_view FORCEPS = "DentClip";
    static constexpr std::string_view KNIFE = "Knife";
    static constexpr std::string_view LASER = "LaserTool";
    static constexpr std::string_view PINCET = "Pincet";
    static constexpr std::string_view PLOMBA = "PlombaTool";
    static constexpr std::string_view POLISHING = "PolishingMachine";
    static constexpr std::string_view SPRAY = "Spray";
    // The plural constant holds "StoneTool", while the singular STONE below holds plain "Stone".
    static constexpr std::string_view STONES = "StoneTool";
    static constexpr std::string_view STONE = "Stone";
    static constexpr std::string_view SYRINGE = "Syringe";
    static constexpr std::string_view TAMPON = "Tampon";
    // This text is also the beginning of the next three, so a prefix test would accept all four
    // brushes. Code that must recognise a brush of any animal has to compare with each constant.
    static constexpr std::string_view TOOTHBRUSH = "Toothbrush";
    static constexpr std::string_view TOOTHBRUSH_LION = "Toothbrush_Lion";
    static constexpr std::string_view TOOTHBRUSH_GIPPO = "Toothbrush_Gippo";
    static constexpr std::string_view TOOTHBRUSH_GORILLA = "Toothbrush_Gorilla";
    // The "t" of "tool" is lower case here, unlike in "LaserTool", and equality depends on it.
    static constexpr std::string_view ULTRAVIOLET = "Ultraviolettool";
    // X_RAY and XRAY differ by one underscore but hold different texts, "XrayScreen" and "Xray".
    static constexpr std::string_view X_RAY = "XrayScreen";
    static constexpr std::string_view XRAY = "Xray";
    static constexpr std::string_view XRAY_CHAR = "XrayCharacter";
    // One letter pair separates "NewTooth" from NEW_TEETH, "NewTeeth".
    static constexpr std::string_view TOOTH = "NewTooth";
    static constexpr std::string_view BORMACHINE = "Bormachine";
    static constexpr std::string_view CARIES_1 = "CariesPart1";
    static constexpr std::string_view CARIES_2 = "CariesPart2";
    static constexpr std::string_view CARIES_3 = "CariesPart3";
    static constexpr std::string_view CARIES_4 = "CariesPart4";
    static constexpr std::string_view DIRT = "Dirt";
    static constexpr std::string_view BIN = "Bin";
    static constexpr std::string_view RABBISH = "Rabbish";
    static constexpr std::string_view PLOMBA_BOTTLE = "PlombaBottle";
    static constexpr std::string_view BAD_TEETH = "BadTeeth";
    // Easily confused with INJECTION_TARGET ("InjectionTarget"), INJECT_LOIN_TARGET ("Target") and
    // TARGETS ("Targets"); each matches only its own text.
    static constexpr std::string_view INJECT_TARGET = "InjectTarget";
    static constexpr std::string_view INJECT_LOIN_TARGET = "Target";
    static constexpr std::string_view FIRST_TABLE = "Table_First";
    static constexpr std::string_view SECOND_TABLE = "Table_Second";
    static constexpr std::string_view THIRD_TABLE = "Table_Third";
    static constexpr std::string_view FOURTH_TABLE = "Table_Fourth";
    static constexpr std::string_view AIR_AND_WATER_TOOL_HOLDER = "WaterAndAirTool";
    static constexpr std::string_view AIR_TOOL = "AirTool";
    static constexpr std::string_view DETAIL_TOOTH = "DetailTooth";
    static constexpr std::string_view TOOTH_BACKGROUND = "ToothBackground";
    static constexpr std::string_view CUT_LINE = "CutLine";
    static constexpr std::string_view CUT_BOX = "CutBox";
    static constexpr std::string_view PUS = "Pus";
    static constexpr std::string_view ABSCESS = "Abscess";
    static constexpr std::string_view FLUX = "Flux";
    static constexpr std::string_view INJECTION_TARGET = "InjectionTarget";
    static constexpr std::string_view TARGETS = "Targets";
    static constexpr std::string_view DOTTED = "Dotted";
    static constexpr std::string_view DOTS = "Dots";
    // Holds "CrackPack", whereas CRACK is the shorter "Crack".
    static constexpr std::string_view CRACKED = "CrackPack";
    static constexpr std::string_view DIRT_FOR_WHITE = "DirtForWhite";
    static constexpr std::string_view AIR_POINT = "AirPoint";
    static constexpr std::string_view BRACKET_HOLDER = "BracketHolder";
    static constexpr std::string_view GEL = "Gel";
    static constexpr std::string_view CRACK = "Crack";
    static constexpr std::string_view NEW_TEETH = "NewTeeth";
    static constexpr std::string_view WIRE = "Wire";
    static constexpr std::string_view ACTIVATION_POINT = "ActivationPoint";
    static constexpr std::string_view BUBBLE_POINT = "BubblePoint";
    static constexpr std::string_view SET_OBJ = "SetObj";
    static constexpr std::string_view COLLISION_OBJECT = "CollisionObject";
    static constexpr std::string_view BOR_EFFECT = "BorEffect";
    static constexpr std::string_view LASER_BEEN = "LaserBeen";
    static constexpr std::string_view CREAM_OBJ = "Cream";
    // An animator trigger rather than a scene object: its text is the trigger that the random body
    // animations play, so the authored animators have to use it too.
    static constexpr std::string_view PLAY_ANIM = "PlayAnim";
    static constexpr std::string_view STOP_ANIM = "StopAnim";
    static constexpr std::string_view HOLDER_POINT = "HolderPoint";
};

}  // namespace game::treatment
