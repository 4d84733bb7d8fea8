#pragma once
// The four hooks through which a tool made of several sprites adapts the drag handler: its
// parts are looked up once (Init), raised when the tool is picked up (StartDrugAction),
// lowered when it is let go (EndDrugAction), and touched up after every drag move
// (DrugingAction).

namespace game::tools {

class IDragComponent {
  public:
    virtual ~IDragComponent() = default;
    virtual void Init() = 0;
    virtual void StartDrugAction() = 0;
    virtual void EndDrugAction() = 0;
    virtual void DrugingAction() = 0;
};

}  // namespace game::tools
