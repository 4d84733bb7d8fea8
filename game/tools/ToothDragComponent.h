#pragma once
// The implant tooth's drag handle ("NewTooth"): the drag handler as it is. The tooth's in-hand
// scale and its glide back to its own rest place are the handler's rules for "NewTooth".

#include "game/tools/DragHandler.h"

namespace game::tools {

class ToothDragComponent : public DragHandler {};

}  // namespace game::tools
