#pragma once
// Forward declarations of the treatment framework's manager interfaces. The application
// states install managers under these registry keys before the interfaces' own headers exist
// in every translation unit; a key needs only the type's identity.

namespace game::treatment {

class IPlayerProgressManager;  // the level's progress bar and tool reminder
class IGameplayManager;        // the level's phases and work reports

}  // namespace game::treatment
