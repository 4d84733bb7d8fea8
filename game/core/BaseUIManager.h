#pragma once
// The page manager every scene's UI manager derives from; a scene's manager only chooses its
// pages (AddPages). Init builds a new set of pages, initialises them in registration order,
// then makes the first one current and shows it. A failing page Init ends Init there (the
// current page may stay none, and Update then does nothing). The manager owns its pages.
//
// Pages of the scene subsystems are made by their registered names (GAME_REGISTER_PAGE);
// a page type known here can be added directly with AddPage<T>().

#include <memory>
#include <string_view>
#include <vector>

#include "game/core/IManager.h"
#include "game/core/IUIManager.h"

namespace game::core {

class BaseUIManager : public IManager, public IUIManager {
  public:
    // --- IManager ---
    bool IsInited() const override { return _isInited; }
    void SetIsInited(bool inited) override { _isInited = inited; }
    void Init() override;
    // The current page's per-frame step, when there is a current page.
    void Update() override;
    void Deactivate() override { _isInited = false; }

    // --- IUIManager ---
    IUIElement* GetCurrentPage() const override { return _currentPage; }
    // The page of each call must be registered (else engine::MissingObject).
    void ShowPageByKey(TypeKey page) override;
    void ShowPopupByKey(TypeKey page) override;
    void HidePopupByKey(TypeKey page) override;

    // The registered pages in registration order.
    std::vector<IUIElement*> Pages() const;

  protected:
    // Registers the scene's pages; the base registers the main menu page.
    virtual void AddPages();
    // Registers a new T under T. Registering a type twice is an error.
    template <class T>
    void AddPage() {
        Register(TypeKey::Of<T>(), std::make_unique<T>());
    }
    // Registers a new page of the class registered under name, keyed by that class.
    // engine::MissingObject when no such class is registered.
    void AddPage(std::string_view registeredName);

  private:
    struct Entry {
        TypeKey key;
        std::unique_ptr<IUIElement> page;
    };
    void Register(TypeKey key, std::unique_ptr<IUIElement> page);
    IUIElement* PageFor(TypeKey key) const;

    std::vector<Entry> _uiPages;
    IUIElement* _currentPage = nullptr;
    bool _isInited = false;
};

}  // namespace game::core
