/*
 * Checks a typed list of distances along a member, completes it to the member's length where that
 * is required and writes the result back into the caller's buffer. KipSteunAfstTekst_Controleer
 * drives the work: it fills in an open repeat, has the text parsed, compares the sum with the
 * length and then accepts, extends or rejects the list. Rejected input is replaced by the length
 * in silent mode; otherwise a message goes to the given control or, without one, to the warning
 * list or a message box.
 */
#include "KipSteunAfst.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CQnRct.h"
#include "DecimaalTeken.h"
#include "FmtMasker.h"
#include "NumList.h"
#include "QnWinServices.h"
#include "StlKipSteunen.h"
#include "WarningList.h"
#include "plat_krlib.h"

namespace {

#ifndef EM_SETSEL
#define EM_SETSEL 0x00B1
#endif

constexpr int kMaxAfstanden = 50;
constexpr int kGroepFout = 20708;
constexpr char kRegelScheiding[] = " \r\n";

// "%.3f" of the value shortened as the dialog kit shows numbers (trailing zeros, a bare decimal
// mark and leading zeros removed), with a point.
std::string KortGetal(double v) {
    char t[64];
    std::snprintf(t, sizeof t, "%.3f", v);
    Str_NaarDecimaalTeken(t);
    NumTekst_KortIn(t, static_cast<int>(std::strlen(t)), true, false);
    Str_NaarPunt(t);
    return t;
}

// Cuts the text to the buffer's size and always terminates it.
void Kopieer(char* text, int size, const std::string& s) { std::snprintf(text, static_cast<size_t>(size), "%s", s.c_str()); }

std::string Lengte3(double L) {
    char t[64];
    std::snprintf(t, sizeof t, "%.3f", L);
    return t;
}

// An open repeat at the end ("3*", "2.5;3*"): the rest of the member in equal distances.
void VulOpenHerhalingAan(std::string& s, double L) {
    const size_t ster = s.rfind('*');
    // Only a star with nothing but spaces behind it is open; "3*2.5" is left alone.
    if (ster == std::string::npos || s.find_first_not_of(' ', ster + 1) != std::string::npos) return;
    // The count and the preceding distances are read from the first 50 characters only.
    const std::string kopie = s.substr(0, 50);
    const size_t punt = kopie.rfind(';');
    int n = 0;
    double rest = L;
    std::string voor;
    if (punt != std::string::npos) {
        std::sscanf(kopie.c_str() + punt + 1, "%d", &n);
        // For "2.5;3*" and L = 10 the distances before the repeat add up to 2.5, which leaves 7.5
        // for three parts and gives "2.5;3*2.5".
        voor = kopie.substr(0, punt);
        float waarden[kMaxAfstanden];
        int aantal = 0, fout = 0;
        NumList_ParseFloats(voor.c_str(), waarden, kMaxAfstanden, &aantal, &fout);
        double som = 0;
        for (int i = 0; i < aantal; ++i) som += waarden[i];
        rest = std::max(0.0, L - som);
    } else {
        std::sscanf(kopie.c_str(), "%d", &n);
    }
    // Without a usable count or any length left, the star stays open and the parser gets the text
    // as typed.
    if (n <= 0 || rest <= 0) return;
    const std::string d = KortGetal(rest / n);
    s.resize(ster + 1);
    s += d;
    if (n > 1) {
        const double dd = std::atof(d.c_str());
        // Rounding to three decimals can miss the total, and the last part then takes up the
        // difference. For "3*" and L = 10 each part is 3.333, together 9.999, so the text becomes
        // "2*3.333;3.334".
        const double over = rest - (n - 1) * dd;
        // A millimetre is told apart with a margin for the binary rounding of the three decimals.
        const double mm = 0.001 - 1e-9;
        if (std::fabs(n * dd - rest) >= mm && over >= mm) {
            char laatste[96];
            std::snprintf(laatste, sizeof laatste, "%d*%s;%.3f", n - 1, d.c_str(), over);
            s = (punt != std::string::npos ? voor + ";" : std::string()) + laatste;
        }
    }
}

// With a control the message replaces its text and is selected whole; the detail text is used only
// for the warning list.
void ToonTekst(HWND control, const std::string& tekst, const std::string& detail) {
    if (control) {
        SetWindowTextA(control, tekst.c_str());
        SendMessageA(control, EM_SETSEL, 0, -1);
        return;
    }
    WarningList_AddText(GetFocus(), CString(tekst.c_str()), CString(detail.c_str()));
}

// Cuts the result at 2047 characters. An empty format gives an empty string, on which
// KipSteunAfst_ToonFout shows nothing.
std::string Opgemaakt(const char* formaat, ...) {
    char tekst[2048];
    va_list args;
    va_start(args, formaat);
    std::vsnprintf(tekst, sizeof tekst, formaat ? formaat : "", args);
    va_end(args);
    return tekst;
}

}  // namespace

void KipSteunAfst_ToonFout(int kind, float eersteAfstand, float L, const char* text, int fout, const char* staafNaam,
                           HWND meldingControl) {
    // Automatic test runs must not be held up or altered by messages, so nothing is shown in them.
    if (KRLIB_GetQuarnTestAuto()) return;
    char label[40];
    const char* labelFormaat = GetResTekst(KRLIB_GetTxtLib(), "KDOSTL_DIVERSEN", kind + 3);
    std::snprintf(label, sizeof label, labelFormaat ? labelFormaat : "%s", staafNaam ? staafNaam : "");
    const char* t = text ? text : "";
    const double e = eersteAfstand, l = L;
    std::string melding;
    // The formats come from text resources, so the order and types of the arguments in each case
    // must match the placeholders of that text.
    switch (fout) {
        case -10: melding = Opgemaakt(QnRct_Samenvoegen(20749, kRegelScheiding).GetString(), label); break;
        case -9: melding = Opgemaakt(QnRct_Samenvoegen(20746, kRegelScheiding).GetString(), e, l, label); break;
        case -8: melding = Opgemaakt(QnRct_Samenvoegen(20745, kRegelScheiding).GetString(), e, l, label); break;
        case -7: melding = Opgemaakt(QnRct_Samenvoegen(20742, kRegelScheiding).GetString(), label, t); break;
        case -6: melding = Opgemaakt(QnRct_Samenvoegen(20734, kRegelScheiding).GetString(), label); break;
        case -5: melding = Opgemaakt(QnRct_Samenvoegen(20750, kRegelScheiding).GetString(), t, l, label); break;
        case -4: case -3: melding = Opgemaakt(QnRct_Samenvoegen(kGroepFout, kRegelScheiding).GetString(), e, l, label); break;
        case -2: melding = Opgemaakt(QnRct_Samenvoegen(20707, kRegelScheiding).GetString(), kMaxAfstanden, label); break;
        // Other codes are shown one higher: 0 appears as 1.
        default: melding = Opgemaakt(QnRct_Samenvoegen(20706, kRegelScheiding).GetString(), t, fout + 1, label); break;
    }
    if (melding.empty()) return;
    // The line breaks become single spaces for the short message, while the untouched text goes
    // along as its detail.
    std::string getoond = melding;
    for (size_t p = getoond.find(kRegelScheiding); p != std::string::npos; p = getoond.find(kRegelScheiding, p + 1))
        getoond.replace(p, 3, " ");
    ToonTekst(meldingControl, getoond, melding);
}

bool KipSteunAfstTekst_Controleer(char* text, const char* tweedeTekst, int size, int kind, int mode, double L,
                                  bool silent, const char* staafNaam, HWND meldingControl) {
    if (!text || size <= 0) return false;
    std::string s(text, strnlen(text, static_cast<size_t>(size)));
    // Has to be determined before the next line strips the semicolons: a trailing one, as in
    // "2;3;", asks for a list that covers the whole length even outside mode 1.
    const bool moetDekken = mode == 1 || (!s.empty() && s.back() == ';');
    while (!s.empty() && (s.back() == ' ' || s.back() == ';')) s.pop_back();
    if (s.rfind('*') != std::string::npos) {
        VulOpenHerhalingAan(s, L);
        Kopieer(text, size, s);
        Str_NaarDecimaalTeken(text);
    } else {
        Kopieer(text, size, s);
    }
    // "0" holds the flange over the whole length, for either flange: no list to complete to L
    // (completed to "0;L" it left the bottom flange free over the member's length).
    if (text[0] != '\0' && KRSTL_IsVolledigKipGesteund(text)) return true;

    float afstanden[kMaxAfstanden] = {};
    int16_t aantal = 0;
    int32_t soort1 = 0, soort2 = 0, fout = 0;
    const int gelezen = KRSTL_GetKipSteunAfst(text, tweedeTekst ? tweedeTekst : "", static_cast<float>(L),
                                              static_cast<float>(L), 0, mode, afstanden, kMaxAfstanden, &aantal,
                                              &soort1, &soort2, &fout);
    // Silent mode puts the length in the field but still returns false, so the caller can tell
    // that the input was replaced.
    if (!gelezen) {
        if (silent)
            Kopieer(text, size, Lengte3(L));
        else
            KipSteunAfst_ToonFout(kind, afstanden[0], static_cast<float>(L), text, fout, staafNaam, meldingControl);
        return false;
    }
    double som = 0;
    for (int i = 0; i < aantal && i < kMaxAfstanden; ++i) som += afstanden[i];
    if (mode == 1 && som < 0.001) fout = 0;
    // In mode 1 moetDekken is always set, so a sum below a millimetre ends as -4 there, whatever
    // code the parser gave.
    if (moetDekken && fout == 0 && static_cast<float>(som) < 0.001f) fout = -4;

    switch (fout) {
        case KIPSTEUN_FOUT_TE_GROOT: {
            if (silent) {
                Kopieer(text, size, Lengte3(L));
                return false;
            }
            const char* formaat = GetResTekst(KRLIB_GetTxtLib(), MAKEINTRESOURCE(kGroepFout), 1);
            char melding[512];
            std::snprintf(melding, sizeof melding, formaat ? formaat : "%.3f %.3f", som, L);
            if (meldingControl) {
                SetWindowTextA(meldingControl, melding);
                SendMessageA(meldingControl, EM_SETSEL, 0, -1);
            } else {
                // The message of the text group in a box with the product's name as its caption.
                MessageBoxProduct(GetFocus(), melding, nullptr, MB_OK | MB_ICONEXCLAMATION);
            }
            return false;
        }
        case KIPSTEUN_FOUT_TE_KLEIN: {
            // A list that need not cover the length may fall short of it and is accepted as it
            // stands.
            if (!moetDekken) return true;
            // Adds the missing part as a last distance: "2;3" with a length of 7.5 becomes
            // "2;3;2.5".
            std::string rest = KortGetal(L - som).substr(0, 9);
            std::string t = text;
            if (!t.empty() && t.back() != ';') t += ';';
            Kopieer(text, size, t + rest);
            break;
        }
        case KIPSTEUN_FOUT_GECORRIGEERD: {
            if (soort1 == 4 && soort2 == 1 && aantal > 1) aantal = 1;
            int packFout = 0;
            char gepakt[50];
            // If packing fails, the text keeps what it had.
            if (NumList_Pack(afstanden, aantal, gepakt, sizeof gepakt, &packFout)) Kopieer(text, size, gepakt);
            break;
        }
        default: {
            // An empty field that must cover the length gets the length itself as its one
            // distance.
            if (!moetDekken || fout != 0 || text[0] != '\0') break;
            const float lengte = static_cast<float>(L);
            int packFout = 0;
            char gepakt[50];
            if (NumList_Pack(&lengte, 1, gepakt, sizeof gepakt, &packFout)) Kopieer(text, size, gepakt);
            break;
        }
    }
    Str_NaarDecimaalTeken(text);
    return true;
}
