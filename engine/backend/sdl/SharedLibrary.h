#pragma once
// A shared library opened at run time by its file name (the first of several names that
// opens), and its functions looked up by name. The libraries only the window or the pictures
// need (sound mixing, fonts, vector art, PNG files) are opened when first used, so a headless
// run does not pay for loading them. An opened library stays open for the rest of the run.

#include <initializer_list>
#include <memory>
#include <string>

namespace engine {

class SharedLibrary {
  public:
    // Null with why set ("libfoo.so.1 cannot be loaded: ...") when none of the names opens.
    static std::unique_ptr<SharedLibrary> Open(std::initializer_list<const char*> names,
                                               std::string* why);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    const std::string& name() const { return name_; }

    // Sets fn to the library's function of that name; false (why set, fn null) when the
    // library has none.
    template <class Fn>
    bool Bind(Fn*& fn, const char* symbol, std::string* why) const {
        fn = reinterpret_cast<Fn*>(Find(symbol, why));
        return fn != nullptr;
    }

  private:
    SharedLibrary(void* handle, std::string name) : handle_(handle), name_(std::move(name)) {}
    void* Find(const char* symbol, std::string* why) const;

    void* handle_;
    std::string name_;
};

}  // namespace engine
