/*
 * Shows a line of text on one shared card and hides it again by the frame clock. Show finds the
 * notice or instantiates it, Awake records it in s_instance, and Update switches the card off once
 * hideAt_ is reached. Show relies on Awake having run by the time Instantiate returns.
 */
#include "game/ui/LinkNotice.h"

#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/SingletonCore.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(LinkNotice);

engine::Ref<LinkNotice> LinkNotice::s_instance;

namespace {
constexpr float kPopSeconds = 0.25f;
}  // namespace

bool LinkNotice::Open(std::string_view url) {
    if (engine::Application::Get().OpenURL(url)) return true;
    Show(CANNOT_OPEN);
    return false;
}

void LinkNotice::Show(const std::string& text) {
    LinkNotice* notice = s_instance.get();
    if (!core::SingletonCore::IsLive(notice)) {
        engine::World* world = engine::World::Current();
        engine::GameObject* go = world ? world->Instantiate(PREFAB) : nullptr;
        notice = go ? go->GetComponent<LinkNotice>() : nullptr;
        // Awake sets s_instance only after its objects are found, so a mismatch means the new
        // notice did not finish its set-up, and its object is removed again.
        if (!notice || notice != s_instance.get()) {
            engine::Log::Error("The link notice could not be made");
            if (go && world) world->Destroy(go);
            return;
        }
    }
    engine::GameObject* card = notice->card_.get();
    if (!card) return;
    notice->text_->SetText(text);
    notice->hideAt_ = notice->world().Service<engine::Clock>().frameSeconds() + SHOW_SECONDS;
    // A card already showing gets the new text and time without a second pop: shown at 10 s and
    // again at 12 s, it goes at 15 s.
    if (!card->activeSelf()) {
        card->SetActive(true);
        card->transform()->SetLocalScale({0, 0, 1});
        engine::Tweens::Scale(card->transform(), engine::Vector3::one(), kPopSeconds)
            .SetEase(engine::Ease::OutBack);
    }
}

bool LinkNotice::isShowing() const {
    return card_ && card_->activeSelf();
}

void LinkNotice::Read(const engine::Settings& s) {
    s.Get("card", cardPath_);
    s.Get("text", textPath_);
}

void LinkNotice::Awake() {
    // A second copy removes itself and leaves s_instance with the first.
    if (core::SingletonCore::IsLive(s_instance.get()) && s_instance.get() != this) {
        world().Destroy(gameObject());
        return;
    }
    card_ = engine::Require(gameObject(), cardPath_);
    text_ = engine::Require<engine::Text>(engine::Require(gameObject(), textPath_));
    card_->SetActive(false);
    s_instance = this;
    world().DontDestroyOnLoad(gameObject());
}

void LinkNotice::Update() {
    if (!isShowing()) return;
    if (world().Service<engine::Clock>().frameSeconds() < hideAt_) return;
    // Ends any tween left on the card, so nothing goes on scaling it while it is off.
    engine::Tweens::Kill(world(), card_->transform());
    card_->SetActive(false);
}

}  // namespace game::ui
