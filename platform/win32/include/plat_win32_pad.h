// The mapping of a name a user gives (win32::HostPath is the libraries' own, see paths.cpp).
#pragma once

#include <string>

namespace win32 {
// A user's file name as the file system resolves it: backslashes become slashes, as HostPath
// makes them, and nothing else: never another file whose name differs in case only.
std::string HostPathExact(const char* path);
}  // namespace win32
