#include "KrAppLibCheck.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "KRSTL.h"
#include "KrConShellExports.h"
#include "KrKdoLib.h"
#include "QnFile.h"
#include "QnLibServices.h"
#include "RekModel.h"
#include "kren6.h"
#include "krmbx.h"
#include "krutl.h"
#include "plat_krbel_versie.h"
#include "plat_krbet_hulp.h"
#include "plat_krgrf.h"
#include "plat_krgrf_versie.h"
#include "plat_krhou.h"
#include "plat_krlib.h"
#include "plat_krlib_gebruiker.h"
#include "plat_krprf.h"
#include "plat_win32_profile.h"

namespace {

constexpr int kMeldingGrootte = 2048;  // 2047 characters and the terminator
constexpr int kKrgRecordGrootte = 1276;
constexpr const char* kBron = "LibCheck_en_UnitTest_functies";

std::string& IniPad() {
    static std::string pad = "f:\\bin\\qn_check_dll_en_lib.ini";
    return pad;
}
std::string& Groep() {
    static std::string groep;
    return groep;
}
std::string& LaatsteMelding() {
    static std::string melding;
    return melding;
}
KRAPP_LibCheckTelling& Telling() {
    static KRAPP_LibCheckTelling telling;
    return telling;
}

// Texts of the check in the language library.
enum : int {
    TXT_KOP = 65301,       // %s %4.2f %s: title, program version, letter
    TXT_GROEP = 65302,     // %s: section
    TXT_ACTUEEL = 65303,   // %s %4.2f: key, release
    TXT_OUDER = 65304,     // %s %4.2f %4.2f: key, release, ini release
    TXT_NIEUW = 65305,     // %s %4.2f
    TXT_ONBEKEND = 65306,  // %s %4.2f
    TXT_NIEUWER = 65307,   // %s %4.2f
    TXT_KRGRF = 65308,     // %5.2f %ld %ld: release, reported size, expected size
    TXT_KRGRF_TITEL = 65309,
};

std::string Tekst(int id) {
    char buf[512] = "";
    if (LoadStringA(KRLIB_GetTxtLib(), static_cast<UINT>(id), buf, sizeof buf) <= 0) buf[0] = '\0';
    return buf;
}

void Voeg(char* melding, int grootte, const char* regel) {
    if (!melding || grootte <= 0) return;
    const size_t lengte = std::strlen(melding);
    if (lengte + 1 >= static_cast<size_t>(grootte)) return;
    std::snprintf(melding + lengte, static_cast<size_t>(grootte) - lengte, "%s", regel);
}

struct Rij {
    int nummer, groep;
    const char* naam;
    int met, zonder;
};
// In the order in which the rows are filled.
constexpr Rij kTabel[] = {
    {0, 0, "KRPRF", 140, 113},   {1, 0, "KRUTL", 57, 34},     {2, 0, "KRKDOLIB", 4, 1},   {4, 0, "KRREK", 10, 0},
    {3, 0, "KRIO", 10, 11},      {10, 0, "LMFRM", 4, 4},      {11, 0, "QNMFC", 5, 0},     {12, 0, "KRLIB", 58, 14},
    {5, 0, "KRINV", 0, 0},       {6, 0, "KRGRF", 0, 0},       {7, 0, "KRGEN", 0, 0},      {8, 0, "KRGENLIB", 0, 0},
    {9, 0, "KRTKN", 0, 0},       {14, 1, "KRBEL", 194, 37},   {15, 1, "KRGEW", 11, 4},    {13, 1, "KRCONDLL", 0, 0},
    {16, 2, "KRBET", 356, 361},  {17, 2, "KRBET_UI", 2, 0},   {18, 2, "KRDLGDLL", 1, 0},  {19, 2, "KRCONTOUR", 0, 0},
    {20, 2, "KRKPV", 0, 0},      {21, 3, "KRSTL", 526, 696},  {22, 3, "KRKDOSTL", 5, 1},  {23, 4, "KRSTB", 62, 44},
    {24, 5, "KRHOUT", 216, 51},  {26, 6, "KRMET", 60, 8},     {27, 7, "KRGEO", 485, 25},  {28, 7, "KRGEO_UI", 2, 0},
};

struct Controle {
    const char* sectie;
    const char* sleutel;
    int nummer;
    float (*release)();
    int (*toolset)();
};

float ReleasePrf() { return static_cast<float>(Rel_Info_KRPRF()); }
int ToolsetPrf() { return KRPRF_MSVS_CheckVersie(); }
int ToolsetHou() { return KRHOU_MSVS_CheckVersie(); }
int ToolsetBet() { return KRBET_MSVS_CheckVersie(); }
int ToolsetStl() { return KRSTL_MSVS_CheckVersie(); }

// The input viewer (KRINV), the weight library (KRGEW, a library of its own that this one does not
// link), the concrete dialog library and the concrete input-page library have no release function
// in this system: their checks are left out (null release).
constexpr Controle kControles[] = {
    {"ALGEMEEN", "KRREKxxx", 4, Rel_Info_KRREK, nullptr},
    {"ALGEMEEN", "KRINVxxx", 5, nullptr, nullptr},
    {"ALGEMEEN", "KRKDOLvx", 2, Rel_Info_KRKDOLIB, nullptr},
    {"ALGEMEEN", "KRLIBxxx", 12, Rel_Info_KRLIB, KRLIB_MSVS_CheckVersie},
    {"ALGEMEEN", "KRIO_xxx", 3, Rel_Info_KRIO, nullptr},
    {"ALGEMEEN", "KRPRF_vx", 0, ReleasePrf, ToolsetPrf},
    {"ALGEMEEN", "KRGRFxxx", 6, Rel_Info_KRGRF, KRGRF_MSVS_CheckVersie},
    {"ALGEMEEN", "KRUTLxxx", 1, Rel_Info_UTL, KRUTL_MSVS_CheckVersie},
    {"ALGEMEEN", "QNMFCxxx", 11, Rel_Info_QNMFC, QNMFC_MSVS_CheckVersie},
    {"ALGEMEEN", "KRCONDLL", 13, Rel_Info_KRCONDLL, KRCONDLL_MSVS_CheckVersie},
    {"BELASTING", "KRGEWxxx", 15, nullptr, nullptr},
    {"BELASTING", "KRBEL_vx", 14, Rel_Info_KRBEL, KRBEL_MSVS_CheckVersie},
    {"BETON", "KRBET_vx", 16, Rel_Info_KRBET, ToolsetBet},
    {"BETON", "KRBET_UI", 17, nullptr, nullptr},
    {"BETON", "KRDLG_vx", 18, nullptr, nullptr},
    {"METSELWERK", "KRMET_vx", 26, Rel_Info_KRMET, KRMET_MSVS_CheckVersie},
    {"HOUT", "KRHOU_vx", 24, Rel_Info_KRHOUT, ToolsetHou},
    {"STAAL", "KRSTL_vx", 21, Rel_Info_KRSTL, ToolsetStl},
};

}  // namespace

const char* KRAPP_CheckDllEnLibIni() { return IniPad().c_str(); }
void KRAPP_SetCheckDllEnLibIni(const char* pad) { IniPad() = pad ? pad : ""; }
const char* KRAPP_CheckDllEnLibMelding() { return LaatsteMelding().c_str(); }
const KRAPP_LibCheckTelling& KRAPP_CheckDllEnLibTelling() { return Telling(); }

void KRAPP_CommaPunt(char* tekst, int modus) {
    if (!tekst) return;
    const char van = modus == 2 ? ',' : '.', naar = modus == 2 ? '.' : ',';
    for (char* c = tekst; *c; ++c)
        if (*c == van) *c = naar;
}

void KRAPP_IniFloat(int schrijven, const char* sectie, const char* sleutel, float standaard, float* waarde,
                    const char* pad) {
    if (!waarde) return;
    if (schrijven) {
        char tekst[64];
        std::snprintf(tekst, sizeof tekst, "%f", static_cast<double>(*waarde));
        WritePrivateProfileStringA(sectie, sleutel, tekst, pad);
        return;
    }
    static const char kAfwezig[] = "\x01";
    char tekst[256] = {0};
    GetPrivateProfileStringA(sectie, sleutel, kAfwezig, tekst, sizeof tekst, pad);
    if (std::strcmp(tekst, kAfwezig) == 0) {
        *waarde = standaard;
        return;
    }
    KRAPP_CommaPunt(tekst, 2);
    float gelezen = 0.0f;
    if (std::sscanf(tekst, "%f", &gelezen) == 1) *waarde = gelezen;
}

int KRAPP_CheckLibVersie(HWND, char* melding, int grootte, int schrijven, const char* sectie, const char* sleutel,
                         float release) {
    char regel[255];
    if (sectie && Groep() != sectie) {
        Groep() = std::string(sectie).substr(0, 49);
        std::snprintf(regel, sizeof regel, Tekst(TXT_GROEP).c_str(), sectie);
        Voeg(melding, grootte, regel);
    }
    const char* pad = IniPad().c_str();
    float v = 0.0f;
    KRAPP_IniFloat(0, sectie, sleutel, 0.0f, &v, pad);
    const double r = release;
    int uitslag = 0;
    bool bijwerken = true;
    if (std::fabs(v - release) < 0.001f) {
        std::snprintf(regel, sizeof regel, Tekst(TXT_ACTUEEL).c_str(), sleutel, r);
        bijwerken = false;
    } else if (v > release) {
        std::snprintf(regel, sizeof regel, Tekst(TXT_OUDER).c_str(), sleutel, r, static_cast<double>(v));
        uitslag = 2;
    } else if (v < 1.0f) {
        if (schrijven)
            std::snprintf(regel, sizeof regel, Tekst(TXT_NIEUW).c_str(), sleutel, r);
        else
            std::snprintf(regel, sizeof regel, Tekst(TXT_ONBEKEND).c_str(), sleutel, r);
        uitslag = 1;
    } else {
        std::snprintf(regel, sizeof regel, Tekst(TXT_NIEUWER).c_str(), sleutel, r);
    }
    Voeg(melding, grootte, regel);
    if (schrijven && uitslag != 2 && bijwerken) KRAPP_IniFloat(1, sectie, sleutel, 0.0f, &release, pad);
    return uitslag;
}

int KRAPP_LibCheck_SetEntry(structQnCheckDllEnLib* record, int groep, const char* naam, int nummer, int met,
                            int zonder) {
    if (!record || !record->tabel) return 1;
    // A number outside the table or a negative count would write past the table: refused.
    if (nummer < 0 || nummer >= KRAPP_AANTAL_BIBLIOTHEKEN || met < 0) return 0;
    structQnCheckDllEnLib_SingleEntry& e = record->tabel[nummer];
    std::snprintf(e.naam, sizeof e.naam, "%.11s", naam ? naam : "");
    e.wel = 0;
    e.niet = 0;
    e.nummer = nummer;
    e.groep = groep;
    e.met = met;
    e.zonder = zonder;
    const size_t n = static_cast<size_t>(met) + 1;
    e.activiteit = static_cast<int32_t*>(KRLIB_calloc("int *", n, sizeof(int32_t), kBron, __LINE__));
    e.testGegevens = static_cast<STR_QNLIB_UNITTEST_TESTDATA*>(KRLIB_calloc(
        "struct STR_QNLIB_UNITTEST_TESTDATA *", n, sizeof(STR_QNLIB_UNITTEST_TESTDATA), kBron, __LINE__));
    return e.activiteit && e.testGegevens ? 1 : 0;
}

int KRAPP_LibCheck_Alloc(structQnCheckDllEnLib* record) {
    if (!record) return 0;
    KRAPP_LibCheck_Free(record);
    record->tabel = static_cast<structQnCheckDllEnLib_SingleEntry*>(
        KRLIB_calloc("structQnCheckDllEnLib_SingleEntry *", KRAPP_AANTAL_BIBLIOTHEKEN,
                     sizeof(structQnCheckDllEnLib_SingleEntry), kBron, __LINE__));
    if (!record->tabel) return 0;
    for (const Rij& rij : kTabel) {
        char naam[16];
        std::snprintf(naam, sizeof naam, "%-9s", rij.naam);  // padded with blanks to 9 characters
        if (!KRAPP_LibCheck_SetEntry(record, rij.groep, naam, rij.nummer, rij.met, rij.zonder)) return 0;
    }
    return 1;
}

void KRAPP_LibCheck_Free(structQnCheckDllEnLib* record) {
    if (!record || !record->tabel) return;
    for (int i = 0; i < KRAPP_AANTAL_BIBLIOTHEKEN; ++i) {
        structQnCheckDllEnLib_SingleEntry& e = record->tabel[i];
        KRLIB_Free("int *", &e.activiteit, 0, kBron, __LINE__);
        KRLIB_Free("struct STR_QNLIB_UNITTEST_TESTDATA *", &e.testGegevens, 0, kBron, __LINE__);
    }
    KRLIB_Free("structQnCheckDllEnLib_SingleEntry *", &record->tabel, 0, kBron, __LINE__);
    record->tabel = nullptr;
}

int KRAPP_Check_DLL_en_LIB(HWND venster, const char* titel, int major, int minor, int letter, int stil,
                           structQnCheckDllEnLib* record) {
    if (KRLIB_GetQNUserLevel() <= 3 || !record) return -1;
    // The old table goes first (the check rebuilds it): clearing the pointer alone would lose it.
    KRAPP_LibCheck_Free(record);
    record->programmaVersie = 0.0f;
    record->iniVersie = 0.0f;
    record->major = record->minor = record->letter = 0;
    const char* pad = IniPad().c_str();
    KRAPP_IniFloat(0, "INFO", "Versie", 0.0f, &record->iniVersie, pad);
    if (record->iniVersie < 1.0f) return -1;
    record->major = major;
    record->minor = minor;
    record->letter = letter;
    record->programmaVersie = static_cast<float>(minor) / 100.0f + static_cast<float>(major);
    if (!KRAPP_LibCheck_Alloc(record)) return -1;

    char letterTekst[2] = {0, 0};
    if (letter > 0 && letter <= 26) letterTekst[0] = static_cast<char>('a' + letter - 1);
    char melding[kMeldingGrootte] = {0};
    std::snprintf(melding, sizeof melding, Tekst(TXT_KOP).c_str(), titel ? titel : "",
                  static_cast<double>(record->programmaVersie), letterTekst);
    Groep().clear();

    int som = 0;
    KRAPP_LibCheckTelling telling;
    for (const Controle& c : kControles) {
        if (!c.release) continue;
        const float release = c.release();
        record->tabel[c.nummer].versie = release;
        const int uitslag = KRAPP_CheckLibVersie(venster, melding, sizeof melding, 1, c.sectie, c.sleutel, release);
        som += uitslag;
        ++telling.bibliotheken;
        if (uitslag == 1) ++telling.onbekend;
        if (uitslag == 2) ++telling.ouder;
        if (c.toolset) c.toolset();  // expected 17; the answer changes nothing
        if (c.nummer == 6) {
            const long grootte = krg_thDCsize();
            if (grootte != kKrgRecordGrootte && !stil) {
                char tekst[200];
                std::snprintf(tekst, sizeof tekst, Tekst(TXT_KRGRF).c_str(), static_cast<double>(release), grootte,
                              static_cast<long>(kKrgRecordGrootte));
                QnMessageBoxRegular(nullptr, tekst, Tekst(TXT_KRGRF_TITEL).c_str(),
                                    MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
            }
        }
    }
    LaatsteMelding() = melding;
    Telling() = telling;
    if (som > 0 && !stil) QnMessageBoxRegular(nullptr, melding, pad, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    return som;
}

int KRUTL_StrToDouble(const char* tekst, double* uit, int decimaleKomma) {
    if (!tekst || !uit) return 0;
    std::string kopie = tekst;
    while (!kopie.empty() && kopie.back() == ' ') kopie.pop_back();
    if (decimaleKomma) {
        const size_t komma = kopie.find(',');
        if (komma != std::string::npos) kopie[komma] = '.';
    }
    char* einde = nullptr;
    const double waarde = std::strtod(kopie.c_str(), &einde);
    *uit = waarde;
    return einde && *einde == '\0' ? 1 : 0;
}

structQnCheckDllEnLib* KrCon_CheckDllEnLibRecord() {
    static structQnCheckDllEnLib record{};
    return &record;
}
