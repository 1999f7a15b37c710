// Counting the debugger output: tests that check how a text was handed to OutputDebugStringA.
#pragma once

#include <cstddef>

namespace win32 {
// The number of OutputDebugStringA calls since the last ClearDebugOutput.
size_t DebugOutputCalls();
}  // namespace win32
