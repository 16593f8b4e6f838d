// source_location.h: where a test's helper was called from, so that a failure in the helper
// names the test's own line. The standard library's source_location where it has one; where
// it has none (the WebAssembly build's), the compiler's built-ins, which say the same.
#pragma once

#if __has_include(<source_location>)
#include <source_location>
#endif

namespace vz::test {

#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
class SourceLocation {
  public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            unsigned line = __builtin_LINE()) noexcept {
        return SourceLocation(file, line);
    }
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr unsigned line() const noexcept { return line_; }

  private:
    constexpr SourceLocation(const char* file, unsigned line) : file_(file), line_(line) {}
    const char* file_;
    unsigned line_;
};
#endif

} // namespace vz::test
