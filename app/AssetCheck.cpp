/*
 * Loads the game's data and gathers what goes wrong as lines of text. Run begins with the engine's
 * own check of scenes and prefabs, then starts the level scenes, each in a world of its own, then
 * reads the JSON under config and resources. For those files a Reader does the work, and CheckFile
 * turns what it throws into an error line. Faults are collected rather than ending the pass, so
 * one run shows them together; Main prints them and derives the exit code.
 */
#include "app/AssetCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <new>
#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "game/ads/AdConfigList.h"
#include "game/ads/GameConfig.h"
#include "game/treatment/RequiredObjects.h"
#include "sdk/SandboxSettingsFile.h"
#include "sdk/ads/SandboxAdsSettings.h"
#include "sdk/analytics/SandboxAnalyticsService.h"
#include "sdk/analytics/SandboxMessagingService.h"
#include "sdk/analytics/SandboxRemoteConfigService.h"
#include "sdk/attribution/SandboxAttributionService.h"
#include "sdk/purchasing/SandboxPurchasingService.h"
#include "sdk/review/SandboxReviewSettings.h"

namespace app {

namespace fs = std::filesystem;

namespace {

using Reader = std::function<void(std::string_view text, const std::string& shown)>;

template <class S>
Reader ReaderOf() {
    return [](std::string_view text, const std::string& shown) { S::FromJson(text, shown); };
}

// Each settings file with the reader its service uses.
const std::pair<const char*, Reader>& ConfigReader(size_t i) {
    // Built on the first call and kept. The index is not checked, so callers count up from 0 and
    // stop at the entry whose name is null, which has to stay last. A settings file with no entry
    // here is only parsed as plain JSON.
    static const std::pair<const char*, Reader> readers[] = {
        {"ads_sandbox.json", ReaderOf<sdk::ads::SandboxAdsSettings>()},
        {game::ads::GameConfig::LOCAL_SETTINGS_FILE,
         ReaderOf<game::ads::GameConfig::LocalSettings>()},
        {"analytics_sandbox.json", ReaderOf<sdk::analytics::SandboxAnalyticsService::Settings>()},
        {"attribution_sandbox.json",
         ReaderOf<sdk::attribution::SandboxAttributionService::Settings>()},
        {"messaging_sandbox.json", ReaderOf<sdk::analytics::SandboxMessagingService::Settings>()},
        {"purchasing_sandbox.json",
         ReaderOf<sdk::purchasing::SandboxPurchasingService::Settings>()},
        {"remote_config.json", ReaderOf<sdk::analytics::SandboxRemoteConfigService::Settings>()},
        {"review_sandbox.json", ReaderOf<sdk::review::SandboxReviewSettings>()},
        {nullptr, Reader()},
    };
    return readers[i];
}

// Any other JSON file: it has to parse, within the nesting limit.
void PlainJson(std::string_view text, const std::string& shown) {
    // Parse sees only the text, so its error knows the JSON path but not the file; the rethrow
    // adds the file's name.
    try {
        engine::JsonText::Parse(text);
    } catch (const engine::JsonTextError& e) {
        throw engine::SceneError(shown, e.path(), e.what());
    }
}

void CheckFile(const fs::path& p, const std::string& shown, const Reader& read,
               std::vector<std::string>& errors) {
    auto text = engine::Assets::ReadText(p);
    if (!text) {
        errors.push_back(shown + ": /: cannot read the file");
        return;
    }
    // bad_alloc is itself a std::exception, so its handler has to come first.
    try {
        read(*text, shown);
    } catch (const std::bad_alloc&) {
        errors.push_back(shown + ": /: not enough memory to read it");
    } catch (const std::exception& e) {
        std::string what = e.what();
        // A message that already begins with the file's name is kept; another gets the name and
        // the root path in front. For a.json, "bad value" becomes "a.json: /: bad value".
        errors.push_back(what.rfind(shown, 0) == 0 ? what : shown + ": /: " + what);
    }
}

std::vector<fs::path> JsonFiles(const fs::path& dir, bool recursive) {
    std::vector<fs::path> out;
    // With ec passed in, a folder that is missing gives an empty list instead of an exception.
    std::error_code ec;
    auto take = [&](const fs::directory_entry& e) {
        if (e.is_regular_file(ec) && e.path().extension() == ".json") out.push_back(e.path());
    };
    if (recursive) {
        for (auto& e : fs::recursive_directory_iterator(dir, ec)) take(e);
    } else {
        for (auto& e : fs::directory_iterator(dir, ec)) take(e);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Each level's scene against what the level's code needs (the same list the game checks
// before it starts the level). A scene that does not load is reported by the scene check.
void CheckLevelScenes(std::vector<std::string>& errors) {
    for (const std::string& scene : game::treatment::RequiredObjects::Scenes()) {
        if (!fs::exists(engine::Assets::Root() / "scenes" / (scene + ".json"))) continue;
        // A fresh world per level, so objects left by one scene cannot satisfy the needs of the
        // next.
        engine::World world;
        // What the scene's own components cannot find when they wake up and start is told
        // as the scene's errors.
        engine::CapturingLogSink told;
        engine::Log::SetStderr(false);
        engine::Log::AddSink(&told);
        const bool loaded = world.LoadSceneNow(scene);
        if (loaded) world.Frame(1.0 / 60);
        // Both calls come before the continue below: the log was given a pointer to the local
        // told, and standard error would otherwise stay off for the rest of the run.
        engine::Log::RemoveSink(&told);
        engine::Log::SetStderr(true);
        if (!loaded) continue;
        // Only errors that speak of something missing are taken over; the other captured lines are
        // dropped.
        for (const auto& line : told.lines())
            if (line.level == engine::LogLevel::Error &&
                line.text.find("missing") != std::string::npos)
                errors.push_back("assets/scenes/" + scene + ".json: /objects: " + line.text);
        // Each as the game tells it when it refuses to start the level.
        for (const std::string& fault : game::treatment::RequiredObjects::Faults(
                 world, *game::treatment::RequiredObjects::Of(scene)))
            errors.push_back("assets/scenes/" + scene + ".json: /objects: " + scene +
                             " cannot start: " + fault);
    }
}

}  // namespace

std::vector<std::string> AssetCheck::Run() {
    std::vector<std::string> errors;
    {
        engine::World world;
        // This assigns the list rather than adding to it, so it has to run before the checks that
        // append.
        errors = engine::SceneLoader::CheckAll(world);
    }
    CheckLevelScenes(errors);
    engine::World world;

    for (const fs::path& p : JsonFiles(engine::Assets::Root() / "config", false)) {
        std::string name = p.filename().string();
        Reader read = PlainJson;
        for (size_t i = 0; ConfigReader(i).first; ++i)
            if (name == ConfigReader(i).first) read = ConfigReader(i).second;
        CheckFile(p, sdk::SandboxSettingsFile::Shown(name.c_str()), read, errors);
    }

    fs::path resources = engine::Assets::Root() / "resources";
    for (const fs::path& p : JsonFiles(resources, true)) {
        std::error_code ec;
        // The name keeps its subfolders: resources/ui/shop.json gives ui/shop and is shown as
        // assets/resources/ui/shop.json. The two special names below therefore match only at the
        // top of resources.
        std::string rel = fs::relative(p, resources, ec).replace_extension().generic_string();
        std::string shown = "assets/resources/" + rel + ".json";
        Reader read = PlainJson;
        if (rel == "AdConfigList") {
            // Every bad unit, as the game leaves each out.
            read = [&errors](std::string_view text, const std::string& file) {
                // Bad units come back in skipped, not as an exception, and go into the list as
                // they are, past CheckFile, so one file can add several lines.
                std::vector<std::string> skipped;
                game::ads::AdConfigList::FromJson(text, file, &skipped);
                errors.insert(errors.end(), skipped.begin(), skipped.end());
            };
        } else if (rel == "_PelManager") {
            // An object template, built the way the game instantiates it.
            read = [&world](std::string_view text, const std::string& file) {
                if (auto error = engine::SceneLoader::CheckObjectText(world, text, file))
                    throw std::runtime_error(*error);
            };
        }
        CheckFile(p, shown, read, errors);
    }
    std::sort(errors.begin(), errors.end());
    return errors;
}

int AssetCheck::Main() {
    // The total is printed even when it is 0. Three errors give three lines, then "3 error(s)",
    // and exit code 1.
    auto errors = Run();
    for (const auto& e : errors) std::printf("%s\n", e.c_str());
    std::printf("%zu error(s)\n", errors.size());
    return errors.empty() ? 0 : 1;
}

}  // namespace app
