/*
 * Wires the configured buttons to star counts by their position in the list and turns each click
 * into a reported rating followed by a fade-out. Read supplies the paths that Awake and Start
 * resolve, so it has to run before them. Show and Hide set the input flags and leave the tweening
 * to Animate. The buttons that Start attached to are kept so that OnDestroy can detach from them.
 */
#include "game/ui/PanelRate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/ObjectPath.h"
#include "game/ui/PanelRateGame.h"

namespace game::ui {

ENGINE_REGISTER_COMPONENT(PanelRate);

void PanelRate::Read(const engine::Settings& s) {
    s.Get("canvasGroup", _groupPath);
    s.Get("buttons", _buttonPaths);
}

void PanelRate::Awake() {
    engine::GameObject* holder =
        _groupPath.empty() ? gameObject() : ObjectPath::Require(this, _groupPath);
    // A group assigned before Awake is kept. If the field stays null, Animate only scales and the
    // input flags are not touched.
    if (!canvasGroup) canvasGroup = holder->GetComponent<engine::CanvasGroup>();
}

void PanelRate::Start() {
    for (size_t i = 0; i < _buttonPaths.size(); ++i) {
        engine::GameObject* go = ObjectPath::Require(this, _buttonPaths[i]);
        auto* button = go->GetComponent<engine::Button>();
        if (!button) throw engine::MissingObject(engine::Str(go->path(), " has no Button"));
        // Index 0 gives 1 star and index 4 gives 5, so reordering the paths changes the ratings.
        int stars = static_cast<int>(i) + 1;
        button->onClick.Add(engine::Handler<>::Fn(this, go, [this, stars] { RateGame(stars); }));
        _bound.emplace_back(button);
    }
}

void PanelRate::OnDestroy() {
    for (auto& button : _bound)
        if (button) button->onClick.RemoveOwner(this);
    _bound.clear();
}

void PanelRate::RateGame(int rate) {
    if (rate == 5) {
        engine::Log::Info(engine::Str(">>>>>>>>rate:", rate));
        PanelRateGame::StartReviewFlow();
    }
    PanelRateGame::ReportRating(rate);
    Hide();
}

void PanelRate::Animate(float fromAlpha, float toAlpha, float fromScale, float toScale) {
    // Tweens still running are stopped first, or a Hide during a Show would leave two tweens
    // writing the same scale.
    engine::Tweens::Kill(world(), transform());
    engine::CanvasGroup* group = canvasGroup.get();
    if (group) {
        engine::Tweens::Kill(world(), group);
        group->SetAlpha(fromAlpha);
        engine::Tweens::Fade(group, toAlpha, SHOW_SECONDS).SetEase(engine::Ease::OutExpo);
    }
    transform()->SetLocalScale({fromScale, fromScale, 1});
    engine::Tweens::Scale(transform(), engine::Vector3{toScale, toScale, 1}, SHOW_SECONDS)
        .SetEase(engine::Ease::OutExpo);
}

void PanelRate::Show() {
    gameObject()->SetActive(true);
    if (auto* group = canvasGroup.get()) {
        group->SetBlocksRaycasts(true);
        group->SetInteractable(true);
    }
    Animate(0.0f, 1.0f, SMALL_SCALE, 1.0f);
}

void PanelRate::Hide() {
    if (auto* group = canvasGroup.get()) {
        // Input is cut before the fade begins, so a second click during the 0.3 s cannot rate
        // again.
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
    }
    Animate(1.0f, 0.0f, 1.0f, SMALL_SCALE);
}

}  // namespace game::ui
