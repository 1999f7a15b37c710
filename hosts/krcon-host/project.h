// The project job of the host: lists, saves and reports a project file of the calculation
// package, and makes one from module input files.
#pragma once

#include <string>
#include <vector>

// krcon-host project <file> [--opslaan FILE] [--rapport FILE] [--txt FILE]
// krcon-host project --maak FILE <module>=<input> ...
// 0 done, 1 a file or a part refused, 2 a host error (arguments, files, library).
int Project_Job(const std::vector<std::string>& args);
