#pragma once
// A link that a grown-up let through the parent gate but that nothing on this device can open
// (a desktop without a link handler, a store link without a store) says so: a short line on a
// card at the top of the screen, for 3 s, over the menu or the grown-ups' corner, instead of
// nothing happening. The failure is still logged by the platform.
//
// One notice serves the whole run: Open makes it from assets/prefabs/LinkNotice.json the
// first time it is needed and keeps it across scene loads. It takes no press and covers no
// button (it lies over the top edge, under the gate).
//
// Prefab: { "type": "LinkNotice", "card": "Card", "text": "Card/Text" }

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game::ui {

class LinkNotice : public engine::Component {
  public:
    static constexpr const char* PREFAB = "LinkNotice";
    static constexpr const char* CANNOT_OPEN = "This device cannot open the link.";
    static constexpr double SHOW_SECONDS = 3.0;

    // Opens the link; when it could not be handed to anything, shows the notice. Returns
    // whether the link was opened.
    static bool Open(std::string_view url);
    // Shows a line for SHOW_SECONDS (a second call starts the time again).
    static void Show(const std::string& text);
    // The notice of the run, or null before the first.
    static LinkNotice* instance() { return s_instance.get(); }
    bool isShowing() const;

    void Read(const engine::Settings& s) override;
    void Awake() override;
    void Update() override;

  private:
    static engine::Ref<LinkNotice> s_instance;

    std::string cardPath_ = "Card";
    std::string textPath_ = "Card/Text";
    engine::Ref<engine::GameObject> card_;
    engine::Ref<engine::Text> text_;
    double hideAt_ = 0;  // frame-clock seconds
};

}  // namespace game::ui
