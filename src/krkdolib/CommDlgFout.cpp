#include "CommDlgFout.h"

#include <cstdio>
#include <string>

#include "QnFile.h"

CString CommDlgFoutTekst(unsigned code) {
    char head[32];
    std::snprintf(head, sizeof head, " (0x%x)", code);
    const char* text;
    switch (code) {
        case 0x3001: text = "An attempt to subclass a list box failed because sufficient memory was not available."; break;
        case 0x3002: text = "A file name is invalid."; break;
        case 0x3003:
            text = "The buffer pointed to by the lpstrFile member of the OPENFILENAME structure is too small for the "
                   "file name specified by the user. The first two bytes of the lpstrFile buffer contain an integer "
                   "value specifying the size required to receive the full name, in characters.";
            break;
        default: text = "See the platform documentation of the extended common dialog errors for this code."; break;
    }
    return CString(head) + text;
}

CString FileDialogProposedName(const char* proposed) {
    std::string name = proposed ? proposed : "";
    if (name.find('\\') != std::string::npos) name = QN_FileNamePart(name.c_str());
    name.push_back('\0');
    QN_ReplaceInvalidFileChars(name.data(), "_");
    return CString(name.c_str());
}
