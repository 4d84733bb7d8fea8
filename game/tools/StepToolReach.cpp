/*
 * SetStepTool looks up the step's tools, their parts and the object that brings the tool, and
 * InReach then judges the live state of those kept references. StepDone changes what InReach asks
 * until the next SetStepTool.
 */
#include "game/tools/StepToolReach.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/tools/DragHandler.h"
#include "game/tools/IToolAtWork.h"
#include "game/treatment/NamesHolder.h"

namespace game::tools {

namespace {
// The object whose press brings a tool into the scene, by the tool's name.
std::string_view BringerOf(std::string_view tool) {
    using treatment::NamesHolder;
    return tool == NamesHolder::X_RAY ? NamesHolder::XRAY : std::string_view{};
}

bool Pressable(engine::GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    auto* collider = go->GetComponent<engine::Collider2D>();
    return collider && collider->enabled();
}
}  // namespace

void StepToolReach::SetStepTool(std::string_view tool) {
    _tool = tool;
    _tools.clear();
    _bringer.reset();
    _done = false;
    engine::World* world = engine::World::Current();
    // The previous step's state is already cleared, so an empty name leaves InReach false.
    if (_tool.empty() || !world) return;
    if (std::string_view bringer = BringerOf(_tool); !bringer.empty()) {
        std::vector<engine::GameObject*> found = world->FindAll(bringer);
        if (!found.empty()) _bringer = found.front();
    }
    for (engine::GameObject* go : world->FindAll(_tool)) {
        auto* drag = go->GetComponent<DragHandler>();
        if (!drag) continue;
        Tool& entry = _tools.emplace_back();
        entry.drag = drag;
        // The parts are kept as component references, so Usable has to cast each back to
        // IToolAtWork; a null reference is skipped there.
        for (IToolAtWork* part : go->GetComponentsInChildren<IToolAtWork>(true))
            if (auto* component = dynamic_cast<engine::Component*>(part))
                entry.parts.emplace_back(component);
    }
}

bool StepToolReach::Usable(const Tool& tool) {
    DragHandler* drag = tool.drag.get();
    if (!drag || !drag->enabled()) return false;
    engine::GameObject* go = drag->gameObject();
    if (!go->activeInHierarchy() || !drag->canDrag()) return false;
    // A tool without a collider passes; one that is switched off rules the tool out.
    if (auto* collider = go->GetComponent<engine::Collider2D>(); collider && !collider->enabled())
        return false;
    if (drag->isHeld() && !drag->isDragActive) return false;
    for (const auto& ref : tool.parts)
        if (auto* part = dynamic_cast<IToolAtWork*>(ref.get()); part && part->AtWork())
            return false;
    return true;
}

bool StepToolReach::InReach() const {
    // Usable is not asked here, so a held tool counts even while frozen or at work.
    if (_done) {
        for (const Tool& tool : _tools)
            if (DragHandler* drag = tool.drag.get(); drag && drag->isHeld()) return true;
        return false;
    }
    // A tool that is in the scene but not usable, say one gliding home, rules out the bringer: the
    // answer is then false even if that object could be pressed.
    bool anyInScene = false;
    for (const Tool& tool : _tools) {
        if (Usable(tool)) return true;
        if (DragHandler* drag = tool.drag.get(); drag && drag->gameObject()->activeInHierarchy())
            anyInScene = true;
    }
    // Not here yet: the player brings it with a press.
    return !anyInScene && Pressable(_bringer.get());
}

}  // namespace game::tools
