// Scene and prefab files: building, prefabs, errors that name the file and the JSON path,
// background loads.

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "TestWorld.h"
#include "engine/core/SceneLoader.h"

using testing_support::Recorder;
using testing_support::TempAssets;
using testing_support::TestWorld;

namespace {

// The scene places the Tool prefab under its own name and position. Any test that loads it from a
// file must therefore write prefabs/Tool.json too. Its recorder notes every tick, which gives the
// "game.Update" entries counted below.
const char* kGoodScene = R"({"objects":[
  {"name":"Game","components":[{"type":"Recorder","label":"game","recordTicks":true}],
   "children":[{"prefab":"Tool","name":"Toothbrush","position":[2,-3]}]}]})";

// The lower-case "tool" stands in this text once, as the label. The test of kept files relies on
// that when it edits the label by searching for it.
const char* kToolPrefab = R"({"name":"Tool","scale":[0.7,0.7],
  "components":[{"type":"Recorder","label":"tool"}],
  "children":[{"name":"Tip","position":[0,1,0]}]})";

}  // namespace

TEST(SceneLoad, BuildsObjectsPrefabsAndOverrides) {
    TempAssets assets;
    assets.Write("scenes/Good.json", kGoodScene);
    assets.Write("prefabs/Tool.json", kToolPrefab);
    TestWorld w;
    ASSERT_TRUE(w.LoadSceneNow("Good"));
    // Found by the name the scene gives, not by the prefab's own "Tool".
    auto* brush = w.Find("Game/Toothbrush");
    ASSERT_NE(brush, nullptr);
    // A missing third number is filled in by field: 0 for a position, 1 for a scale. The position
    // comes from the scene and the scale from the prefab, as the scene sets none.
    EXPECT_EQ(brush->transform()->localPosition(), (engine::Vector3{2, -3, 0}));
    EXPECT_EQ(brush->transform()->localScale(), (engine::Vector3{0.7f, 0.7f, 1}));
    EXPECT_NE(brush->transform()->Find("Tip"), nullptr);
    auto* r = brush->GetComponent<Recorder>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->label, "tool");
    EXPECT_EQ(w.activeScene().name, "Good");
}

// Each case loads a good scene, asks for a bad one and checks that the failure costs one error
// line and nothing else. The path in the message is counted from the root of the file at fault, so
// an error inside a prefab names the prefab's file and starts at its top object, not at the
// scene's.
TEST(SceneLoad, BadFilesNameTheFileAndPathAndLeaveThePreviousSceneRunning) {
    struct Case {
        const char* what;
        const char* scene;
        const char* prefab;  // written as prefabs/Tool.json when set
        const char* expect;  // fragment of the one error line
    } cases[] = {
        {"unknown component type", R"({"objects":[{"name":"a","children":[
            {"name":"b","components":[{"type":"Nope"}]}]}]})",
         nullptr,
         "assets/scenes/Bad.json: /objects/0/children/0/components/0/type: unknown "
         "component type \"Nope\""},
        {"wrong field type", R"({"objects":[{"name":"a","position":"left"}]})", nullptr,
         "assets/scenes/Bad.json: /objects/0/position: expected an array of 2 to 3 numbers"},
        {"wrong component field type",
         R"({"objects":[{"name":"a","components":[{"type":"Recorder","label":3}]}]})", nullptr,
         "assets/scenes/Bad.json: /objects/0/components/0/label: expected a string"},
        {"unknown field", R"({"objects":[{"name":"a","colour":[1,1,1]}]})", nullptr,
         "assets/scenes/Bad.json: /objects/0/colour: unknown field \"colour\""},
        {"missing prefab", R"({"objects":[{"prefab":"Ghost"}]})", nullptr,
         "assets/scenes/Bad.json: /objects/0/prefab: missing prefab \"Ghost\""},
        {"prefab that includes itself", R"({"objects":[{"prefab":"Tool"}]})",
         R"({"name":"Tool","children":[{"prefab":"Tool"}]})",
         "assets/prefabs/Tool.json: /children/0/prefab: prefab \"Tool\" includes itself"},
        {"error inside a prefab", R"({"objects":[{"prefab":"Tool","name":"x"}]})",
         R"({"name":"Tool","components":[{"type":"Recorder","recordTicks":"yes"}]})",
         "assets/prefabs/Tool.json: /components/0/recordTicks: expected true or false"},
        {"not JSON", R"({"objects":[)", nullptr, "assets/scenes/Bad.json: /: not valid JSON"},
        // Every file a scene names stays inside the assets folder.
        {"absolute sprite", R"({"objects":[{"name":"a","sprite":{"image":"/x/evil"}}]})", nullptr,
         "assets/scenes/Bad.json: /objects/0/sprite/image: \"/x/evil\" is not a file inside the "
         "assets folder"},
        {"climbing sprite", R"({"objects":[{"name":"a","sprite":"../../x/evil"}]})", nullptr,
         "assets/scenes/Bad.json: /objects/0/sprite: \"../../x/evil\" is not a file inside"},
        {"climbing sprite in a prefab", R"({"objects":[{"prefab":"Tool","name":"x"}]})",
         R"({"name":"Tool","sprite":{"image":"tools/../../../x/evil"}})",
         "assets/prefabs/Tool.json: /sprite/image: \"tools/../../../x/evil\" is not a file"},
        {"climbing particle", R"({"objects":[{"name":"a","components":[
            {"type":"ParticleEmitter","image":"..\\x\\evil"}]}]})",
         nullptr, "assets/scenes/Bad.json: /objects/0/components/0/image: "},
        {"absolute sound", R"({"objects":[{"name":"a","components":[
            {"type":"AudioSource","clip":"/etc/passwd"}]}]})",
         nullptr, "assets/scenes/Bad.json: /objects/0/components/0/clip: \"/etc/passwd\""},
        {"climbing UI image", R"({"objects":[{"name":"a","components":[
            {"type":"Image","sprite":"ui/./../../x"}]}]})",
         nullptr, "assets/scenes/Bad.json: /objects/0/components/0/sprite: "},
        {"absolute UI texture", R"({"objects":[{"name":"a","components":[
            {"type":"RawImage","texture":"/x/evil"}]}]})",
         nullptr, "assets/scenes/Bad.json: /objects/0/components/0/texture: "},
    };
    for (const Case& c : cases) {
        TempAssets assets;
        assets.Write("scenes/Good.json", kGoodScene);
        assets.Write("prefabs/Tool.json", c.prefab ? c.prefab : kToolPrefab);
        assets.Write("scenes/Bad.json", c.scene);
        TestWorld w;
        // The good scene's file uses the Tool prefab, which this case has replaced with a broken
        // one. A scene of the same name with the same recorder is built from text instead, so the
        // checks below hold for both ways.
        if (c.prefab) {
            ASSERT_TRUE(w.LoadSceneFromJson("Good", R"({"objects":[{"name":"Game","components":[
                {"type":"Recorder","label":"game","recordTicks":true}]}]})"));
        } else {
            ASSERT_TRUE(w.LoadSceneNow("Good"));
        }
        w.Step();
        size_t objectsBefore = w.AllRoots().size();
        // The capture starts once the good scene is running, so the single line expected below can
        // come only from the bad load.
        engine::ScopedLogCapture log;
        // True means that the load was accepted. The file's errors show up in the next step, when
        // the load is carried out.
        ASSERT_TRUE(w.LoadScene("Bad")) << c.what;
        // The journal is shared by all recorders. Cleared here, it holds just the two steps that
        // follow: the one in which the load fails and the one after it. That is where the count of
        // 2 "game.Update" entries comes from.
        Recorder::Journal().clear();
        w.Step();
        ASSERT_EQ(log.lines().size(), 1u) << c.what;
        EXPECT_NE(log.lines()[0].text.find(c.expect), std::string::npos)
            << c.what << ": " << log.lines()[0].text;
        EXPECT_EQ(w.activeScene().name, "Good") << c.what;
        EXPECT_EQ(w.AllRoots().size(), objectsBefore) << c.what;
        // Several of the bad scenes name their first object "a". The error may lie deeper in the
        // file than that object, and still no half-built part of the scene may stay.
        EXPECT_EQ(w.Find("a"), nullptr) << c.what;
        w.Step();
        EXPECT_EQ(std::count(Recorder::Journal().begin(), Recorder::Journal().end(), "game.Update"),
                  2)
            << c.what << ": the previous scene goes on";
    }
}

TEST(SceneLoad, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    TempAssets assets;
    assets.Write("scenes/Good.json", kGoodScene);
    assets.Write("prefabs/Tool.json", kToolPrefab);
    assets.Write("scenes/Next.json", R"({"objects":[{"name":"Next"}]})");
    TestWorld w;
    ASSERT_TRUE(w.LoadSceneNow("Good"));
    auto op = w.LoadSceneAsync("Next");
    // Set before the first step, so that no frame can bring the scene in before the held state is
    // looked at.
    op->allowSceneActivation = false;
    w.Step(5);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(w.activeScene().name, "Good");
    EXPECT_EQ(w.Find("Next"), nullptr) << "held objects are not in the world";
    // The held scene needs one more frame after the permission: the switch happens in the step,
    // not in this assignment.
    op->allowSceneActivation = true;
    w.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(w.activeScene().name, "Next");
    EXPECT_NE(w.Find("Next"), nullptr);
}

// Cancelling sets isDone and failed together, so isDone alone does not tell that the scene came
// in.
TEST(SceneLoad, ACancelledHeldLoadNeverComesAndBlocksNoLaterLoad) {
    TempAssets assets;
    assets.Write("scenes/Good.json", kGoodScene);
    assets.Write("prefabs/Tool.json", kToolPrefab);
    assets.Write("scenes/Next.json", R"({"objects":[{"name":"Next"}]})");
    assets.Write("scenes/Other.json", R"({"objects":[{"name":"Other"}]})");
    TestWorld w;
    ASSERT_TRUE(w.LoadSceneNow("Good"));
    auto op = w.LoadSceneAsync("Next");
    op->allowSceneActivation = false;
    w.Step(2);
    ASSERT_FLOAT_EQ(op->progress, 0.9f);
    w.CancelSceneLoad(op);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->failed);
    ASSERT_TRUE(w.LoadScene("Other"));
    // Permission given after the cancel must not wake the load again. Without this line the scene
    // would stay away merely because it was still held.
    op->allowSceneActivation = true;
    w.Step(2);
    EXPECT_EQ(w.activeScene().name, "Other");
    EXPECT_EQ(w.Find("Next"), nullptr);
}

// An index is the name's place in build.json, whether or not the scene has a file, so "Missing"
// still gets 1. The check reports two errors here: the broken prefab, which no scene uses, and the
// listed scene without a file. It goes on after the first one.
TEST(SceneLoad, BuildListGivesIndicesAndCheckAllReportsEveryError) {
    TempAssets assets;
    assets.Write("scenes/build.json", R"(["Good", "Missing"])");
    assets.Write("scenes/Good.json", kGoodScene);
    assets.Write("prefabs/Tool.json", kToolPrefab);
    assets.Write("prefabs/Broken.json", R"({"name":"B","components":[{"type":"Nope"}]})");
    TestWorld w;
    EXPECT_EQ(w.BuildIndexOf("Good"), 0);
    EXPECT_EQ(w.BuildIndexOf("Missing"), 1);
    auto errors = engine::SceneLoader::CheckAll(w);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("assets/prefabs/Broken.json: /components/0/type"), std::string::npos);
    EXPECT_NE(errors[1].find("\"Missing\" has no file"), std::string::npos);
    EXPECT_TRUE(w.AllRoots().empty()) << "checking builds nothing that stays";
}

TEST(SceneLoad, InstantiatedPrefabWakesAtOnce) {
    TempAssets assets;
    assets.Write("prefabs/Tool.json", kToolPrefab);
    TestWorld w;
    auto* go = w.Instantiate("Tool");
    ASSERT_NE(go, nullptr);
    // No step is run in between, so both calls were made inside Instantiate. The whole journal is
    // compared: a Start this early would fail the test as well.
    EXPECT_EQ(Recorder::Journal(), (std::vector<std::string>{"tool.Awake", "tool.OnEnable"}));
    engine::ScopedLogCapture log;
    EXPECT_EQ(w.Instantiate("Ghost"), nullptr);
    EXPECT_TRUE(log.Contains("missing prefab \"Ghost\""));
}

// The world keeps the files it parsed: a file is read again only once its size or write time
// changed, and one that could not be read or parsed is never kept.
TEST(SceneLoad, ParsedFilesAreKeptUntilTheyChangeOnDisk) {
    TempAssets assets;
    assets.Write("scenes/Good.json", kGoodScene);
    assets.Write("prefabs/Tool.json", kToolPrefab);
    const std::filesystem::path prefab = assets.root() / "prefabs/Tool.json";
    TestWorld w;
    auto brushLabel = [&]() -> std::string {
        auto* brush = w.Find("Game/Toothbrush");
        auto* r = brush ? brush->GetComponent<Recorder>() : nullptr;
        return r ? r->label : "<none>";
    };
    ASSERT_TRUE(w.LoadSceneNow("Good"));
    ASSERT_EQ(brushLabel(), "tool");
    auto written = std::filesystem::last_write_time(prefab);

    // The same size and the same write time: the parsed document is used again.
    std::string edited = kToolPrefab;
    // Six characters for six, so the file keeps its size.
    edited.replace(edited.find("\"tool\""), 6, "\"TOOL\"");
    assets.Write("prefabs/Tool.json", edited);
    // Writing the file gave it a new time. Putting the old one back leaves nothing to tell the two
    // versions apart, so the load still gives "tool" although the disk says "TOOL". An edit that
    // keeps both size and time goes unseen.
    std::filesystem::last_write_time(prefab, written);
    ASSERT_TRUE(w.LoadSceneNow("Good"));
    EXPECT_EQ(brushLabel(), "tool") << "an unchanged file is not parsed again";

    // Each case changes one of the two marks and leaves the other, so each must be enough by
    // itself to have the file read again. The space after "hand" makes the text one character
    // longer and means nothing in JSON.
    struct Case {
        const char* what;
        const char* from;  // replaced in the prefab's text
        const char* to;
        bool newTime;
        const char* label;
    } cases[] = {
        {"a new write time, the same size", "\"tool\"", "\"TOOL\"", true, "TOOL"},
        {"a new size, the same write time", "\"tool\"", "\"hand\" ", false, "hand"},
    };
    for (const Case& c : cases) {
        std::string text = kToolPrefab;
        text.replace(text.find(c.from), std::strlen(c.from), c.to);
        assets.Write("prefabs/Tool.json", text);
        // The time is set by hand in both cases, so the result does not depend on how fast the
        // test runs. The second case keeps the time the first one left, and only the size differs.
        written = c.newTime ? written + std::chrono::seconds(2) : written;
        std::filesystem::last_write_time(prefab, written);
        ASSERT_TRUE(w.LoadSceneNow("Good")) << c.what;
        EXPECT_EQ(brushLabel(), c.label) << c.what;
    }

    // A broken file fails every load until it is mended; the last good document is not used.
    assets.Write("scenes/Good.json", R"({"objects":[)");
    // The second attempt shows that the failure was not kept either: with its own capture, it has
    // to read the file and report the error again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        engine::ScopedLogCapture log;
        EXPECT_FALSE(w.LoadSceneNow("Good")) << "attempt " << attempt;
        EXPECT_TRUE(log.Contains("assets/scenes/Good.json: /: not valid JSON"))
            << "attempt " << attempt;
    }
    assets.Write("scenes/Good.json", kGoodScene);
    ASSERT_TRUE(w.LoadSceneNow("Good"));
    // Only the scene's file was mended. The prefab on disk still has the text of the last case
    // above, so the label is "hand" and not "tool".
    EXPECT_EQ(brushLabel(), "hand");
}
