/*
 * Checks the text of page controls against rows with a type and limits, and reports the first one
 * that fails. The dialog functions skip missing or disabled controls and read the text;
 * ValideerInvoerTekst then checks the notation, compares with the limits, shows the message and
 * gives the focus back. The meaning of the result turns over on the way: the text functions give 0
 * for valid, the dialog functions 1.
 */
#include "KrConValideer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DecimaalTeken.h"
#include "KrConTeksten.h"
#include "QnControls.h"
#include "QnString.h"
#include "krmbx.h"

namespace {

constexpr int kMeldingGrootte = 100;

// Set while a refused field takes the focus back: the field that loses it then is not judged, or
// two refused fields would hand the focus to each other without end.
bool gFocusTerug = false;

void LeegRegel(HWND regel) {
    if (regel) SetVensterTekst(regel, "", true);
}

bool Bruikbaar(HWND dialoog, int id) {
    HWND c = GetDlgItem(dialoog, id);
    return c && IsWindowEnabled(c);
}

void ZonderNullen(std::string& s) {
    // Without a point the zeros are significant: 1200 must not become 12. With one, 2.5000 becomes
    // 2.5 and 3.0000 becomes 3; the point stops the loop.
    if (s.find('.') == std::string::npos) return;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
}

}  // namespace

std::string BereikGetal(double x, bool macht) {
    char buf[64];
    const double a = std::fabs(x);
    // Infinity and nan print without an exponent to split off, so they leave here.
    if (!std::isfinite(x)) {
        std::snprintf(buf, sizeof buf, "%g", x);
        return buf;
    }
    // 1e30 prints as 1.000e+30 and becomes 1e30, and 0.0005 becomes 5e-4. An exponent of 0 is
    // dropped, so 2.5 with macht stays 2.5. Zero itself takes the fixed notation unless macht is
    // set.
    if (macht || a >= 1e9 || (a > 0 && a < 1e-3)) {
        std::snprintf(buf, sizeof buf, "%.3e", x);
        const std::string s(buf);
        const size_t e = s.find('e');
        std::string m = s.substr(0, e);
        ZonderNullen(m);
        const int exponent = std::atoi(s.c_str() + e + 1);
        return exponent == 0 ? m : m + "e" + std::to_string(exponent);
    }
    std::snprintf(buf, sizeof buf, "%.4f", x);
    std::string s(buf);
    ZonderNullen(s);
    if (s == "-0") s = "0";
    const size_t begin = s[0] == '-' ? 1 : 0, punt = std::min(s.find('.'), s.size());
    // Blanks go in from the right, so the positions still to do do not shift: 1234 stays whole,
    // 12345 becomes 12 345 and -1234567.5 becomes -1 234 567.5. The bound begin + 3 prevents a
    // blank before the first digit.
    if (punt - begin > 4)
        for (size_t i = punt; i > begin + 3; i -= 3) s.insert(i - 3, " ");
    return s;
}

void MeldAlleenStaalprofielen(HWND dialoog, const KRVALIDATE* item) {
    QnMessageBoxRegular(dialoog, KrCon_Tekst(TXT_ALLEEN_STAAL), item->caption, MB_OK);
}

int ValideerGetalNotatie(HWND dialoog, char* tekst, const KRVALIDATE* item) {
    int velden = 0;
    if (item->type == 2) {
        int v = 0;
        velden = std::sscanf(tekst, "%d", &v);
    } else if (item->type == -1 || item->type == -2) {
        // This changes the caller's text in place and must come before the scan; the limit check
        // in ValideerInvoerTekst then reads the same converted text.
        Str_NaarPunt(tekst);
        float v = 0.0f;
        velden = std::sscanf(tekst, "%f", &v);
        // nan, inf and values beyond the float range are no numbers of a page
        if (velden == 1 && !std::isfinite(v)) velden = 0;
    } else {
        return 0;
    }
    // An empty text scans as the end of the input (EOF) and passes; no converted field fails.
    if (velden != 0) return 0;
    char melding[kMeldingGrootte];
    std::snprintf(melding, sizeof melding, KrCon_Tekst(TXT_VERKEERDE_INVOER), tekst);
    QnMessageBoxRegular(dialoog, melding, item->caption, MB_OK);
    return 1;
}

int ValideerInvoerTekst(HWND dialoog, char* tekst, const KRVALIDATE* item, HWND meldingRegel) {
    if (gFocusTerug) return 0;  // the full check judges that field again
    const bool materiaal = std::strcmp(item->caption, "Materiaalsoort") == 0;
    if (ValideerGetalNotatie(dialoog, tekst, item)) return 1;
    char melding[kMeldingGrootte] = "";
    bool fout = false;
    switch (item->type) {
        case 2: {
            // An empty text passes the notation check and counts as 0 here, so limits of 1 and 10
            // refuse it. The limits themselves are allowed values.
            const int waarde = std::atoi(tekst), onder = std::atoi(item->onder), boven = std::atoi(item->boven);
            fout = waarde > boven || waarde < onder;
            if (fout)
                std::snprintf(melding, sizeof melding, KrCon_Tekst(TXT_BEREIK_INT), BereikGetal(waarde, false).c_str(),
                              BereikGetal(onder, false).c_str(), BereikGetal(boven, false).c_str());
            break;
        }
        case -1:
        case -2: {
            const double waarde = QN_StrToDouble(tekst), onder = QN_StrToDouble(item->onder),
                         boven = QN_StrToDouble(item->boven);
            fout = waarde > boven || onder > waarde;
            const bool macht = item->type == -2;
            if (fout)
                std::snprintf(melding, sizeof melding, KrCon_Tekst(macht ? TXT_BEREIK_EXP : TXT_BEREIK_VAST),
                              BereikGetal(waarde, macht).c_str(), BereikGetal(onder, macht).c_str(),
                              BereikGetal(boven, macht).c_str());
            break;
        }
        case 1: {
            const int lengte = static_cast<int>(std::strlen(tekst));
            fout = lengte > QN_StrToDouble(item->boven) || QN_StrToDouble(item->onder) > lengte;
            if (fout)
                std::snprintf(melding, sizeof melding, KrCon_Tekst(TXT_BEREIK_KARAKTERS), lengte, std::atoi(item->onder),
                              std::atoi(item->boven));
            break;
        }
        default: break;
    }
    if (!fout) return 0;
    // For this caption the message box about steel profiles replaces the range message, even when
    // a message line is given.
    if (materiaal) {
        MeldAlleenStaalprofielen(dialoog, item);
    } else if (meldingRegel) {
        SetVensterTekst(meldingRegel, (std::string(item->caption) + ": " + melding).c_str(), true);
    } else {
        QnMessageBoxRegular(dialoog, melding, item->caption, MB_OK);
    }
    // SetFocus notifies the field that loses the focus before it returns, so the flag has to cover
    // just this call. Left set, it would make later checks answer valid without looking.
    gFocusTerug = true;
    ::SetFocus(GetDlgItem(dialoog, item->controlId));
    gFocusTerug = false;
    return 1;
}

int ValideerDialoogItemTekst(HWND dialoog, int controlId, const KRVALIDATE* item, HWND meldingRegel) {
    char tekst[30] = "";
    GetDlgItemTextA(dialoog, controlId, tekst, sizeof tekst);
    return ValideerInvoerTekst(dialoog, tekst, item, meldingRegel) ? 0 : 1;
}

int ValideerDialoogItems(HWND dialoog, const KRVALIDATE* tabel, int eerste, int laatste, HWND meldingRegel) {
    LeegRegel(meldingRegel);
    if (laatste < eerste || !tabel) return 1;
    for (int i = eerste; i <= laatste; ++i) {
        if (!Bruikbaar(dialoog, tabel[i].controlId)) continue;
        if (!ValideerDialoogItemTekst(dialoog, tabel[i].controlId, &tabel[i], meldingRegel)) return 0;
    }
    return 1;
}

int ValideerDialoogItem(HWND dialoog, const KRVALIDATE* tabel, int controlId, int aantal, HWND meldingRegel) {
    if (aantal <= 0 || !tabel) return 1;
    for (int i = 0; i < aantal; ++i) {
        // The first usable row for the control decides. A control that is disabled or has no row
        // passes, and the message line then keeps its text.
        if (tabel[i].controlId != controlId || !Bruikbaar(dialoog, controlId)) continue;
        if (!ValideerDialoogItemTekst(dialoog, controlId, &tabel[i], meldingRegel)) return 0;
        LeegRegel(meldingRegel);
        return 1;
    }
    return 1;
}
