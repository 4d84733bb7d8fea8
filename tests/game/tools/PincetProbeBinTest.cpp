// Tweezers carrying rubbish to the bin, the probe poking caries spots, and the bin's places.

#include <gtest/gtest.h>

#include "ToolTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "game/tools/BinComponent.h"
#include "game/tools/PincetComponent.h"
#include "game/tools/ZondComponent.h"

namespace tools_test {
namespace {

using engine::GameObject;
using engine::Vector2;
using game::tools::PincetComponent;

// Checks the tweezers, the bin and the probe in one loaded scene by putting tools on their
// targets, running frames and reading what the gameplay, page and sound recorders noted. The
// tweezers work only in the hand, so their test presses once and steers with Hold; the probe is
// simply placed. Both tests of the probe rely on a touch counting once, however long it lasts. A
// tool gets its IsUsable flag and its phase before it is expected to work.
class PincetProbeBinTest : public ToolTest {
  protected:
    void SetUp() override { Load("PincetAndProbe"); }
    // Moves the finger without pressing, so a Press on the tool must come first; the frames give
    // the contact time to act.
    void Hold(Vector2 p, int frames) {
        Move(p);
        Frames(frames);
    }
    std::vector<GameObject*> Pieces() const { return world.FindAll("Rabbish"); }
    std::vector<GameObject*> Spots() const { return world.FindAll("CariesPart1"); }
};

TEST_F(PincetProbeBinTest, TweezersCarryThreePiecesOneAtATimeIntoTheBin) {
    auto* pincet = Get<PincetComponent>("Table/Pincet");
    pincet->IsUsable = true;
    SetPhase(Phase::PINCET);
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 3u);

    // Lying on a piece without being held: nothing.
    PlaceAt(Find("Table/Pincet"), {-3, 0.5f});
    Frames(5);
    EXPECT_EQ(pincet->heldPiece(), nullptr);
    // Back to the spot where the press below lands, and off the piece before the tool is picked
    // up.
    PlaceAt(Find("Table/Pincet"), {0, -3});
    Frames(2);

    Press({0, -3});
    Frames(1);
    // Heights of the three pieces in the column x = -3, in the order they are fetched.
    const float ys[] = {0.5f, 2, 3.5f};
    for (int i = 0; i < 3; ++i) {
        Hold({-3, ys[i]}, 20);
        ASSERT_NE(pincet->heldPiece(), nullptr) << i;
        EXPECT_TRUE(Find("Table/Pincet/Closed")->activeSelf());
        EXPECT_FALSE(Find("Table/Pincet/Open")->activeSelf());
        GameObject* held = pincet->heldPiece();
        EXPECT_EQ(held->GetComponent<engine::SpriteRenderer>()->sortingOrder(), -7);
        // A second piece touched while holding one is not taken.
        if (i == 0) {
            // This is the height of the second piece, ys[1], which must stay free for the next
            // round.
            Hold({-3, 2}, 20);
            EXPECT_EQ(pincet->heldPiece(), held);
        }
        // Dropping works in any phase.
        if (i == 2) SetPhase(Phase::ZOND);
        Hold({3, 2}, 20);
        EXPECT_EQ(pincet->heldPiece(), nullptr) << i;
        EXPECT_EQ(gameplay->Count(Disease::RABBISH), i + 1);
        EXPECT_EQ(held->transform()->parent()->gameObject()->name(), "Place" + std::to_string(i));
        // The places give -15, -14 and -13, so each later piece sorts above the one before and all
        // stay below the -7 of a carried piece.
        EXPECT_EQ(held->GetComponent<engine::SpriteRenderer>()->sortingOrder(), i - 15);
    }
    Release({3, 2});
    // Lets the last piece settle before the bin record and the final scales are read.
    Frames(60);
    EXPECT_EQ(gameplay->Count(Disease::RABBISH), 3);
    ASSERT_FALSE(page->bin.empty());
    EXPECT_FALSE(page->bin.back());  // the bin leaves once the last piece has arrived
    EXPECT_EQ(std::count(page->bin.begin(), page->bin.end(), true), 3);
    for (GameObject* piece : pieces)
        EXPECT_FLOAT_EQ(piece->transform()->localScale().x, 0.8f) << piece->path();
    // Three pieces fill the bin, so no place is free until the data is cleared; then the search
    // starts again from layer 0.
    EXPECT_EQ(Get<game::tools::BinComponent>("Bin")->GetFreePoint(), nullptr);
    Get<game::tools::BinComponent>("Bin")->ClearBinHolderPositionData();
    ASSERT_NE(Get<game::tools::BinComponent>("Bin")->GetFreePoint(), nullptr);
    EXPECT_EQ(Get<game::tools::BinComponent>("Bin")->GetFreePoint()->LayerNumber, 0);
}

TEST_F(PincetProbeBinTest, ProbeNeedsThreeSeparateTouchesPerSpot) {
    Get<game::tools::ZondComponent>("Table/Zond/ZondPointer")->IsUsable = true;
    SetPhase(Phase::ZOND);
    GameObject* zond = Find("Table/Zond");
    GameObject* effect = Find("Table/Zond/ZondEffect");
    const auto spots = Spots();
    ASSERT_EQ(spots.size(), 3u);
    const float expected[] = {0.85f, 0.6f};
    for (GameObject* spot : spots) {
        // The tool goes 0.7 below the spot so that its pointer touches it: a spot at y = 2 needs
        // the tool at 1.3.
        const Vector2 at{spot->transform()->position().x, spot->transform()->position().y - 0.7f};
        for (int touch = 0; touch < 3; ++touch) {
            PlaceAt(zond, at);
            Frames(touch == 0 ? 30 : 2);  // resting on the spot does nothing more
            // The third touch has no alpha to compare, as it switches the spot off.
            if (touch < 2) {
                EXPECT_FLOAT_EQ(spot->GetComponent<engine::SpriteRenderer>()->alpha(),
                                expected[touch]);
                EXPECT_TRUE(effect->activeSelf());
            }
            // The probe must leave, with frames run for it to be noticed, or the next placement
            // would not be a new touch.
            PlaceAt(zond, {-6, -3});
            Frames(2);
            EXPECT_FALSE(effect->activeSelf());  // off at once when the probe leaves
        }
        EXPECT_FALSE(spot->activeSelf()) << spot->path();
    }
    // Three spots times three touches make nine reports and nine sounds, but only three page
    // effects, one per spot.
    EXPECT_EQ(gameplay->Count(Disease::CARIES_PART_1), 9);
    EXPECT_EQ(sounds.Count(20), 9);
    EXPECT_EQ(page->effects.size(), 3u);
}

TEST_F(PincetProbeBinTest, ProbeEffectGoesOffOneSecondAfterTheLastTouch) {
    Get<game::tools::ZondComponent>("Table/Zond/ZondPointer")->IsUsable = true;
    SetPhase(Phase::ZOND);
    GameObject* effect = Find("Table/Zond/ZondEffect");
    PlaceAt(Find("Table/Zond"), {-6, 1.3f});
    ASSERT_GT(RunUntil([&] { return effect->activeSelf(); }, 5), 0);
    // At 50 frames a second this is 0.96 s, just short of the limit; three more frames make 1.02 s
    // and pass it.
    Frames(48);
    EXPECT_TRUE(effect->activeSelf());
    Frames(3);
    EXPECT_FALSE(effect->activeSelf());  // still resting on the spot
    // More than 50 frames of resting still make one touch.
    EXPECT_EQ(gameplay->Count(Disease::CARIES_PART_1), 1);
}

}  // namespace
}  // namespace tools_test
