// Text reading of the insulation generators: lines, fields and numbers of their source files.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace isotekst {

// One line up to a newline or the end of the file; at most size - 1 characters are kept (the
// rest of a longer line is read and dropped), a carriage return stays. False only when the file
// ended before any character.
bool LeesRegel(std::FILE* f, std::string& regel, size_t grootte = 256);
// The whole text, without trailing blanks (and carriage returns), as a decimal integer.
bool StrToInt(const std::string& tekst, int& waarde);
// The whole text, without trailing blanks, as a number; a decimal comma counts as a point. False
// also for nan, inf and values beyond the float range the database stores.
bool StrToDouble(const std::string& tekst, double& waarde);
// True when the text reads whole as nan, inf or a value beyond the float range: a number to refuse.
bool NietEindig(const std::string& tekst);
// Blanks (and carriage returns) removed at both ends.
std::string Trim(const std::string& tekst);
// The text split at every separator character; empty fields are kept.
std::vector<std::string> Splits(const std::string& tekst, const char* scheiding);
// The path of a file in a folder (a separator added when the folder needs one).
std::string In(const std::string& folder, const std::string& naam);
// The files with the extension (without case) directly in the folder, by name.
std::vector<std::string> Bestanden(const std::string& folder, const char* extensie);

}  // namespace isotekst
