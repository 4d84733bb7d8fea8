/*
 * Hands out a file's parsed JSON from memory while its size and write time still match, and
 * otherwise reads it again and replaces the entry. Callers share the document, so it stays valid
 * for them after a Clear or a replacement.
 */
#include "engine/core/SceneDocumentCache.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/JsonText.h"

namespace engine {

namespace fs = std::filesystem;

SceneDocumentCache::Document SceneDocumentCache::Get(const fs::path& file,
                                                     const std::string& shown) {
    // With error codes these calls don't throw, so a missing file reaches the read below and gets
    // a SceneError.
    std::error_code sizeError, timeError;
    std::uintmax_t size = fs::file_size(file, sizeError);
    fs::file_time_type written = fs::last_write_time(file, timeError);
    bool known = !sizeError && !timeError;
    const std::string& key = file.native();
    auto it = entries_.find(key);
    if (known && it != entries_.end() && it->second.size == size && it->second.written == written)
        return it->second.doc;
    // Removed before the read, so a failure leaves no stale entry behind.
    if (it != entries_.end()) entries_.erase(it);

    auto text = Assets::ReadText(file);
    if (!text) throw SceneError(shown, "", "cannot read the file");
    Document doc;
    try {
        doc = std::make_shared<const nlohmann::json>(JsonText::Parse(*text));
    } catch (const JsonTextError& e) {
        throw SceneError(shown, e.path(), e.what());
    }
    // A file whose size or time could not be read is used but not kept: nothing would tell
    // when it changes.
    if (known) entries_[key] = Entry{size, written, doc};
    return doc;
}

}  // namespace engine
