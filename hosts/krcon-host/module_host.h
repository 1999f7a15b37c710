// Start-up and exit of the calculation-module library, as the calculation-package host does it.
#pragma once

#include <string>
#include <vector>

// Loads the library, starts it (KrConInit, the application information, the theme and the
// results-outdated callback), reports the design code it started with and ends it (KrConEnd).
// 0 on success.
int ModuleHost_StartEnEinde(const std::vector<std::string>& args);
