/*
 * Checks how the close-up patient's pupils turn toward a target object and settle when it is taken
 * away. Each case loads an animal's scene and level, then switches the large character on and
 * steps a frame before the eyes are read. The tests place a tool, hand it to the page with
 * SetPupilsTarget and step one frame, since the pupils move during the update and not in the call
 * itself.
 */
#include "game/treatment/PupilsController.h"

#include <gtest/gtest.h>

#include "TreatmentTestSupport.h"
#include "game/treatment/BaseAnimalController.h"
#include "game/treatment/EyeController.h"

namespace {

using engine::Vector3;
using treatment_test::Animal;
using treatment_test::Scene;

// The radius is how far a pupil may move from its centre, and rest is the local position both
// pupils take with no target.
struct EyeCase {
    Animal animal;
    Scene scene;
    float radius;
    float followDrop;  // y lowered while following
    Vector3 rest;
};

class PupilsControllerTest : public treatment_test::TreatmentTest,
                             public ::testing::WithParamInterface<EyeCase> {
  protected:
    void SetUp() override {
        LoadFixture(GetParam().scene);
        InstallLevel(GetParam().animal);
        // The close-up patient is on once the mouth has opened; its pupils start then.
        controller()->largeCharacter()->SetActive(true);
        Frames(1);
        eyes = controller()->animal()->eyeController();
        ASSERT_NE(eyes, nullptr);
        tool = world.CreateObject("Pincet");
    }
    Vector3 Left() const { return eyes->pupilLeft()->transform()->localPosition(); }
    Vector3 Right() const { return eyes->pupilRight()->transform()->localPosition(); }

    game::treatment::EyeController* eyes = nullptr;
    engine::GameObject* tool = nullptr;
};

TEST_P(PupilsControllerTest, ATargetOnTheEyeCentresItsPupil) {
    const EyeCase& c = GetParam();
    EXPECT_FLOAT_EQ(eyes->pupilLeft()->radius(), c.radius);
    const Vector3 leftEye = eyes->pupilLeft()->eyePosition();
    // Both scenes have the left eye here; the targets in the next test are placed 10 units from
    // this point.
    EXPECT_TRUE(leftEye == Vector3(-0.5f, 0.3f, 0));
    tool->transform()->SetPosition(leftEye);
    page()->SetPupilsTarget(tool);
    Frames(1);
    EXPECT_TRUE(Left() == Vector3(0, -c.followDrop, 0)) << Left().x << "," << Left().y;
    // The other eye looks across at it, at the pupil radius.
    EXPECT_TRUE(Right() == Vector3(-c.radius, -c.followDrop, 0)) << Right().x << "," << Right().y;
}

TEST_P(PupilsControllerTest, PupilsFollowEachFrameAndGoBackToTheCentreOnRelease) {
    const EyeCase& c = GetParam();
    tool->transform()->SetPosition({-0.5f, 10.3f, 0});  // straight above the left eye
    page()->SetPupilsTarget(tool);
    Frames(1);
    // A target 10 units away moves the pupil only by the radius, and the drop is then taken off.
    // For the gorilla that is 0.1 - 0.05 = 0.05, for the hippo 0.2 - 0 = 0.2.
    EXPECT_TRUE(Left() == Vector3(0, c.radius - c.followDrop, 0));
    tool->transform()->SetPosition({-10.5f, 0.3f, 0});  // far to its left
    Frames(1);
    EXPECT_TRUE(Left() == Vector3(-c.radius, -c.followDrop, 0));

    page()->SetPupilsTarget(nullptr);  // the tool was let go
    Frames(1);
    // Rest is not the same as looking straight ahead while following: the gorilla's pupils rest at
    // y -0.09, but a centred one that follows a target sits at -0.05.
    EXPECT_TRUE(Left() == c.rest) << Left().x << "," << Left().y;
    EXPECT_TRUE(Right() == c.rest);
    controller()->DeactivateListeners();
    EXPECT_EQ(eyes->pupilLeft()->Target(), nullptr);
}

TEST_P(PupilsControllerTest, TheClosedEyesAreSwitchedOff) {
    EXPECT_FALSE(Find("Game")
                     ->transform()
                     ->Find("LargeCharacter/Head/Eyes/Closed")
                     ->gameObject()
                     ->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Pages, PupilsControllerTest,
                         ::testing::Values(EyeCase{Animal::GIPPO, Scene::HIPPO_SCENE, 0.2f, 0.0f,
                                                   Vector3(0, 0, 0)},
                                           EyeCase{Animal::GORILLA, Scene::GORILLA_SCENE, 0.1f,
                                                   0.05f, Vector3(0, -0.09f, 0)}));

}  // namespace
