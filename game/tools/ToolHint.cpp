/*
 * Runs two separate animations that point at the step's tool: a wiggle of the tool itself and a
 * glow where it lies. Show picks a resting tool and starts both, and Update advances them by dt.
 * Stopping a wiggle early leaves the glow to finish by itself. The angles saved by Show are the
 * ones StopWiggle puts back, so they mean something only while a wiggle runs.
 */
#include "game/tools/ToolHint.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/media/SpriteRenderer.h"
#include "game/tools/DragHandler.h"
#include "game/tools/StepToolReach.h"
#include "game/ui/C_Audio.h"

namespace game::tools {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// The glow's size in scene units and how much it swells while it shows.
constexpr engine::Vector2 kGlowSize{2.6f, 1.7f};
constexpr float kGlowSwell = 0.2f;

void TraceHint(const char* op, const std::string& tool) {
    if (!engine::Trace::enabled()) return;
    engine::Trace::Emit(engine::TraceEvent("hint").Str("op", op).Str("tool", tool));
}
}  // namespace

ToolHint::ToolHint(const StepToolReach& reach) : _reach(reach) {}

// The tool and the glow object are not destroyed here, so the tool is put back to its rest angle
// and the glow is switched off.
ToolHint::~ToolHint() {
    StopWiggle(true);
    if (engine::GameObject* glow = _glow.get()) glow->SetActive(false);
}

void ToolHint::StepChanged() {
    StopWiggle(true);
}

engine::GameObject* ToolHint::wiggler() const {
    return _wiggler.get();
}

engine::GameObject* ToolHint::glow() const {
    return _glow.get();
}

// Takes the first match in the reach's own order; null when the step is not in play or no tool is
// active, free to drag and out of the hand.
DragHandler* ToolHint::ToolAtRest() const {
    if (!_reach.inPlay()) return nullptr;
    for (const StepToolReach::Tool& tool : _reach.tools()) {
        DragHandler* drag = tool.drag.get();
        if (drag && drag->enabled() && drag->gameObject()->activeInHierarchy() && drag->canDrag() &&
            !drag->isHeld())
            return drag;
    }
    return nullptr;
}

bool ToolHint::Show() {
    // Starting again in mid-swing would save a tilted angle as the rest angle and leave the tool
    // crooked.
    if (wiggling()) return false;
    DragHandler* drag = ToolAtRest();
    if (!drag) return false;
    engine::GameObject* tool = drag->gameObject();
    _wiggler = tool;
    _restAngles = tool->transform()->localEulerAngles();
    _wiggleTime = 0;
    StartGlow(tool);
    TraceHint("wiggle", _reach.stepTool());
    return true;
}

void ToolHint::TookUp(engine::GameObject* held) {
    if (!wiggling()) return;
    // The tool now in hand has its in-hand pose from its drag handler: leave it be.
    StopWiggle(_wiggler.get() != held);
}

bool ToolHint::WrongTool(engine::GameObject* pressed) {
    if (!pressed || !_reach.inPlay() || pressed->name() == _reach.stepTool()) return false;
    // A press turned away here does not restart the clock, so steady tapping still gets an answer
    // about once a second.
    if (_sinceNotYet < NOT_YET_GAP) return false;
    _sinceNotYet = 0;
    ui::C_Audio::f_PlayOneShot(NOT_YET_SOUND);
    TraceHint("not_yet", pressed->name());
    // The result is ignored: the press counts as answered even when a wiggle is already running or
    // no tool is at rest.
    Show();
    return true;
}

void ToolHint::Update(float dt) {
    _sinceNotYet += dt;
    if (engine::GameObject* tool = _wiggler.get()) {
        _wiggleTime += dt;
        // u goes from 0 to 1 over the wiggle. At 0.075 s it is 0.125, so the sine is 1 and the
        // swing is 14 * 0.875 = 12.25 degrees.
        const float u = _wiggleTime / WIGGLE_SECONDS;
        if (u >= 1 || !tool->activeInHierarchy()) {
            StopWiggle(true);
        } else {
            // Two swings each way, fading out, so it comes to rest on its own angle.
            const float swing = WIGGLE_DEGREES * std::sin(4 * kPi * u) * (1 - u);
            tool->transform()->SetLocalEulerAngles(_restAngles + engine::Vector3{0, 0, swing});
        }
    } else if (_wiggler) {
        _wiggler.reset();
    }
    // _glowTime begins at GLOW_SECONDS, so this stays idle until StartGlow sets it to 0. Opacity
    // is full at 0.4 s and back to nothing at 0.8 s, while the scale grows from 0.9 to 1.1.
    if (engine::SpriteRenderer* sprite = _glowSprite.get(); sprite && _glowTime < GLOW_SECONDS) {
        _glowTime += dt;
        // The cap keeps a long last frame from pushing the sine below zero.
        const float u = std::fmin(1.0f, _glowTime / GLOW_SECONDS);
        sprite->SetAlpha(std::sin(kPi * u));
        const float s = 1 - kGlowSwell / 2 + kGlowSwell * u;
        sprite->transform()->SetLocalScale({s, s, 1});
        if (u >= 1) sprite->gameObject()->SetActive(false);
    }
}

void ToolHint::StopWiggle(bool restore) {
    if (engine::GameObject* tool = _wiggler.get(); tool && restore)
        tool->transform()->SetLocalEulerAngles(_restAngles);
    _wiggler.reset();
}

void ToolHint::StartGlow(engine::GameObject* tool) {
    engine::Transform* table = tool->transform()->parent();
    engine::World* world = engine::World::Current();
    if (!world) return;
    if (!_glow) {
        engine::GameObject* glow = world->CreateObject("ToolHintGlow", table);
        auto* sprite = glow->AddComponent<engine::SpriteRenderer>();
        sprite->SetImage(GLOW_SPRITE);
        sprite->SetSize(kGlowSize);
        sprite->SetSortingOrder(GLOW_ORDER);
        _glow = glow;
        _glowSprite = sprite;
    }
    engine::GameObject* glow = _glow.get();
    // The tool's local position is copied below, which fits only when both share a parent.
    if (glow->transform()->parent() != table) glow->transform()->SetParent(table, false);
    engine::Vector3 at = tool->transform()->localPosition();
    glow->transform()->SetLocalPosition({at.x, at.y, at.z});
    glow->SetActive(true);
    // Starts transparent, so a reused glow does not appear at an old opacity before Update's next
    // step.
    if (auto* sprite = _glowSprite.get()) sprite->SetAlpha(0);
    _glowTime = 0;
}

}  // namespace game::tools
