#pragma once
// A scene's page manager. Pages are looked up by their exact type T.

#include "game/core/IUIElement.h"
#include "game/core/TypeKey.h"

namespace game::core {

class IUIManager {
  public:
    virtual ~IUIManager() = default;
    // Hides the current page and shows the page of type T, which becomes current.
    template <class T>
    void ShowPage() {
        ShowPageByKey(TypeKey::Of<T>());
    }
    // The page shown now; null before Init or when Init failed before showing one.
    virtual IUIElement* GetCurrentPage() const = 0;
    // Shows the page of type T over the current one (which stays current).
    template <class T>
    void ShowPopup() {
        ShowPopupByKey(TypeKey::Of<T>());
    }
    template <class T>
    void HidePopup() {
        HidePopupByKey(TypeKey::Of<T>());
    }

    virtual void ShowPageByKey(TypeKey page) = 0;
    virtual void ShowPopupByKey(TypeKey page) = 0;
    virtual void HidePopupByKey(TypeKey page) = 0;
};

}  // namespace game::core
