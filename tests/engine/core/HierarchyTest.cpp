// Parenting, active-in-hierarchy, look-up by name and path, scene positions.

#include <gtest/gtest.h>

#include "TestWorld.h"

using engine::Vector3;
using testing_support::TestWorld;

// Builds small object trees and checks what parenting does to activity, look-up and transforms. An
// object's own active flag and its state in the hierarchy are separate: the second also depends on
// the parents, and look-ups through the world go by it unless told to include inactive objects.
// Transform::Find walks down from one object and ignores activity, which is how the tests reach
// objects that World::Find does not return. Loads are asserted before use because the code after
// them dereferences what it finds.
TEST(Hierarchy, ActiveInHierarchyFollowsParentChanges) {
    TestWorld w;
    auto* on = w.CreateObject("on");
    auto* off = w.CreateObject("off");
    off->SetActive(false);
    auto* child = w.CreateObject("child", on->transform());
    EXPECT_TRUE(child->activeInHierarchy());
    child->transform()->SetParent(off->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    off->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    child->SetActive(false);
    // With no parent left, the child's own flag alone decides, and it was switched off just
    // before.
    child->transform()->SetParent(nullptr);
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST(Hierarchy, FindByNameAndPathSeesOnlyActiveObjects) {
    TestWorld w;
    ASSERT_TRUE(w.LoadSceneFromJson("S", R"({"objects":[
        {"name":"Game","children":[
            {"name":"Table_First","children":[{"name":"Toothbrush"}]},
            {"name":"Hidden","active":false,"children":[{"name":"Pincet"}]}]},
        {"name":"Other","children":[{"name":"Toothbrush"}]}]})"));
    auto* game = w.Find("Game");
    ASSERT_NE(game, nullptr);
    struct Case {
        const char* query;
        const char* expectParent;  // null: not found
    } cases[] = {
        {"Toothbrush", "Table_First"},  // first in tree order
        {"Other/Toothbrush", "Other"},  // path picks the parent
        {"Game/Table_First/Toothbrush", "Table_First"},
        {"/Table_First/Toothbrush", nullptr},  // rooted path: Table_First is no root
        {"Pincet", nullptr},                   // under an inactive parent
        {"Game/Hidden/Pincet", nullptr},
        {"Nope", nullptr},
    };
    for (const Case& c : cases) {
        auto* found = w.Find(c.query);
        // A null parent in the table means that the query must find nothing; otherwise the
        // parent's name tells the two objects called Toothbrush apart.
        if (!c.expectParent) {
            EXPECT_EQ(found, nullptr) << c.query;
        } else {
            ASSERT_NE(found, nullptr) << c.query;
            EXPECT_EQ(found->transform()->parent()->gameObject()->name(), c.expectParent)
                << c.query;
        }
    }
    // Transform paths include inactive children.
    auto* pincet = game->transform()->Find("Hidden/Pincet");
    ASSERT_NE(pincet, nullptr);
    EXPECT_EQ(pincet->gameObject()->name(), "Pincet");
    EXPECT_EQ(game->transform()->Find("Hidden/Nope"), nullptr);
    EXPECT_EQ(w.FindAll("Toothbrush").size(), 2u);
    w.Find("Other")->SetTag("qw");
    EXPECT_EQ(w.FindWithTag("qw"), w.Find("Other"));
    // Pincet now has the same tag as Other but sits under an inactive parent, so the search below
    // still returns one object.
    game->transform()->Find("Hidden/Pincet")->gameObject()->SetTag("qw");
    EXPECT_EQ(w.FindGameObjectsWithTag("qw").size(), 1u) << "inactive objects are not found";
    EXPECT_EQ(w.FindAll("Pincet", true).size(), 1u);
    EXPECT_EQ(w.FindAll("Pincet", false).size(), 0u);
}

TEST(Hierarchy, SetParentKeepsSceneValuesOrLocalValues) {
    TestWorld w;
    auto* parent = w.CreateObject("parent");
    // Worked through for the kept scene position (1, 0): less (2, 1) it is (-1, -1), turned back
    // by 90 degrees (-1, 1), halved (-0.5, 0.5). The other way, local (1, 0) doubles to (2, 0),
    // turns to (0, 2) and moves to (2, 3).
    parent->transform()->SetLocalPosition({2, 1, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});

    struct Case {
        bool keep;
        Vector3 expectWorld;
        Vector3 expectLocal;
    } cases[] = {
        // (1, 0) kept in the scene: local = inverse of the parent's transform.
        {true, {1, 0, 0}, {-0.5f, 0.5f, 0}},
        // Local (1, 0) kept: scaled by 2, turned by 90 degrees, moved by (2, 1).
        {false, {2, 3, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        auto* go = w.CreateObject("child");
        // The child has no parent yet, so this is its scene position as well.
        go->transform()->SetLocalPosition({1, 0, 0});
        go->transform()->SetParent(parent->transform(), c.keep);
        Vector3 wp = go->transform()->position();
        Vector3 lp = go->transform()->localPosition();
        EXPECT_NEAR(wp.x, c.expectWorld.x, 1e-5) << c.keep;
        EXPECT_NEAR(wp.y, c.expectWorld.y, 1e-5) << c.keep;
        EXPECT_NEAR(lp.x, c.expectLocal.x, 1e-5) << c.keep;
        EXPECT_NEAR(lp.y, c.expectLocal.y, 1e-5) << c.keep;
        if (c.keep) {
            // The parent's scale of 2 has to be cancelled by a local scale of 0.5 for the child to
            // keep its size.
            EXPECT_NEAR(go->transform()->lossyScale().x, 1.0f, 1e-5);
        }
        w.Destroy(go);
        // Destroy takes effect at the end of a frame, so one is run to clear this child away
        // before the next case.
        w.Step();
    }
}

TEST(Hierarchy, EulerAnglesReadBackWrapped) {
    TestWorld w;
    auto* go = w.CreateObject("a");
    go->transform()->SetLocalEulerAngles({0, 0, -30});
    // Angles read back in the range from 0 up to 360, so -30 comes back as -30 + 360 = 330. Code
    // that compares angles with negative limits has to allow for this.
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 330.0f, 1e-4);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 330.0f, 1e-3);
}

TEST(Hierarchy, ComponentLookupAcrossObjects) {
    struct Marker : engine::Component {};
    TestWorld w;
    auto* root = w.CreateObject("root");
    auto* hidden = w.CreateObject("hidden", root->transform());
    hidden->SetActive(false);
    auto* m = hidden->AddComponent<Marker>();
    // The root is active, but the component sits on an inactive child, so it is skipped until the
    // flag asks for inactive ones.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m);
    EXPECT_EQ(w.FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(w.FindObjectOfType<Marker>(true), m);
    hidden->SetActive(true);
    EXPECT_EQ(w.FindObjectsOfType<Marker>().size(), 1u);
}
