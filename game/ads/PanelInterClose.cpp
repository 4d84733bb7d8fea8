/*
 * Raises a panel when the ad manager reports an interstitial shown and takes it away some time
 * after the close. Start finds the panel and subscribes, so without a running ad manager at that
 * moment no event will move it. Show and OnAdClosed animate the same transform, and each first
 * kills what the other may have left on it.
 */
#include "game/ads/PanelInterClose.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdManager.h"
#include "game/ui/ObjectPath.h"

namespace game::ads {

ENGINE_REGISTER_COMPONENT(PanelInterClose);

void PanelInterClose::Read(const engine::Settings& s) {
    s.Get("panelContent", _contentPath);
}

void PanelInterClose::Awake() {
    world().DontDestroyOnLoad(transform()->root()->gameObject());
}

void PanelInterClose::Start() {
    panelContent = ui::ObjectPath::Require(this, _contentPath);
    panelContent->SetActive(false);
    if (AdManager* ads = AdManager::Running()) {
        _ads = ads;
        ads->OnAdShown.Add<&PanelInterClose::OnAdShown>(this);
        ads->OnAdClosed.Add<&PanelInterClose::OnAdClosed>(this);
    }
}

void PanelInterClose::OnDestroy() {
    // Set only if Start found a manager; the Ref also guards against one that has gone since.
    if (_ads) {
        _ads->OnAdShown.RemoveOwner(this);
        _ads->OnAdClosed.RemoveOwner(this);
    }
    _ads = nullptr;
}

void PanelInterClose::Show() {
    // Null until Start has run, so an early call does nothing.
    if (!panelContent) return;
    // Also cancels a shrink still in its delay. If one interstitial closes at 0 s and another
    // opens at 1 s, the shrink due at 2 s must not take the panel away under the second.
    engine::Tweens::Kill(world(), panelContent->transform());
    // A panel shrunk away by the last close comes back at full size.
    panelContent->transform()->SetLocalScale(engine::Vector3::one());
    panelContent->SetActive(true);
}

void PanelInterClose::OnAdShown(AdType type) {
    if (type == AdType::Interstitial) Show();
}

void PanelInterClose::OnAdClosed(AdType type) {
    if (type != AdType::Interstitial || !panelContent) return;
    engine::Transform* t = panelContent->transform();
    // A second close restarts the wait: closes at 0 s and 1 s start the shrink at 3 s, not 2 s.
    engine::Tweens::Kill(world(), t);
    engine::Ref<engine::GameObject> content = panelContent;
    engine::Tweens::Scale(t, engine::Vector3::zero(), HIDE_SECONDS)
        .SetDelay(HIDE_DELAY)
        .SetEase(engine::Ease::InBack)
        .OnComplete([content] {
            if (content) content->SetActive(false);
        });
}

}  // namespace game::ads
