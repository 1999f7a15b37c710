// The project job of the host: lists, saves and reports a project file of the calculation
// package, and makes one from module input files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CConData;

// krcon-host project <file> [--opslaan FILE] [--rapport FILE] [--txt FILE]
// krcon-host project --maak FILE <module>=<input> ...
// 0 done, 1 a file or a part refused, 2 a host error (arguments, files, library).
int Project_Job(const std::vector<std::string>& args);

// The module of the host's module job for a part of a project, null for a part without one.
const char* Project_Module(const CConData* deel);
// The record of a part as its module takes it: a copy, without a steel module's run-time array.
std::vector<uint8_t> Project_Invoer(const CConData* deel);
