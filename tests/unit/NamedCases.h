#pragma once
// A case of a parameterized test prints as its name, in the test list and in a failure's
// "GetParam() = ...", where GoogleTest would dump the bytes of its struct. A test file brings
// it in with `using test::PrintTo;` in the namespace of its cases, where the printer looks.

#include <ostream>
#include <string_view>

namespace ksv::test {

template <typename Case>
requires requires(const Case& c) {
  std::string_view(c.name);
}
void PrintTo(const Case& c, std::ostream* out) {
  *out << std::string_view(c.name);
}

}  // namespace ksv::test
