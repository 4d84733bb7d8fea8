// Ray casts and point queries as the tools aim them: nearest hit, a start inside a collider
// at distance 0, a zero direction as a point test, triggers included, poses seen at once.

#include <gtest/gtest.h>

#include <cmath>

#include "TestWorld.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

using engine::Collider2D;
using engine::Physics2D;
using engine::Vector2;

namespace {

struct RaycastFixture : ::testing::Test {
    testing_support::TestWorld world{0.02};
    Collider2D* near = nullptr;
    Collider2D* far = nullptr;
    void SetUp() override {
        near = Add("Dirt", {3, 0}, true);   // x 2.5 .. 3.5
        far = Add("Tooth", {6, 0}, false);  // x 5.5 .. 6.5
    }
    Collider2D* Add(const char* name, Vector2 at, bool trigger) {
        auto* go = world.CreateObject(name);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* c = go->AddComponent<Collider2D>();
        c->SetTrigger(trigger);
        return c;
    }
};

struct RayCase {
    const char* name;
    Vector2 origin, direction;
    float length;
    const char* expect;  // object name, or "" for no hit
    float distance;
};

class RaycastTest : public RaycastFixture, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, FindsTheNearestCollider) {
    const RayCase& rc = GetParam();
    engine::RaycastHit2D hit = Physics2D::Raycast(rc.origin, rc.direction, rc.length);
    if (std::string(rc.expect).empty()) {
        // The streamed name is evaluated only when the check fails, which is when there is a
        // collider to name.
        EXPECT_FALSE(hit) << hit.collider->name();
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), rc.expect);
    EXPECT_NEAR(hit.distance, rc.distance, 1e-4f);
    // A start inside has no surface to report, so the hit lies at the origin and the normal points
    // back along the ray: direction (1, 0) gives (-1, 0).
    if (rc.distance == 0) {
        EXPECT_EQ(hit.point, rc.origin);
        EXPECT_EQ(hit.normal, rc.direction.normalized() * -1.0f);
        EXPECT_EQ(hit.fraction, 0.0f);
    }
}

// Distances are in world units whatever the length of the direction: from x 9 with (-2, 0), the
// side at 6.5 is 2.5 away. The slanted ray passes x 5.5 at y -1, still below the box, and enters
// through the bottom at (5.75, -0.5), 1.25 times sqrt(5) from its start.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastTest,
    ::testing::Values(
        RayCase{"HitsTheNearestOfTwo", {0, 0}, {1, 0}, 10, "Dirt", 2.5f},
        RayCase{"TriggersAreHit", {0, 0.4f}, {1, 0}, Physics2D::kInfinity, "Dirt", 2.5f},
        RayCase{"FromBehindTheOtherWay", {9, 0}, {-2, 0}, 10, "Tooth", 2.5f},
        RayCase{"StartingInsideIsDistanceZero", {3.2f, 0.1f}, {1, 0}, 2, "Dirt", 0},
        RayCase{"InsideAndZeroDirection", {6, 0}, {0, 0}, 2, "Tooth", 0},
        RayCase{"ZeroDirectionOutsideHitsNothing", {4.5f, 0}, {0, 0}, 2, "", 0},
        RayCase{"TooShortToReach", {0, 0}, {1, 0}, 2.4f, "", 0},
        RayCase{"PassesAbove", {0, 0.6f}, {1, 0}, 10, "", 0},
        RayCase{"SlantedHitsTheFarSide", {4.5f, -3}, {1, 2}, 10, "Tooth", std::sqrt(1.25f) * 2.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastFixture, QueriesSeeMovesAndSwitchesBeforeTheNextStep) {
    near->transform()->SetPosition({0, 5, 0});
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, far);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), near);
    far->SetEnabled(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    // Enabling the collider on an inactive object must not bring it back: a query needs both
    // switches on.
    far->gameObject()->SetActive(false);
    far->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0}), nullptr);
}

TEST_F(RaycastFixture, OverlapPointAllListsEveryColliderInRegistrationOrder) {
    // Cover lies exactly over near but is registered later, so it comes second in the list, and
    // the single-point query answers with near.
    Collider2D* cover = Add("Cover", {3, 0}, false);
    std::vector<Collider2D*> out;
    world.Service<Physics2D>().PointQueryAll({3, 0}, out);
    EXPECT_EQ(out, (std::vector<Collider2D*>{near, cover}));
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), near);
    EXPECT_EQ(Physics2D::OverlapPoint({4.2f, 0}), nullptr);
}

}  // namespace
