/*
 * Hands over the queued pointer actions behind whatever the caller's list already holds.
 */
#include "engine/backend/QueuedPointerSource.h"

namespace engine {

void QueuedPointerSource::Poll(const World&, std::vector<PointerAction>& due) {
    due.insert(due.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

}  // namespace engine
