/*
 * Counts how often the level's animation controller sends an animator into the Wiggle state. The
 * fixture collects the body and head animators; a test registers them or leaves them out, starts
 * the clock and steps frames through Run. Successive Run calls continue the same clock at 60
 * frames a second, so the frame counts within a test add up.
 */
#include "game/treatment/BaseAnimationController.h"

#include <gtest/gtest.h>

#include "TreatmentTestSupport.h"
#include "engine/media/Animator.h"

namespace {

class BaseAnimationControllerTest : public treatment_test::TreatmentTest {
  protected:
    void SetUp() override {
        LoadFixture();
        InstallLevel(treatment_test::Animal::GIPPO);
        for (const char* path : {"LargeCharacter/Body", "LargeCharacter/Head"})
            parts.push_back(Find("Game")
                                ->transform()
                                ->Find(path)
                                ->gameObject()
                                ->GetComponent<engine::Animator>());
        // The level keeps LargeCharacter switched off until its opening has run; these tests skip
        // the opening, so they switch it on themselves.
        Find("Game")->transform()->Find("LargeCharacter")->gameObject()->SetActive(true);
    }
    // Frames run; "Wiggle" entries per animator.
    std::vector<int> Run(int frames) {
        std::vector<int> entries(parts.size(), 0);
        std::vector<std::string> last(parts.size());
        for (int f = 0; f < frames; ++f) {
            Frames(1);
            for (size_t i = 0; i < parts.size(); ++i) {
                const std::string& now = parts[i]->currentState();
                // Counts the change into Wiggle, not the frames spent there. The last states start
                // empty on each call, so a part already wiggling in the first frame is counted
                // once.
                if (now == "Wiggle" && last[i] != "Wiggle") ++entries[i];
                last[i] = now;
            }
        }
        return entries;
    }
    std::vector<engine::Animator*> parts;
};

TEST_F(BaseAnimationControllerTest, OnePartPlaysEveryThreeSecondsUntilStopped) {
    game::treatment::IAnimationController* anim = controller()->animController();
    anim->AddAnimators(parts);
    anim->StartPlayAnim();
    auto entries = Run(60 * 3 - 5);
    EXPECT_EQ(entries[0] + entries[1], 0);
    entries = Run(60 * 12 + 30);  // 3.0 s to 15.5 s: five plays
    EXPECT_EQ(entries[0] + entries[1], 5);
    anim->StopPlayAnim();
    entries = Run(60 * 10);
    EXPECT_EQ(entries[0] + entries[1], 0);
}

TEST_F(BaseAnimationControllerTest, BothPartsGetTheirTurnOverALongRun) {
    game::treatment::IAnimationController* anim = controller()->animController();
    anim->AddAnimators(parts);
    anim->StartPlayAnim();
    // 3600 frames are 60 s, so one play every 3 s gives 20. How they split between the parts is
    // left open, beyond at least one each.
    auto entries = Run(60 * 60);
    EXPECT_EQ(entries[0] + entries[1], 20);
    EXPECT_GT(entries[0], 0);
    EXPECT_GT(entries[1], 0);
}

TEST_F(BaseAnimationControllerTest, WithoutAnimatorsTheClockDoesNothing) {
    controller()->animController()->StartPlayAnim();
    auto entries = Run(60 * 7);
    EXPECT_EQ(entries[0] + entries[1], 0);
}

}  // namespace
