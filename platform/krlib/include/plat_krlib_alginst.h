// The general settings of the running program: string and integer values by section and key in
// the program's settings file, which the host registers.
#pragma once

#include <string>

extern "C" {
// The program's settings file (empty until a host or a test sets one).
const char* GetProgramXmlFile();
// The value, or the default when the key is missing or no program file is set. The text stays
// valid until the next call.
const char* GetAlgInstStr(const char* section, const char* key, const char* defaultValue);
// Stores the value; FALSE without a program file.
int SetAlgInstStr(const char* section, const char* key, const char* value);
int iGetAlgInstStr(const char* section, const char* key, int defaultValue);
int iSetAlgInstStr(const char* section, const char* key, int value);
}

namespace krlib {
void SetProgramXmlFile(const std::string& file);
}  // namespace krlib
