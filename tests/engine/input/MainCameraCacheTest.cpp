// The main camera is looked up once and kept until the world's tree changes: every change
// that can give another answer must give it at once, in the frame or between frames.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestWorld.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/input/Camera.h"

using engine::Camera;
using engine::GameObject;
using testing_support::TestWorld;

namespace {

// A change may replace these pointers when it destroys or reloads cameras, and the expectations
// read them afterwards.
struct Cameras {
    Camera* first = nullptr;   // on "Main Camera", made first
    Camera* second = nullptr;  // on "Spare", made second
};

struct CacheCase {
    const char* what;
    // Takes Cameras by reference so that a case can store the camera it made. The expected answers
    // are functions for the same reason: the right pointer is not known until the change has run.
    std::function<void(TestWorld&, Cameras&)> change;
    // The main camera right after the change, and after the next frame.
    std::function<Camera*(const Cameras&)> now, afterFrame;
};

Camera* None(const Cameras&) {
    return nullptr;
}
Camera* First(const Cameras& c) {
    return c.first;
}
Camera* Second(const Cameras& c) {
    return c.second;
}

std::vector<CacheCase> Cases() {
    return {
        {"nothing changes", [](TestWorld&, Cameras&) {}, First, First},
        {"the camera's object destroyed",
         [](TestWorld& w, Cameras& c) { w.Destroy(c.first->gameObject()); }, None, None},
        {"the camera component destroyed", [](TestWorld& w, Cameras& c) { w.Destroy(c.first); },
         None, None},
        {"the camera switched off", [](TestWorld&, Cameras& c) { c.first->SetEnabled(false); },
         None, None},
        {"the camera's object switched off",
         [](TestWorld&, Cameras& c) { c.first->gameObject()->SetActive(false); }, None, None},
        {"its parent switched off",
         [](TestWorld& w, Cameras& c) {
             GameObject* rig = w.CreateObject("Rig");
             // Moving the object is a change of the tree itself, so the main camera is asked for
             // again before the rig goes off. Otherwise the move alone could drop the cached
             // answer, and the switch on the parent would go untested.
             c.first->transform()->SetParent(rig->transform());
             Camera::main();  // cached under the rig
             rig->SetActive(false);
         },
         None, None},
        {"renamed away, and another renamed to it",
         [](TestWorld&, Cameras& c) {
             c.first->gameObject()->SetName("Old Camera");
             c.second->gameObject()->SetName("Main Camera");
         },
         Second, Second},
        {"another one earlier in the tree",
         [](TestWorld&, Cameras& c) {
             c.second->gameObject()->SetName("Main Camera");
             Camera::main();  // still the first: it comes first
             // With two objects of the same name, the tree order decides. As a child of the
             // second, the first now comes after its parent, so the answer changes though no name
             // or switch did.
             c.first->transform()->SetParent(c.second->transform());
         },
         Second, Second},
        {"a camera added to a main camera object that had none",
         [](TestWorld& w, Cameras& c) {
             w.Destroy(c.first->gameObject());
             w.Step();
             // The camera behind this pointer was destroyed, so it must not be used again.
             c.first = nullptr;
             GameObject* bare = w.CreateObject("Main Camera");
             // Caches the answer "none", which the added component must then drop.
             Camera::main();  // none yet
             c.second = bare->AddComponent<Camera>();
         },
         Second, Second},
        {"a new scene with its own camera",
         [](TestWorld& w, Cameras& c) {
             ASSERT_TRUE(w.LoadSceneFromJson(
                 "Next",
                 R"({"objects":[{"name":"Main Camera","components":[{"type":"Camera"}]}]})"));
             c.first = w.Find("Main Camera")->GetComponent<Camera>();
         },
         First, First},
    };
}

}  // namespace

TEST(MainCameraCache, EveryChangeOfTheTreeGivesTheRightCameraAtOnce) {
    for (const CacheCase& k : Cases()) {
        // A fresh world for each case, so no cached camera or renamed object carries over to the
        // next one.
        TestWorld w;
        Cameras c;
        c.first = w.CreateObject("Main Camera")->AddComponent<Camera>();
        c.second = w.CreateObject("Spare")->AddComponent<Camera>();
        w.Step();
        // This look-up matters beyond its check: without a cached answer, the change would have
        // nothing stale to expose.
        ASSERT_EQ(Camera::main(), c.first) << k.what;  // now cached
        k.change(w, c);
        EXPECT_EQ(Camera::main(), k.now(c)) << k.what;
        EXPECT_EQ(Camera::MainOf(w), k.now(c)) << k.what;
        w.Step();
        EXPECT_EQ(Camera::main(), k.afterFrame(c)) << k.what;
    }
}

TEST(MainCameraCache, EachWorldKeepsItsOwn) {
    TestWorld a;
    Camera* inA = a.CreateObject("Main Camera")->AddComponent<Camera>();
    TestWorld b;
    // Asked after b was made, so a second world must not take over the first one's answer. The
    // null for b is then replaced by its own camera without touching a's.
    EXPECT_EQ(Camera::MainOf(a), inA);
    EXPECT_EQ(Camera::MainOf(b), nullptr);
    Camera* inB = b.CreateObject("Main Camera")->AddComponent<Camera>();
    EXPECT_EQ(Camera::MainOf(b), inB);
    EXPECT_EQ(Camera::MainOf(a), inA);
}

namespace {
// Asks for the main camera while its scene is still being switched on.
class CameraPeek : public engine::Component {
  public:
    // Keeps what the look-up gave at this moment, as a later one would find the camera.
    void Awake() override { seen = Camera::main(); }
    Camera* seen = nullptr;
};
// Registered so that the scene text below can name it as a component type.
ENGINE_REGISTER_COMPONENT(CameraPeek);
}  // namespace

// "Early" stands before the camera in the scene, so its Awake asks while the camera is still
// asleep and gets null. If that null were kept once the scene is up, the last check would fail.
TEST(MainCameraCache, ALookUpWhileASceneWakesUpDoesNotHideItsCamera) {
    TestWorld w;
    ASSERT_TRUE(w.LoadSceneFromJson("Next", R"({"objects":[
        {"name":"Early","components":[{"type":"CameraPeek"}]},
        {"name":"Main Camera","components":[{"type":"Camera"}]}]})"));
    EXPECT_EQ(w.Find("Early")->GetComponent<CameraPeek>()->seen, nullptr) << "not awake yet";
    EXPECT_EQ(Camera::main(), w.Find("Main Camera")->GetComponent<Camera>());
}
