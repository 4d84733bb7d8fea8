/*
 * Routes the tools' requests to the managers registered with Game. Page and ButtonHandler are two
 * views of the UI manager's current page, and the celebration and bin calls go through Page. Phase
 * tests and work reports go through Gameplay. The remaining helpers act on the objects passed in
 * and need no manager.
 */
#include "game/tools/ToolLinks.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Require.h"
#include "engine/media/SpriteRenderer.h"
#include "game/core/Game.h"
#include "game/core/IButtonHandler.h"
#include "game/core/ITimerManager.h"
#include "game/core/IUIManager.h"
#include "game/treatment/IGamepageFunctionality.h"
#include "game/treatment/IGameplayManager.h"
#include "game/ui/C_OutSidePart.h"

namespace game::tools {

namespace {
// Returns null both without a UI manager and without a current page; dynamic_cast passes null on,
// so callers of Page and ButtonHandler need one test for all these cases.
core::IUIElement* CurrentPage() {
    auto* ui = core::Game::Instance().GetManager<core::IUIManager>();
    return ui ? ui->GetCurrentPage() : nullptr;
}
}  // namespace

treatment::IGamepageFunctionality* ToolLinks::Page() {
    // A page that doesn't implement the treatment interface gives null here, so PlayEffect and
    // BinControll then do nothing.
    return dynamic_cast<treatment::IGamepageFunctionality*>(CurrentPage());
}

core::IButtonHandler* ToolLinks::ButtonHandler() {
    return dynamic_cast<core::IButtonHandler*>(CurrentPage());
}

treatment::IGameplayManager* ToolLinks::Gameplay() {
    return core::Game::Instance().GetManager<treatment::IGameplayManager>();
}

core::ITimerManager* ToolLinks::Timers() {
    return core::Game::Instance().GetManager<core::ITimerManager>();
}

bool ToolLinks::IsPhase(GamePhases phase) {
    auto* gameplay = Gameplay();
    return gameplay && gameplay->GetCurrentGameState() == phase;
}

void ToolLinks::Report(TypeOfDisease type) {
    if (auto* gameplay = Gameplay()) gameplay->UpdatePlayerProgress(type);
}

void ToolLinks::PlayEffect(engine::Vector3 position) {
    if (auto* page = Page()) page->PlayEffect(position);
}

void ToolLinks::BinControll(bool value) {
    if (auto* page = Page()) page->BinControll(value);
}

void ToolLinks::HideOutline(engine::GameObject* spot) {
    if (!spot) return;
    if (auto* part = spot->GetComponent<ui::C_OutSidePart>()) part->f_Hide();
}

engine::SpriteRenderer* ToolLinks::Sprite(engine::GameObject* obj) {
    return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void ToolLinks::Order(engine::SpriteRenderer* s, int order) {
    if (s) s->SetSortingOrder(order);
}

// The 0 for a missing sprite looks the same as a real order of 0, so test the pointer where the
// difference matters.
int ToolLinks::OrderOf(const engine::SpriteRenderer* s) {
    return s ? s->sortingOrder() : 0;
}

void ToolLinks::SetActive(engine::GameObject* obj, bool on) {
    // Compares the object's own switch, not whether its parents are on, and skips the call when
    // nothing would change.
    if (obj && obj->activeSelf() != on) obj->SetActive(on);
}

engine::GameObject* ToolLinks::Child(engine::GameObject* obj, std::string_view path) {
    if (!obj) return nullptr;
    engine::Transform* t = obj->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

// Meant for children a tool can't work without, such as the lamp's beam; use Child where absence
// is acceptable.
engine::GameObject* ToolLinks::RequireChild(engine::GameObject* obj, std::string_view path) {
    return engine::Require(obj, path);
}

}  // namespace game::tools
