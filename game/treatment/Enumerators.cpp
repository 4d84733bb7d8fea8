#include "game/treatment/Enumerators.h"

#include <array>

namespace game::treatment {

namespace {
constexpr std::array<std::string_view, Enumerators::kGameSceneCount> kSceneNames = {
    "_0_MAIN_MENU", "LOADING",     "_1_CHOOSE_LEVEL", "CROCODILE_SCENE",
    "LION_SCENE",   "HIPPO_SCENE", "GORILLA_SCENE",
};
}  // namespace

std::string_view Enumerators::SceneName(GameScene scene) {
    auto i = static_cast<int32_t>(scene);
    if (i < 0 || i >= kGameSceneCount) return {};
    return kSceneNames[static_cast<size_t>(i)];
}

std::optional<Enumerators::GameScene> Enumerators::SceneByName(std::string_view name) {
    for (size_t i = 0; i < kSceneNames.size(); ++i)
        if (kSceneNames[i] == name) return static_cast<GameScene>(i);
    return std::nullopt;
}

}  // namespace game::treatment
