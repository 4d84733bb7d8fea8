#pragma once
// A push button in the scene (the remove-ads button): f_Click squeezes it to m_scalePress
// for 0.13 s, then raises PressFinished and starts the remove-ads purchase. Every type
// behaves the same; the type is only returned.
//
// Scene files: { "type": "C_Button", "me_typeBut": 3, "m_scalePress": 0.89 }.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game::ui {

class C_Button : public engine::Component {
  public:
    enum class TypeBut { butExit = 0, butRate = 1, butSite = 2, butRemoveAds = 3 };
    static constexpr float PRESS_TIME = 0.13f;

    // Starts the press routine and returns me_typeBut.
    TypeBut f_Click();

    TypeBut me_typeBut = TypeBut::butExit;
    float m_scalePress = 0.89f;

    // Raised when the press routine has restored the scale (where the purchase starts).
    engine::Event<C_Button*> PressFinished;

    void Read(const engine::Settings& s) override;

  private:
    engine::Routine Press();
};

}  // namespace game::ui
