#pragma once
// A temporary folder (MakeTempDir) that is removed with everything in it when the test
// leaves its scope, whether it passed, failed an assertion or returned early.

#include <filesystem>
#include <string>

namespace testing_support {

class TempDir {
  public:
    explicit TempDir(const std::string& tag);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    std::string string() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

}  // namespace testing_support
