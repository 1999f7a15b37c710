/*
 * Small shared helpers of the dialog library: sign-on, release number, extension test, counter and
 * test log. Apart from the log writer, which opens and closes its file on each call, they are
 * one-step routines that keep no state here.
 */
#include "KrKdoLib.h"

#include <cstring>
#include <string>

#include "CCPPath.h"
#include "CQnProjectFile.h"
#include "QnFile.h"
#include "QnLibServices.h"
#include "TTAssert.h"
#include "plat_krlib.h"

namespace {
constexpr int kHoofdversie = 5;
constexpr int kSubversie = 92;
}  // namespace

void Init_of_Exit_KRKDOLIB(const char* caller, int init) { KRAPP_Init_of_Exit_SignOn(caller, "KRKDOLIB", init); }

// Built from the two version constants above, so a new release is a change of those constants
// alone.
float Rel_Info_KRKDOLIB() { return LibVersion(kHoofdversie, kSubversie, 0, 0); }

void DoeNiets() {}

bool IsXmlPad(const char* path) {
    if (!path) return false;
    CCPPath pad(path);
    return pad.GetExt().CompareNoCase("xml") == 0;
}

// Does nothing when there is no log file name or the file cannot be opened. "klaar" is written as
// "\r\nklaar\r\n"; a null or empty text still writes the leading line break.
void QuarnTest_SchrijfRegel(const char* text) {
    const CString bestand = QnGetShellVerbFile();
    if (bestand.IsEmpty()) return;
    // The reference output holds the log file open; it is closed first so that the line can go in.
    if (KRLIB_GetQuarnTestRefOutputHandle()) krlib::CloseQuarnTestRefOutput();
    HANDLE h = QN_OpenFile(bestand, nullptr, QN_OPEN_APPEND | 1u);
    if (!QN_IsValidHandle(h)) return;
    std::string regel = text ? text : "";
    if (regel.size() > 2 && regel.compare(regel.size() - 2, 2, "\r\n") != 0) regel += "\r\n";
    QN_WriteFile(h, "\r\n", 2, nullptr);
    if (!regel.empty()) QN_WriteFile(h, regel.data(), static_cast<DWORD>(regel.size()), nullptr);
    QN_CloseFile(h);
}

// The sum is narrowed back to 16 bits, so 32767 is followed by -32768. The pointer must not be
// null.
int16_t VerhoogTeller(int16_t* teller, int) {
    *teller = static_cast<int16_t>(*teller + 1);
    return *teller;
}
