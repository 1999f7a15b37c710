// The sign pairs of the language texts in text that comes back from outside the system.
#pragma once

#include <string>

namespace win32 {
// The inverse of Cp1252TekensToUtf8: UTF-8 to CP1252, a sign that CP1252 lacks ("≤", "χ") as its
// sign pair, any other sign CP1252 lacks as '?'.
std::string Utf8ToCp1252Tekens(const std::string& utf8);
// A language text of the repository (UTF-8) into the system's CP1252: its "¤" is the sign byte
// of a sign pair, not a user's sign (kLetterlijkTeken).
std::string TaalTekstNaarCp1252(const std::string& utf8);
}  // namespace win32
