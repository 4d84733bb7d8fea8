/*
 * Creates the folder on construction and removes its whole tree on destruction, where a failed
 * removal is ignored rather than thrown.
 */
#include "e2e/TempDir.h"

#include "TestWorld.h"

namespace testing_support {

TempDir::TempDir(const std::string& tag) : path_(MakeTempDir(tag)) {}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
