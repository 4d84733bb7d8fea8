// Command-line values are checked where they enter: a value that would never end a run, spin
// or overflow is refused with the option's name.

#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScreenshotSchedule.h"

namespace {

// Builds an argv as main would get it, with the program name in front, and returns the options or
// nothing. The pointers in argv point into the strings of args, so args is a copy that has to stay
// alive and unchanged until ParseOptions returns.
std::optional<app::AppOptions> Parse(std::vector<std::string> args, int* code) {
    // The name goes in before the pointers are taken, because an insert can move the strings and
    // leave earlier pointers dangling.
    args.insert(args.begin(), "dentist");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    // Both streams are held back so that refusals do not clutter the test log. Each capture must
    // be ended before returning: gtest allows one capturer per stream, and the next Parse starts
    // new ones.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    auto o = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), code);
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    return o;
}

}  // namespace

// Besides each option's own range, the last five rows check options together. A step of 1e-6 s
// over 2000 s makes 2e9 frames and is refused, while 900 s makes 9e8 and passes. A tiny step is
// fine once --frames or --driver decides how long the run is.
TEST(AppOptions, NumbersOutsideTheirRangeAreRefused) {
    struct Case {
        std::vector<std::string> args;
        bool accepted;
    } cases[] = {
        {{"--dt", "0.0166"}, true},
        {{"--dt", "0.3333333"}, true},
        {{"--dt", "0.34"}, false},
        {{"--dt", "0"}, false},
        {{"--dt", "-0.01"}, false},
        {{"--dt", "nan"}, false},
        {{"--dt", "inf"}, false},
        {{"--seconds", "5"}, true},
        {{"--seconds", "1000000"}, true},
        {{"--seconds", "1e300"}, false},
        {{"--seconds", "0"}, false},
        {{"--seconds", "nan"}, false},
        {{"--seconds", "-3"}, false},
        {{"--screenshot-every", "0.5"}, true},
        {{"--screenshot-every", "1e-300"}, true},
        {{"--screenshot-every", "1e7"}, false},
        {{"--screenshot-every", "nan"}, false},
        {{"--screenshot-every", "0"}, false},
        {{"--screenshot-at", "nan"}, false},
        {{"--screenshot-at", "2"}, true},
        {{"--frames", "1000000000"}, true},
        {{"--frames", "1000000001"}, false},
        {{"--frames", "-1"}, false},
        {{"--frames", "nan"}, false},
        {{"--dt", "1e-300"}, false},  // 5 s of 1e-300 s frames
        {{"--dt", "1e-300", "--frames", "10"}, true},
        {{"--dt", "1e-300", "--driver"}, true},
        {{"--dt", "1e-6", "--seconds", "2000"}, false},
        {{"--dt", "1e-6", "--seconds", "900"}, true},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        // Starts at 0, so a refusal that forgets to set an exit code fails the check below.
        int code = 0;
        auto o = Parse(c.args, &code);
        EXPECT_EQ(o.has_value(), c.accepted);
        if (!c.accepted) {
            EXPECT_NE(code, 0);
        }
    }
}

// Adding 1e-300 to a time such as 1/60 leaves the double unchanged, so a schedule that caught up
// one interval at a time would never end. Due has to answer once per frame instead, which gives 5
// for 5 frames.
TEST(ScreenshotSchedule, ATinyIntervalGivesAPictureAFrameAndEnds) {
    app::ScreenshotSchedule s(1e-300, {});
    int due = 0;
    for (int frame = 1; frame <= 5; ++frame) due += s.Due(frame / 60.0) ? 1 : 0;
    EXPECT_EQ(due, 5);
    app::ScreenshotSchedule half(0.5, {});
    std::vector<int> frames;
    for (int frame = 1; frame <= 90; ++frame)
        if (half.Due(frame / 60.0)) frames.push_back(frame);
    // Half a second is 30 frames: 30/60, 60/60 and 90/60 are exactly 0.5, 1.0 and 1.5, so a
    // picture falls due on the very frame that reaches the mark.
    EXPECT_EQ(frames, (std::vector<int>{30, 60, 90}));
}
