// Bad scene, prefab and build-list files: deep nesting, huge numbers, wrong types and
// nulls are refused with one error naming the file and the JSON path, never a crash.

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/JsonText.h"
#include "engine/core/SceneLoader.h"

using testing_support::TempAssets;
using testing_support::TestWorld;

namespace {

// Reserves the whole length first, because the tests below ask for texts of up to two million
// characters.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    out.reserve(s.size() * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// An object whose children nest `levels` deep.
std::string NestedChildren(int levels) {
    // Two levels give {"name":"n","children":[{"name":"n","children":[{}]}]}. Each level nests the
    // JSON twice, once for the object and once for its array, so 120 levels already come near the
    // limit of 256.
    return Repeat(R"({"name":"n","children":[)", levels) + "{}" + Repeat("]}", levels);
}

}  // namespace

// The outermost bracket has the empty path, so the 257th in a row is at a path of 256 zeros. In
// the keys case the root, the objects array and its element 1 use three levels, which leaves 254
// steps of /k to reach level 257.
TEST(JsonText, NestingIsBoundedWithoutRecursion) {
    struct Case {
        const char* what;
        std::string text;
        // Path of the first bracket past the limit, or nullopt if there is none. This is about
        // depth alone: the unterminated string is no valid JSON and still gives nullopt, as its
        // brackets count as text.
        std::optional<std::string> tooDeepAt;
    } cases[] = {
        {"at the limit", Repeat("[", 256) + Repeat("]", 256), std::nullopt},
        {"one past the limit", Repeat("[", 257) + Repeat("]", 257), "/" + Repeat("0/", 255) + "0"},
        {"half a million arrays", Repeat("[", 500000), "/" + Repeat("0/", 255) + "0"},
        {"brackets inside strings", "[\"" + Repeat("[{", 1000) + "\\\"]\"]", std::nullopt},
        {"keys and indices in the path",
         R"({"a":1,"objects":[0,)" + Repeat(R"({"k":)", 300) + "1" + Repeat("}", 300) + "]}",
         "/objects/1" + Repeat("/k", 254)},
        {"unterminated string", "[\"" + Repeat("[", 1000), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::JsonText::TooDeep(c.text), c.tooDeepAt);
    }
    // Parse has to refuse the text by depth and throw the error type that carries a path, although
    // the brackets are never closed and the text is bad JSON as well.
    try {
        engine::JsonText::Parse(Repeat("[", 600000));
        ADD_FAILURE() << "deep text parsed";
    } catch (const engine::JsonTextError& e) {
        EXPECT_NE(std::string(e.what()).find("deeper than 256"), std::string::npos);
        // rfind from position 0 matches only at the start, so this tests a prefix without spelling
        // out the long path.
        EXPECT_EQ(e.path().rfind("/0/0", 0), 0u);
    }
}

// A bad value anywhere refuses the whole scene with a single log line. Values are named by their
// JSON path, while text that does not parse has no path to give and is reported at /.
TEST(SceneLoad, BadNumbersNestingAndTypesNameTheFileAndPath) {
    // The number cases fail at different stages. 1e400 fits no double, so the text itself is
    // refused; 1e308 does fit, so the field reports it as not finite; 10001 is an ordinary number
    // just past the range. In the same way 2000000000 fits in 32 bits and is refused as a count,
    // while 99999999999 does not fit at all.
    struct Case {
        const char* what;
        std::string scene;
        const char* expect;  // fragment of the one error line
    } cases[] = {
        {"half a million nested arrays in a field",
         R"({"objects":[{"name":"a","position":)" + Repeat("[", 500000) + "]}]}",
         "assets/scenes/Bad.json: /objects/0/position/0/0/0"},
        {"ten thousand nested children", R"({"objects":[)" + NestedChildren(10000) + "]}",
         "assets/scenes/Bad.json: /objects/0/children/0/children/0"},
        {"position of 1e308", R"({"objects":[{"name":"a","position":[1e308,0]}]})",
         "/objects/0/position: expected a finite number"},
        {"position out of range", R"({"objects":[{"name":"a","position":[10001,0]}]})",
         "/objects/0/position: expected a position or size from -10000 to 10000"},
        {"number too big for JSON", R"({"objects":[{"name":"a","position":[1e400,0]}]})",
         "assets/scenes/Bad.json: /: not valid JSON"},
        {"scale out of range", R"({"objects":[{"name":"a","scale":[1001,1]}]})",
         "/objects/0/scale: expected a scale from -1000 to 1000"},
        {"rotation out of range", R"({"objects":[{"name":"a","rotation":[0,0,-3601]}]})",
         "/objects/0/rotation: expected an angle in degrees"},
        {"negative time",
         R"({"objects":[{"name":"a","components":[{"type":"ParticleEmitter","duration":-1}]}]})",
         "/objects/0/components/0/duration: expected a time in seconds from 0 to 10000"},
        {"speed too high",
         R"({"objects":[{"name":"a","components":[{"type":"ParticleEmitter","speed":1e5}]}]})",
         "/objects/0/components/0/speed: expected a speed"},
        {"huge particle count",
         R"({"objects":[{"name":"a","components":[
             {"type":"ParticleEmitter","maxParticles":2000000000}]}]})",
         "/objects/0/components/0/maxParticles: expected a count"},
        {"integer beyond 32 bits",
         R"({"objects":[{"name":"a","components":[
             {"type":"ParticleEmitter","burst":99999999999}]}]})",
         "/objects/0/components/0/burst: expected an integer that fits in 32 bits"},
        {"NaN as a string", R"({"objects":[{"name":"a","position":["NaN",0]}]})",
         "/objects/0/position: expected numbers"},
        {"null position", R"({"objects":[{"name":"a","position":null}]})",
         "/objects/0/position: expected an array of 2 to 3 numbers"},
        {"null name", R"({"objects":[{"name":null}]})", "/objects/0/name: expected a string"},
        {"children not an array", R"({"objects":[{"name":"a","children":{}}]})",
         "/objects/0/children: expected an array"},
        {"objects null", R"({"objects":null})", "/objects: a scene file needs"},
        {"object not an object", R"({"objects":[7]})", "/objects/0: expected an object"},
        {"top level array", R"([1,2])", "/objects: a scene file needs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world and log capture for each case, so that the count of one line below belongs
        // to this case alone.
        TestWorld w;
        engine::ScopedLogCapture log;
        EXPECT_FALSE(w.LoadSceneFromJson("Bad", c.scene, "assets/scenes/Bad.json"));
        // ASSERT rather than EXPECT, because the lines below read the first entry and there may be
        // none.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find(c.expect), std::string::npos) << log.lines()[0].text;
        // Many of the expected fragments start at the path, so the file name in front of it is
        // checked here for every case.
        EXPECT_NE(log.lines()[0].text.find("assets/scenes/Bad.json: /"), std::string::npos);
    }
}

TEST(SceneLoad, NestingUnderTheLimitAndEdgeValuesStillLoad) {
    // Values on the limits are still allowed: 10000, 3600, a scale of 0 and a duration of 0. The
    // 120 children make 240 levels, and the innermost object, the objects array and the root bring
    // that to 243, under 256.
    const std::string scenes[] = {
        R"({"objects":[)" + NestedChildren(120) + "]}",
        R"({"objects":[{"name":"a","position":[-10000,10000,0],"scale":[0,0],
            "rotation":[0,0,3600]}]})",
        R"({"objects":[{"name":"a","components":[{"type":"ParticleEmitter","duration":0,
            "speed":[0,10000]}]}]})",
    };
    for (const std::string& scene : scenes) {
        TestWorld w;
        EXPECT_TRUE(w.LoadSceneFromJson("Fine", scene, "assets/scenes/Fine.json")) << scene;
    }
}

// The scene that places the prefab is well formed, so the error has to name the prefab's file and
// a path inside it, not the scene.
TEST(SceneLoad, BadPrefabsNameThePrefabFile) {
    struct Case {
        const char* what;
        std::string prefab;
        const char* expect;
    } cases[] = {
        {"deep nesting", R"({"name":"T","tag":)" + Repeat("[", 100000) + "}",
         "assets/prefabs/Tool.json: /tag/0/0"},
        {"not an object", "[]", "assets/prefabs/Tool.json: /: a prefab is one object"},
        {"huge position", R"({"name":"T","position":[0,-1e300]})",
         "assets/prefabs/Tool.json: /position: expected a finite number"},
        {"deep children", NestedChildren(5000), "assets/prefabs/Tool.json: /children/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made inside the loop, so each case has its own asset folder and no Tool.json from the
        // case before.
        TempAssets assets;
        assets.Write("prefabs/Tool.json", c.prefab);
        TestWorld w;
        engine::ScopedLogCapture log;
        EXPECT_FALSE(w.LoadSceneFromJson("Bad", R"({"objects":[{"prefab":"Tool"}]})",
                                         "assets/scenes/Bad.json"));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find(c.expect), std::string::npos) << log.lines()[0].text;
        // The check has to find the same fault without the scene being loaded from a file. No
        // build.json is written here, which can add an error of its own, so only the first error
        // is compared and the number is left open.
        auto errors = engine::SceneLoader::CheckAll(w);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find(c.expect), std::string::npos) << errors[0];
    }
}

// A build list is either a plain array or an object with a scenes array, and the path follows the
// form used: the second name is /1 in the first and /scenes/1 in the second.
TEST(SceneLoad, BadBuildListsAreReportedByTheCheck) {
    struct Case {
        const char* what;
        std::optional<std::string> list;  // nullopt: no build.json at all
        const char* expect;
    } cases[] = {
        {"missing", std::nullopt, "assets/scenes/build.json: /: missing"},
        {"empty", "[]", "assets/scenes/build.json: /: no scenes listed"},
        {"empty object list", R"({"scenes":[]})", "assets/scenes/build.json: /scenes: no scenes"},
        {"garbage", "scenes: Good", "assets/scenes/build.json: /: not valid JSON"},
        {"deep", Repeat("[", 1000), "assets/scenes/build.json: /0/0"},
        {"not a list", R"({"scenes":"Good"})", "/scenes: expected an array of scene names"},
        {"a number among names", R"(["Good", 3])", "build.json: /1: expected a scene name"},
        {"null among names", R"({"scenes":["Good", null]})", "/scenes/1: expected a scene name"},
        {"a name with no file", R"(["Good", "Nowhere"])",
         "build.json: /1: scene \"Nowhere\" has no file"},
        {"a name that leaves the folder", R"(["Good", "../Good"])", "/1: scene \"../Good\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempAssets assets;
        // The one scene is valid, so the single error expected below can come only from the build
        // list. "../Good" is refused as a name even though a Good.json exists.
        assets.Write("scenes/Good.json", R"({"objects":[]})");
        if (c.list) assets.Write("scenes/build.json", *c.list);
        TestWorld w;
        auto errors = engine::SceneLoader::CheckAll(w);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.expect), std::string::npos) << errors[0];
    }
}

// Text handed over directly gets the same depth limit as files. The second argument is the name
// the error is reported under, and the caller gets a null object back.
TEST(SceneLoad, ObjectsFromTextAreBoundedToo) {
    TestWorld w;
    engine::ScopedLogCapture log;
    // One closing brace for 400000 open ones: the depth has to be reported before the missing
    // braces are.
    std::string deep = R"({"name":"x","tag":)" + Repeat("{\"a\":", 400000) + "}";
    EXPECT_EQ(w.InstantiateFromText(deep, "resources/_PelManager.json"), nullptr);
    EXPECT_TRUE(log.Contains("resources/_PelManager.json: /tag/a/a"));
}
