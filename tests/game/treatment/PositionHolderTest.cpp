/*
 * Checks the static store that gives treatment tools and props their positions by name.
 * GetPositionByName returns what a tool's setter last captured, while GetGameObjectPositions
 * returns a prop's start or game position depending on its flag. The captured slots are shared by
 * the whole process, so the fixture resets them around each test. The two lookups meet in one
 * slot: the position captured for the x-ray screen tool is also the start reported for Xray.
 */
#include "game/treatment/PositionHolder.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestWorld.h"

namespace {

using engine::Vector3;
using game::treatment::PositionHolder;

// One captured slot: the names that read it, the setter that writes it and the value it holds
// after a reset. The setters are static, so a plain function pointer can call them without an
// object.
struct ToolRow {
    std::vector<std::string> names;
    void (*capture)(Vector3);
    Vector3 initial;
};

const std::vector<ToolRow>& ToolRows() {
    using P = PositionHolder;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. An empty initial value is the origin; only the XrayScreen slot begins elsewhere, at
    // (1, 9, 0).
    static const std::vector<ToolRow> rows = {
        {{"Toothbrush", "Toothbrush_Gippo", "Toothbrush_Lion", "Toothbrush_Gorilla"},
         &P::SetBrushposition,
         {}},
        {{"Zond"}, &P::SetZondPosition, {}},
        {{"Pincet"}, &P::SetPincetPosition, {}},
        {{"Bormachine"}, &P::SetBormachinePosition, {}},
        {{"LaserTool"}, &P::SetLaserStartPosition, {}},
        {{"PlombaTool"}, &P::SetPlombaToolStartPosition, {}},
        {{"WaterToolDragger"}, &P::SetWaterToolStartPosition, {}},
        {{"AirToolDragger"}, &P::SetAirToolStartPosition, {}},
        {{"Knife"}, &P::SetKnifeToolStartPosition, {}},
        {{"Spray"}, &P::SetSprayToolStartPosition, {}},
        {{"Syringe"}, &P::SetSyringeToolStartPosition, {}},
        {{"TamponBasket"}, &P::SetTamponToolStartPosition, {}},
        {{"DentClip"}, &P::SetDentClipToolStartPosition, {}},
        {{"GelBottle"}, &P::SetCreamTubeToolStartPosition, {}},
        {{"PolishingMachine"}, &P::SetPolishingMachineToolStartPosition, {}},
        {{"StoneTool"}, &P::SetStoneToolStartPosition, {}},
        {{"Ultraviolettool"}, &P::SetUltravioletToolStartPosition, {}},
        {{"XrayScreen"}, &P::SetXRayScreenToolStartPosition, {1, 9, 0}},
    };
    return rows;
}

class PositionHolderTest : public ::testing::Test {
  protected:
    // Resetting on both sides drops whatever ran earlier in the process and keeps this test's
    // captures from reaching a later one.
    PositionHolderTest() { PositionHolder::Reset(); }
    ~PositionHolderTest() override { PositionHolder::Reset(); }
};

TEST_F(PositionHolderTest, EveryToolRowReadsItsOwnCapturedSlot) {
    const auto& rows = ToolRows();
    // With nothing captured yet, each name must read its slot's initial value.
    for (const auto& row : rows)
        for (const auto& name : row.names)
            EXPECT_EQ(PositionHolder::GetPositionByName(name), row.initial) << name;
    // Capture a distinct position for every row, then read every row back.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].capture(Vector3{float(i) + 0.5f, -float(i), float(i) * 0.1f});
    // Reading starts only after every setter has run, so if two rows wrote the same slot, the
    // earlier row would read the later row's value. Row 2, for example, writes and expects (2.5,
    // -2, 0.2).
    for (size_t i = 0; i < rows.size(); ++i)
        for (const auto& name : rows[i].names)
            EXPECT_EQ(PositionHolder::GetPositionByName(name),
                      (Vector3{float(i) + 0.5f, -float(i), float(i) * 0.1f}))
                << name;
}

TEST_F(PositionHolderTest, AllToothbrushesShareOneSlot) {
    EXPECT_EQ(PositionHolder::GetPositionByName("Toothbrush_Lion"), Vector3::zero());
    // One setter serves all four brush names, so a capture made for one animal is read back under
    // another's name.
    PositionHolder::SetBrushposition({2, -3, 0});  // the hippo's brush starts
    EXPECT_EQ(PositionHolder::GetPositionByName("Toothbrush_Lion"), (Vector3{2, -3, 0}));
    EXPECT_EQ(PositionHolder::GetPositionByName("Toothbrush"), (Vector3{2, -3, 0}));
}

// The start is expected when the lookup's flag is true, the game position when it is false.
struct PropRow {
    const char* name;
    Vector3 start;
    Vector3 game;
};

// The inherited reset matters for the Xray row: its start is (1, 9, 0) only while no screen
// position has been captured.
class PropPositions : public PositionHolderTest, public ::testing::WithParamInterface<PropRow> {};

TEST_P(PropPositions, GiveTheStartAndGamePositions) {
    const auto& r = GetParam();
    EXPECT_EQ(PositionHolder::GetGameObjectPositions(r.name, true), r.start) << r.name;
    EXPECT_EQ(PositionHolder::GetGameObjectPositions(r.name, false), r.game) << r.name;
}

// Tests are named by row index because one prop name is empty, and GoogleTest rejects an empty
// test name. XrayScreen has a start of (0, 6, -0.2) here, which differs from the (1, 9, 0) its
// tool slot begins with.
INSTANTIATE_TEST_SUITE_P(
    Rows, PropPositions,
    ::testing::Values(PropRow{"Table_First", {0, -12, 0}, {-0.1f, -3.8f, 0}},
                      PropRow{"Table_Second", {0, -12, 0}, {-0.1f, -3.8f, 0}},
                      PropRow{"Table_Third", {0, -12, 0}, {-0.1f, -3.8f, 0}},
                      PropRow{"Table_Fourth", {0, -12, 0}, {-0.1f, -3.8f, 0}},
                      PropRow{"Bin", {-9, -1.5f, 0}, {-3, -1.5f, 0}},
                      PropRow{"Xray", {1, 9, 0}, {1, 2, 0}},
                      PropRow{"XrayScreen", {0, 6, -0.2f}, {-0.15f, 2.6f, -0.2f}},
                      PropRow{"WaterAndAirTool", {10, 0, 0}, {-2.15f, 1.5f, 0}},
                      // Exact, case-sensitive names; anything else is the origin.
                      PropRow{"table_first", {}, {}}, PropRow{"Table_Fifth", {}, {}},
                      PropRow{"", {}, {}}, PropRow{"Toothbrush", {}, {}}),
    [](const auto& info) { return "Row" + std::to_string(info.index); });

TEST_F(PositionHolderTest, NamesOutsideTheToolTableGiveTheOrigin) {
    // Filling a slot first means a lookup that wrongly fell through to the brush would return (1,
    // 1, 1) instead of passing by chance. Table_First and Xray are known props, yet this lookup
    // does not find them.
    PositionHolder::SetBrushposition({1, 1, 1});
    for (const char* name : {"toothbrush", "Toothbrush_Croc", "Table_First", "Xray", "Tampon", ""})
        EXPECT_EQ(PositionHolder::GetPositionByName(name), Vector3::zero()) << name;
}

TEST_F(PositionHolderTest, TheXrayMachineRestsWhereTheScreenWasCapturedOnceItStarts) {
    testing_support::TestWorld world;
    ASSERT_TRUE(world.LoadSceneFromJson("HIPPO_SCENE", R"({ "objects": [
        { "name": "Game", "children": [
            { "name": "XrayScreen", "position": [3, 7.5, -0.4],
              "children": [ { "name": "ScreenArea" } ] },
            { "name": "Xray", "position": [1, 9, 0] } ] } ] })"));
    EXPECT_EQ(PositionHolder::GetGameObjectPositions("Xray", true), (Vector3{1, 9, 0}));

    // The x-ray screen tool starts: it captures its tool object's local position.
    engine::GameObject* area = world.Find("Game/XrayScreen/ScreenArea");
    ASSERT_NE(area, nullptr);
    // The parent of ScreenArea is XrayScreen, so the value captured is its local position in the
    // scene, (3, 7.5, -0.4).
    PositionHolder::SetXRayScreenToolStartPosition(area->transform()->parent()->localPosition());

    EXPECT_EQ(PositionHolder::GetGameObjectPositions("Xray", true), (Vector3{3, 7.5f, -0.4f}));
    EXPECT_EQ(PositionHolder::GetPositionByName("XrayScreen"), (Vector3{3, 7.5f, -0.4f}));
    // The screen's own rest position and the machine's game position do not move.
    EXPECT_EQ(PositionHolder::GetGameObjectPositions("XrayScreen", true), (Vector3{0, 6, -0.2f}));
    EXPECT_EQ(PositionHolder::GetGameObjectPositions("Xray", false), (Vector3{1, 2, 0}));
}

TEST_F(PositionHolderTest, TheXrayMachineWaitsBesideTheScreen) {
    EXPECT_EQ(PositionHolder::GetXrayWaitPosition(), (Vector3{4, 5.5f, -0.6f}));
}

TEST_F(PositionHolderTest, CapturedPositionsLastUntilTheRunIsReset) {
    PositionHolder::SetZondPosition({5, 5, 0});
    PositionHolder::SetXRayScreenToolStartPosition({2, 2, 2});
    EXPECT_EQ(PositionHolder::GetPositionByName("Zond"), (Vector3{5, 5, 0}));
    // A reset restores initial values, which are not all zero: Zond returns to the origin, but the
    // x-ray slot returns to (1, 9, 0).
    PositionHolder::Reset();
    EXPECT_EQ(PositionHolder::GetPositionByName("Zond"), Vector3::zero());
    EXPECT_EQ(PositionHolder::GetGameObjectPositions("Xray", true), (Vector3{1, 9, 0}));
}

}  // namespace
