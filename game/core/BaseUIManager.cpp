/*
 * Keeps a scene's pages in a list keyed by page type and passes the frame step to the one current
 * page. Init fills the list through the virtual AddPages, and the show and hide calls look pages
 * up in it with PageFor. Popups are shown and hidden without touching _currentPage, so showing one
 * does not make it receive Update from here.
 */
#include "game/core/BaseUIManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Errors.h"
#include "game/core/ClassFactory.h"

namespace game::core {

void BaseUIManager::Init() {
    // The old pages go with the old map; nothing may point at them any more.
    _currentPage = nullptr;
    // Destroys the pages of the previous Init, so raw pointers handed out earlier by
    // GetCurrentPage or Pages dangle from here on.
    _uiPages.clear();
    AddPages();
    // Runs after AddPages has returned, so the whole set is registered before the first page
    // initialises.
    for (size_t i = 0; i < _uiPages.size(); ++i) _uiPages[i].page->Init();
    if (!_uiPages.empty()) {
        _currentPage = _uiPages.front().page.get();
        _currentPage->Show();
    }
    _isInited = true;
}

void BaseUIManager::Update() {
    if (_currentPage) _currentPage->Update();
}

void BaseUIManager::AddPages() {
    AddPage("MainMenuPage");
}

void BaseUIManager::AddPage(std::string_view registeredName) {
    const auto* maker = ClassFactory<IUIElement>::Find(registeredName);
    if (!maker)
        throw engine::MissingObject("no page class registered as " + std::string(registeredName));
    Register(maker->type, maker->make());
}

void BaseUIManager::Register(TypeKey key, std::unique_ptr<IUIElement> page) {
    for (const auto& e : _uiPages)
        if (e.key == key) throw std::logic_error("a page type was registered twice");
    _uiPages.push_back({key, std::move(page)});
}

IUIElement* BaseUIManager::PageFor(TypeKey key) const {
    for (const auto& e : _uiPages)
        if (e.key == key) return e.page.get();
    throw engine::MissingObject("page type not registered with this UI manager");
}

void BaseUIManager::ShowPageByKey(TypeKey page) {
    if (_currentPage) _currentPage->Hide();
    // A manager without pages returns quietly here instead of reaching the throw in PageFor.
    if (_uiPages.empty()) return;
    _currentPage = PageFor(page);
    _currentPage->Show();
}

void BaseUIManager::ShowPopupByKey(TypeKey page) {
    PageFor(page)->Show();
}

void BaseUIManager::HidePopupByKey(TypeKey page) {
    PageFor(page)->Hide();
}

std::vector<IUIElement*> BaseUIManager::Pages() const {
    std::vector<IUIElement*> out;
    for (const auto& e : _uiPages) out.push_back(e.page.get());
    return out;
}

}  // namespace game::core
