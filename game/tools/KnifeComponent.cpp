/*
 * Turns downward strokes of the scalpel through a box into growth of a cut. Entering the box
 * stores the tool's position, leaving it compares the heights and hands a long enough stroke to
 * React, and Update arms the box again once the tool is lifted. The trigger handlers use _tool
 * directly, so Start must have run before them.
 */
#include "game/tools/KnifeComponent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/tools/IGippoFunctionality.h"
#include "game/tools/ToolLinks.h"
#include "game/treatment/IGamepageFunctionality.h"
#include "game/treatment/NamesHolder.h"
#include "game/treatment/PositionHolder.h"
#include "game/ui/C_Audio.h"

namespace game::tools {

using engine::GameObject;
using engine::Vector3;
using treatment::NamesHolder;
using Phase = treatment::Enumerators::GamePhases;
using Disease = treatment::Enumerators::TypeOfDisease;

ENGINE_REGISTER_COMPONENT(KnifeComponent);

void KnifeComponent::Read(const engine::Settings& s) {
    s.Get("cutBox", _cutBoxPath);
    s.Get("reactionThreshold", reactionThreshold);
}

void KnifeComponent::Start() {
    // The parent is the object that is moved and measured; a blade without a parent counts as the
    // tool itself.
    GameObject* tool = transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    _tool = tool;
    treatment::PositionHolder::SetKnifeToolStartPosition(tool->transform()->localPosition());
    // A box set beforehand wins, then the object at the path, then the first match of FindAll;
    // with none of these Start throws.
    if (!cutBox) {
        GameObject* box = _cutBoxPath.empty() ? nullptr : world().Find(_cutBoxPath);
        if (!box) {
            auto all = world().FindAll(_cutBoxPath.empty() ? NamesHolder::CUT_BOX : _cutBoxPath);
            if (!all.empty()) box = all.front();
        }
        if (!box) throw engine::MissingObject("cut box of the scalpel");
        cutBox = box;
    }
}

bool KnifeComponent::Working() const {
    return IsUsable && ToolLinks::IsPhase(Phase::SCALPEL);
}

void KnifeComponent::SetBoxCollider(bool on) {
    GameObject* box = cutBox.get();
    if (auto* c = box ? box->GetComponent<engine::Collider2D>() : nullptr) c->SetEnabled(on);
}

void KnifeComponent::Update() {
    if (!Working() || !_tool) return;
    // This height is local to the tool's parent, while strokes are measured in world positions.
    if (_tool->transform()->localPosition().y > 2.5f) SetBoxCollider(true);
}

void KnifeComponent::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::CUT_BOX || !Working()) return;
    _startMotionVector = _tool->transform()->position();
}

void KnifeComponent::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || other->name() != NamesHolder::CUT_BOX || !Working()) return;
    _finishMotionVector = _tool->transform()->position();
    // With a threshold of 1, entering at y = 3 and leaving at 1.9 counts (3 > 2.9), but leaving at
    // 2 does not (3 > 3 is false). A healed cut takes no more strokes.
    if (_ishealed || !(_startMotionVector.y > _finishMotionVector.y + reactionThreshold)) return;
    GameObject* cut = ToolLinks::Child(cutBox.get(), CUT);
    if (!cut) throw engine::MissingObject("\"Cut\" under the cut box");
    React(cut);
    ui::C_Audio::f_PlayOneShot(20);
}

void KnifeComponent::React(GameObject* cut) {
    engine::Transform* t = cut->transform();
    Vector3 s = t->localScale();
    t->SetLocalScale(Vector3{s.x, s.y + _healRate, 0});
    ToolLinks::Report(Disease::CUTTING);
    SetBoxCollider(false);
    // A cut that starts at height 0 goes 0.25, 0.5, 0.75, 1; these values are exact in a float, so
    // the fourth stroke meets the test.
    if (t->localScale().y >= 1) {
        ToolLinks::PlayEffect(t->position());
        if (auto* hippo = dynamic_cast<IGippoFunctionality*>(ToolLinks::Page()))
            hippo->ActivatePus();
        _ishealed = true;
        // Has to follow the switch-off above, which would otherwise undo it.
        SetBoxCollider(true);
    }
}

}  // namespace game::tools
