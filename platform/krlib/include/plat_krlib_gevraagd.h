// The keys a reader asked of a settings file: the caller of a reader can tell a key of the file
// that no reader takes (a misspelt key) from one it reads, and what it reads it as.
#pragma once

#include <string>
#include <vector>

namespace krlib {

// 0 text, 1 whole number, 2 number, 3 list of whole numbers, 4 list of numbers; -1 a key written.
struct SettingsAsked {
    std::string section, key;
    int kind = 0;
    bool found = false;  // a read: the file has the key
    std::string value;   // a read of a number or text: the value it gave (the default when not found)
    int bits = 0;        // a whole number or list of them: the width of the field (16 or 32)
    int count = 0;       // a list: the number of values the reader takes
};
// The keys read from the file (by the QN_SettingPriv* reads) and written to it since it was last
// forgotten, in order.
std::vector<SettingsAsked> SettingsKeysAsked(const char* file);
void ForgetSettingsAsked(const char* file);

}  // namespace krlib
