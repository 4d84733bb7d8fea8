/*
 * Turns argv into an AppOptions with CLI11 and refuses values a run could not use. ParseOptions
 * declares the options, parses once, copies over the values whose absence must stay visible, and
 * last weighs the run's length against its frame time. Within supplies the range checks, which
 * CLI11 runs on the text of a value during the parse. A failure, like a request for help or the
 * version, comes back as an empty optional with the exit code set; on success the exit code is
 * left untouched.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <CLI/CLI.hpp>

namespace app {

namespace {
// A number check that also refuses nan and inf (CLI11's ranges let nan through).
CLI::Validator Within(double lo, bool loOpen, double hi, const std::string& what) {
    // The capture is by copy because the validator is called during the parse, after the
    // references handed to this function may be gone. It returns the message to refuse a value and
    // an empty string to accept it.
    return CLI::Validator(
        [=](const std::string& v) -> std::string {
            double d = 0;
            // With lo 0 and loOpen set, 0 is not below lo but is caught by d <= lo; without loOpen
            // it is accepted.
            if (!CLI::detail::lexical_cast(v, d) || !std::isfinite(d) || d < lo ||
                (loOpen && d <= lo) || d > hi)
                return what;
            return {};
        },
        "");
}
}  // namespace

std::optional<AppOptions> ParseOptions(int argc, char** argv, int* exitCode) {
    AppOptions o;
    CLI::App cli{"dentist: a children's dentist game"};
    cli.set_version_flag("--version", std::string("dentist ") + DENTIST_VERSION,
                         "print the game's version and exit");
    cli.add_flag("--headless", o.headless, "run without a window");
    cli.add_flag("--check-assets", o.checkAssets, "load every scene and prefab, print errors");
    // Parsed into a plain local and copied into the optional only when the flag was seen, so
    // --frames 0 stays distinct from no --frames.
    long frames = 0;
    double seconds = 0;
    auto* fOpt =
        cli.add_option("--frames", frames, "run this many frames, then exit")
            ->check(Within(0, false, 1e9, "--frames must be a whole number from 0 to 1e9"));
    auto* sOpt =
        cli.add_option("--seconds", seconds, "run this many game seconds, then exit")
            ->check(Within(0, true, 1e6, "--seconds must be a finite number above 0, at most 1e6"));
    cli.add_option("--dt", o.dt, "fixed frame time in seconds (headless)")
        ->check(Within(0, true, 1.0 / 3.0, "--dt must be above 0 and at most 1/3 of a second"));
    uint64_t seed = 1;
    auto* seedOpt = cli.add_option(
        "--seed", seed, "seed of the shared random source (headless: 1; a window: a new one)");
    cli.add_option("--data-dir", o.dataDir, "folder of the player's data");
    cli.add_option("--scene", o.scene, "start in this scene");
    cli.add_flag("--offline", o.offline, "start without internet");
    cli.add_flag("--driver", o.driver, "read JSON commands on stdin, answer on stdout");
    cli.add_flag("--autoplay", o.autoplay, "play every animal through the pointer, then exit");
    cli.add_option("--trace", o.trace, "write what happens as JSON lines to FILE");
    cli.add_option("--input", o.input, "play timed pointer and network actions from FILE");
    double every = 0;
    auto* eOpt = cli.add_option("--screenshot-every", every,
                                "write a picture every S game seconds (to --out)")
                     ->check(Within(0, true, 1e6,
                                    "--screenshot-every must be a finite number above 0, at most "
                                    "1e6"));
    cli.add_option("--screenshot-at", o.screenshotAt,
                   "write a picture at each game second T (several: 1 2.5 4 or 1,2.5,4)")
        ->check(Within(0, false, 1e6, "--screenshot-at must be a finite number from 0 to 1e6"))
        ->delimiter(',')
        ->expected(1, CLI::detail::expected_max_vector_size)
        ->allow_extra_args(true);
    cli.add_option("--out", o.out, "folder the pictures go to");
    std::string size;
    cli.add_option("--size", size, "window (or picture) size in pixels, WxH")
        ->check([](const std::string& v) -> std::string {
            int w = 0, h = 0;
            char x = 0, extra = 0;
            // The last %c finds leftovers: 1280x720 converts three fields, 1280x720p four and
            // 1280x only two.
            if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w < 16 ||
                h < 16 || w > 8192 || h > 8192)
                return "the size must be WxH, 16 to 8192 pixels each";
            return {};
        });
    cli.add_flag("--software-render", o.softwareRender, "draw the window without the GPU");
    try {
        // Requests for help or the version are thrown as ParseError too; exit prints their text
        // and gives 0.
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        *exitCode = cli.exit(e);
        return std::nullopt;
    }
    if (*fOpt) o.frames = frames;
    if (*sOpt) o.seconds = seconds;
    if (*eOpt) o.screenshotEvery = every;
    if (*seedOpt) o.seed = seed;
    if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &o.width, &o.height);
    // A run measured in game seconds must stay countable in frames: a tiny --dt with a long
    // run would count past what a frame counter holds.
    if (!o.frames && !o.driver) {
        // These fallbacks and the picture times mirror the limits AppRun::Plug sets, so change
        // them together. With --autoplay and --dt 0.000001 the count is 3600 / 0.000001 = 3.6e9,
        // which is refused; the plain 5 seconds give 5 million, which passes.
        double seconds = o.seconds.value_or(o.autoplay ? 3600.0 : 5.0);
        for (double at : o.screenshotAt) seconds = std::max(seconds, at);
        if (seconds / o.dt > 1e9) {
            std::fprintf(stderr,
                         "--dt %g is too small for a run of %g game seconds (more than 1e9 "
                         "frames)\n",
                         o.dt, seconds);
            *exitCode = 2;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
