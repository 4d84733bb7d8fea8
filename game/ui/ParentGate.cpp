/*
 * Puts one question at a time in front of a caller's action. Ask refuses while the lock rests or a
 * question is up, makes the gate when none is live and hands over to Open, which keeps the action
 * in onPassed_. Press then compares each key with digits_ at right_ and either runs the action
 * after the last one or goes through Fail, which drops it. A wrong key leaves the panel up until
 * Update sees wrongUntilUs_ reached and calls EndWrong. The count of wrong answers and the rest
 * itself are kept by ParentGateLock.
 */
#include "game/ui/ParentGate.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Require.h"
#include "engine/core/Settings.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/GameConfig.h"
#include "game/core/SingletonCore.h"
#include "game/ui/ParentGateLock.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(ParentGate);

engine::Ref<ParentGate> ParentGate::s_instance;

namespace {
constexpr const char* kWords[] = {"zero", "one", "two",   "three", "four",
                                  "five", "six", "seven", "eight", "nine"};
}  // namespace

const char* ParentGate::Word(int digit) {
    return digit >= 0 && digit <= 9 ? kWords[digit] : "";
}

std::string ParentGate::Words(const std::array<int, DIGITS>& digits) {
    std::string out;
    for (int d : digits) {
        if (!out.empty()) out += ", ";
        out += Word(d);
    }
    return out;
}

bool ParentGate::Ask(const std::string& reason, std::function<void()> onPassed) {
    // With the gate off the action runs inside this call, before Ask returns; an empty action is
    // accepted and still gives true.
    if (!ads::GameConfig::ParentGate) {
        if (onPassed) onPassed();
        return true;
    }
    if (ParentGateLock::IsLocked()) {
        // Resting after three wrong answers: the clocks on the buttons say so.
        engine::Log::Info(engine::Str("The parent gate rests for ", ParentGateLock::SecondsLeft(),
                                      " s more; \"", reason, "\" is not asked"));
        Trace(reason, "locked");
        return false;
    }
    ParentGate* gate = s_instance.get();
    if (!core::SingletonCore::IsLive(gate)) {
        engine::World* world = engine::World::Current();
        engine::GameObject* go = world ? world->Instantiate(PREFAB) : nullptr;
        gate = go ? go->GetComponent<ParentGate>() : nullptr;
        // Awake sets s_instance only after it has found every object it needs, so a gate that
        // differs from it did not finish its setup and its object is destroyed again.
        if (!gate || gate != s_instance.get()) {
            // Without its panel the question cannot be asked, so nothing is let through.
            engine::Log::Error(
                engine::Str("The parent gate could not be made; \"", reason, "\" does nothing"));
            if (go && world) world->Destroy(go);
            return false;
        }
    }
    if (gate->showing_ || gate->isShowingWrong()) return false;  // one question at a time
    gate->Open(reason, std::move(onPassed));
    return true;
}

void ParentGate::Read(const engine::Settings& s) {
    s.Get("panel", panelPath_);
    s.Get("question", questionPath_);
    s.Get("keys", keyPaths_);
    s.Get("progress", progressPaths_);
    s.Get("closeButton", closePath_);
    s.Get("card", cardPath_);
    // A key's place in the list is the digit it enters, so the count must be exact; the dots may
    // be left out altogether.
    if (keyPaths_.size() != 10) s.Fail("the keypad needs ten keys, 0 to 9", "keys");
    if (progressPaths_.size() != DIGITS && !progressPaths_.empty())
        s.Fail("one progress dot per number", "progress");
}

void ParentGate::Awake() {
    // A second gate removes itself before it binds anything: bound_ stays false, so its OnDestroy
    // returns early, and s_instance still names the first.
    if (core::SingletonCore::IsLive(s_instance.get()) && s_instance.get() != this) {
        world().Destroy(gameObject());
        return;
    }
    panel_ = engine::Require(gameObject(), panelPath_);
    card_ = engine::Require<engine::RectTransform>(engine::Require(gameObject(), cardPath_));
    // Taken before any shake moves the card, as Update offsets from this place and EndWrong puts
    // the card back on it.
    cardHome_ = card_->anchoredPosition();
    question_ = engine::Require<engine::Text>(engine::Require(gameObject(), questionPath_));
    for (const std::string& path : progressPaths_)
        progress_.emplace_back(engine::Require<engine::Image>(engine::Require(gameObject(), path)));
    for (size_t i = 0; i < keyPaths_.size(); ++i) {
        engine::GameObject* key = engine::Require(gameObject(), keyPaths_[i]);
        auto* button = engine::Require<engine::Button>(key);
        int digit = static_cast<int>(i);
        button->onClick.Add(engine::Handler<>::Fn(this, key, [this, digit] { Press(digit); }));
        buttons_.emplace_back(button);
    }
    engine::GameObject* close = engine::Require(gameObject(), closePath_);
    auto* closeButton = engine::Require<engine::Button>(close);
    closeButton->onClick.Add(engine::Handler<>::Fn(this, close, [this] { Close(); }));
    buttons_.emplace_back(closeButton);
    bound_ = true;

    s_instance = this;
    world().DontDestroyOnLoad(gameObject());
    world().sceneLoaded.Add<&ParentGate::OnSceneLoaded>(this);
    panel_->SetActive(false);
}

void ParentGate::OnDestroy() {
    if (!bound_) return;
    for (auto& button : buttons_)
        if (button) button->onClick.RemoveOwner(this);
    buttons_.clear();
    world().sceneLoaded.RemoveOwner(this);
    onPassed_ = nullptr;
}

void ParentGate::Update() {
    // Notices the end of a rest even where no gated button shows its clock.
    ParentGateLock::IsLocked();
    if (!isShowingWrong()) return;
    const int64_t now = world().time().timeUs;
    if (now >= wrongUntilUs_) return EndWrong();
    // A quick side-to-side shake that calms down, as a head shakes "no".
    if (auto* card = card_.get()) {
        const double t = static_cast<double>(now - wrongFromUs_) / 1e6;
        const double calm = 1.0 - t / WRONG_SECONDS;
        // Seven swings a second whose width shrinks evenly to nothing: at t = 0.25 s calm is 0.5
        // and the sine is -1, so dx is -18 pixels.
        const float dx =
            static_cast<float>(SHAKE_PIXELS * calm * std::sin(2.0 * 3.14159265358979 * 7.0 * t));
        card->SetAnchoredPosition({cardHome_.x + dx, cardHome_.y});
    }
}

void ParentGate::Open(const std::string& reason, std::function<void()> onPassed) {
    engine::Random& random = engine::Random::Shared();
    for (int& d : digits_) d = random.Range(0, 10);
    right_ = 0;
    reason_ = reason;
    onPassed_ = std::move(onPassed);
    question_->SetText(Words(digits_));
    ShowProgress();
    showing_ = true;
    panel_->SetActive(true);
    engine::Log::Info(engine::Str("Parent gate asked for ", reason));
    Trace(reason_, "shown");
}

void ParentGate::Press(int digit) {
    if (!showing_) return;
    // right_ is 0 to 2 here, because the third right key clears showing_. For 7, 2, 5 the keys 7
    // and 2 raise it to 2 and 5 passes, while 7 then 5 fails at once against the 2.
    if (digit != digits_[right_]) return Fail("wrong");
    ++right_;
    ShowProgress();
    if (right_ < DIGITS) return;
    // The question is closed and the wrong count cleared before the action runs, so an Ask made
    // from inside it does not find this question still open.
    showing_ = false;
    panel_->SetActive(false);
    ParentGateLock::RightAnswer();
    Trace(reason_, "passed");
    // Taken out first: what it runs may ask the gate again (the corner's own buttons).
    std::function<void()> passed = std::move(onPassed_);
    onPassed_ = nullptr;
    if (passed) passed();
}

void ParentGate::Close() {
    if (showing_) Fail("close");
}

// Ends the question without running its action. A wrong key counts towards the rest and returns
// early, which keeps the panel up for the shake; a close or a scene change hides the panel at
// once.
void ParentGate::Fail(const char* by) {
    showing_ = false;
    onPassed_ = nullptr;
    Trace(reason_, "failed", by);
    if (std::string_view(by) == "wrong") {
        if (ParentGateLock::WrongAnswer())
            engine::Log::Info("Three wrong answers: the parent gate rests for a minute");
        return ShowWrong();
    }
    EndWrong();
}

void ParentGate::ShowWrong() {
    for (auto& dot : progress_)
        if (auto* d = dot.get()) d->SetSprite(DOT_WRONG);
    wrongFromUs_ = world().time().timeUs;
    wrongUntilUs_ = wrongFromUs_ + static_cast<int64_t>(WRONG_SECONDS * 1e6);
}

// Also serves a close or scene change with no shake behind it: -1 is what isShowingWrong takes as
// nothing shown, and the card simply stays at home.
void ParentGate::EndWrong() {
    wrongFromUs_ = wrongUntilUs_ = -1;
    if (auto* card = card_.get()) card->SetAnchoredPosition(cardHome_);
    if (auto* panel = panel_.get()) panel->SetActive(false);
}

void ParentGate::ShowProgress() {
    for (size_t i = 0; i < progress_.size(); ++i)
        if (auto* dot = progress_[i].get())
            dot->SetSprite(static_cast<int>(i) < right_ ? DOT_ON : DOT_OFF);
}

void ParentGate::Trace(const std::string& reason, const char* op, const char* by) {
    if (!engine::Trace::enabled()) return;
    engine::TraceEvent e("gate");
    e.Str("op", op).Str("for", reason);
    if (by) e.Str("by", by);
    engine::Trace::Emit(e);
}

void ParentGate::OnSceneLoaded(const engine::Scene&, engine::LoadSceneMode) {
    if (showing_) Fail("scene");
    // Only a shake already running gets here, because Fail("scene") has itself put wrongUntilUs_
    // back to -1.
    if (isShowingWrong()) EndWrong();  // the new scene starts without the old shake
}

}  // namespace game::ui
