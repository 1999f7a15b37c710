// Start-up and exit of the calculation-module library, as the calculation-package host does it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// One line on the console (or standard error) from a text of the language library (CP1252), in UTF-8.
void ModuleHost_Zeg(FILE* f, const std::string& cp1252);

// Loads the library, starts it (KrConInit, the application information, the theme and the
// results-outdated callback), reports the design code it started with and ends it (KrConEnd).
// 0 on success.
int ModuleHost_StartEnEinde(const std::vector<std::string>& args);
