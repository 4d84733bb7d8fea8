/*
 * Answers the parent gate over one driver session: the question's text becomes digits, and each
 * digit becomes a key that is looked up and pressed. The question is read once, before the first
 * tap.
 */
#include "e2e/GateAnswer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace testing_support {

using nlohmann::json;

namespace {
int DigitOf(const std::string& word) {
    static const char* words[] = {"zero", "one", "two",   "three", "four",
                                  "five", "six", "seven", "eight", "nine"};
    for (int d = 0; d < 10; ++d)
        if (word == words[d]) return d;
    return -1;
}
}  // namespace

std::vector<int> GateDigits(DriverSession& s) {
    json q = s.SendJson({{"cmd", "find"}, {"path", "ParentGate/Panel/Card/Question"}});
    // A panel that exists but is inactive counts as no question.
    if (q["ok"] != true || q["activeInHierarchy"] != true || !q.contains("text")) return {};
    std::vector<int> digits;
    std::stringstream words(q["text"].get<std::string>());
    std::string word;
    while (std::getline(words, word, ',')) {
        // Splitting "seven, two, five" at commas leaves " two" and " five"; the leading spaces
        // must go before the exact comparison in DigitOf.
        word.erase(0, word.find_first_not_of(' '));
        int d = DigitOf(word);
        // One unknown word discards the digits already read, so callers never get part of an
        // answer.
        if (d < 0) return {};
        digits.push_back(d);
    }
    return digits;
}

void TapGateKey(DriverSession& s, int digit) {
    json key = s.SendJson(
        {{"cmd", "find"}, {"path", "ParentGate/Panel/Card/Keypad/Key" + std::to_string(digit)}});
    ASSERT_TRUE(key.contains("screen")) << "the key is not drawn: " << key.dump();
    for (const char* action : {"down", "up"}) {
        json answer = s.SendJson({{"cmd", "pointer"},
                                  {"action", action},
                                  {"space", "screen"},
                                  {"x", key["screen"][0]},
                                  {"y", key["screen"][1]}});
        ASSERT_EQ(answer["ok"], true) << answer.dump();
        // Stepping after each action puts the press and the release in different frames.
        s.SendJson({{"cmd", "step"}, {"frames", 2}});
    }
}

void AnswerGate(DriverSession& s) {
    std::vector<int> digits = GateDigits(s);
    ASSERT_EQ(digits.size(), 3u) << "no question to answer";
    for (int d : digits) TapGateKey(s, d);
}

}  // namespace testing_support
