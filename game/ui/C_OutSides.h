#pragma once
// The scene's registry of work-spot highlights, addressed by the indices the levels use.
// Entries may be empty. When it starts it becomes the live registry (instance()) and hides
// every highlight.
//
// Scene files: { "type": "C_OutSides", "mmc_outSides": ["Spot0", "", "Spot2"] } (paths of
// objects with a C_OutSide, below this object or from the scene root with "/"; "" leaves the
// entry empty).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game::ui {

class C_OutSide;

class C_OutSides : public engine::Component {
  public:
    // The live registry, or null.
    static C_OutSides* instance() { return mc_this.get(); }

    // Shows the highlights with these indices, in order; empty entries and indices outside
    // the array are skipped.
    void f_Show(const std::vector<int>& _listIndexShow);
    // Hides every highlight.
    void f_HideAll();
    // Becomes the live registry and hides all.
    void f_Init();

    std::vector<engine::Ref<C_OutSide>> mmc_outSides;

    void Read(const engine::Settings& s) override;
    void Awake() override;
    void Start() override;

  private:
    static engine::Ref<C_OutSides> mc_this;
    std::vector<std::string> _paths;
};

}  // namespace game::ui
