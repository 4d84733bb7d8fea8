// Physics follows every change of a collider's pose, also when it comes from a parent (or a
// grandparent): moved, turned, scaled, re-parented, or changed while the collider was off.
// Queries see the new pose at once; contacts come on the next step.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

using engine::Collider2D;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using testing_support::TestWorld;

namespace {

class Touches : public engine::Component {
  public:
    int enters = 0, exits = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++enters; }
    void OnTriggerExit2D(Collider2D*) override { ++exits; }
};

// A rig: grandparent > parent > tip (a 0.5 box trigger 2 units right of the parent), and a
// still zone (1 x 1 box) at (0, 2).
struct Rig {
    GameObject* grand;
    GameObject* parent;
    GameObject* tip;
    GameObject* zone;
    Touches* zoneTouches;
};

Rig MakeRig(TestWorld& w) {
    Rig r;
    r.grand = w.CreateObject("Grand");
    r.parent = w.CreateObject("Parent", r.grand->transform());
    r.tip = w.CreateObject("Tip", r.parent->transform());
    r.tip->transform()->SetLocalPosition({2, 0, 0});
    auto* c = r.tip->AddComponent<Collider2D>();
    c->SetBox({0.5f, 0.5f});
    c->SetTrigger(true);
    r.zone = w.CreateObject("Zone");
    r.zone->transform()->SetPosition({0, 2, 0});
    r.zone->AddComponent<Collider2D>()->SetBox({1, 1});
    r.zoneTouches = r.zone->AddComponent<Touches>();
    return r;
}

struct SyncCase {
    const char* what;
    std::function<void(TestWorld&, Rig&)> move;
    Vector2 tipAt;  // where the tip's collider is afterwards
    bool inZone;
};

std::vector<SyncCase> Cases() {
    return {
        {"parent moved",
         [](TestWorld&, Rig& r) {
             r.parent->transform()->SetPosition({-2, 2, 0});
         },
         {0, 2},
         true},
        {"grandparent moved",
         [](TestWorld&, Rig& r) {
             r.grand->transform()->SetLocalPosition({-2, 2, 0});
         },
         {0, 2},
         true},
        {"parent turned a quarter",
         [](TestWorld&, Rig& r) {
             r.parent->transform()->SetLocalEulerAngles({0, 0, 90});
         },
         {0, 2},
         true},
        {"grandparent scaled",
         [](TestWorld&, Rig& r) {
             r.grand->transform()->SetLocalScale({2, 2, 1});
         },
         {4, 0},
         false},
        {"moved under another parent, keeping its local place",
         [](TestWorld& w, Rig& r) {
             GameObject* other = w.CreateObject("Other");
             other->transform()->SetPosition({-2, 2, 0});
             r.tip->transform()->SetParent(other->transform(), false);
         },
         {0, 2},
         true},
        {"the new parent moved after the move",
         [](TestWorld& w, Rig& r) {
             GameObject* other = w.CreateObject("Other");
             r.tip->transform()->SetParent(other->transform(), false);
             w.Step();
             r.parent->transform()->SetPosition({5, 5, 0});  // the old parent: no effect
             other->transform()->SetPosition({-2, 2, 0});
         },
         {0, 2},
         true},
        {"parent moved while the collider was off",
         [](TestWorld& w, Rig& r) {
             r.tip->GetComponent<Collider2D>()->SetEnabled(false);
             w.Step();
             r.parent->transform()->SetPosition({-2, 2, 0});
             w.Step();
             r.tip->GetComponent<Collider2D>()->SetEnabled(true);
         },
         {0, 2},
         true},
        {"parent moved and back before the step",
         [](TestWorld&, Rig& r) {
             r.parent->transform()->SetPosition({-2, 2, 0});
             r.parent->transform()->SetPosition({0, 0, 0});
         },
         {2, 0},
         false},
    };
}

bool Holds(engine::Physics2D& physics, Vector2 at, Collider2D* c) {
    std::vector<Collider2D*> found;
    physics.PointQueryAll(at, found);
    return std::find(found.begin(), found.end(), c) != found.end();
}

}  // namespace

TEST(PoseSync, ACollidersPoseFollowsItsParents) {
    for (const SyncCase& k : Cases()) {
        TestWorld w(0.02);
        Rig r = MakeRig(w);
        auto& physics = w.Service<engine::Physics2D>();
        w.Step(2);
        Collider2D* tip = r.tip->GetComponent<Collider2D>();
        ASSERT_TRUE(Holds(physics, {2, 0}, tip)) << k.what;
        k.move(w, r);
        // A query sees the pose at once.
        EXPECT_TRUE(Holds(physics, k.tipAt, tip)) << k.what;
        w.Step();
        EXPECT_EQ(r.zoneTouches->enters, k.inZone ? 1 : 0) << k.what;
        // And moving its parent away again ends the contact on the next step.
        r.tip->transform()->parent()->SetPosition({20, 20, 0});
        w.Step();
        EXPECT_EQ(r.zoneTouches->exits, k.inZone ? 1 : 0) << k.what;
        EXPECT_FALSE(Holds(physics, k.tipAt, tip)) << k.what;
        Vector3 now = r.tip->transform()->position();
        EXPECT_TRUE(Holds(physics, {now.x, now.y}, tip)) << k.what;
    }
}

TEST(PoseSync, AnObjectMovedAndDestroyedInOneFrameLeavesNothingBehind) {
    TestWorld w(0.02);
    Rig r = MakeRig(w);
    w.Step();
    r.parent->transform()->SetPosition({-2, 2, 0});
    w.Destroy(r.grand);
    w.Step();  // the step comes before the flush: the tip still touches the zone
    EXPECT_EQ(r.zoneTouches->enters, 1);
    r.zone->transform()->SetPosition({1, 1, 0});
    w.Step();
    EXPECT_EQ(w.Service<engine::Physics2D>().colliderCount(), 1);
    EXPECT_EQ(r.zoneTouches->exits, 1);
    EXPECT_EQ(r.zoneTouches->enters, 1);
}
