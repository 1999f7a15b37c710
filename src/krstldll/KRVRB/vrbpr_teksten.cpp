// Report texts: the loaders that replace the code words of the connection (the words for column,
// beam, right, left and the like), the case-aware replacement itself and the getters that turn
// the fields of a status message into words.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "QnString.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "vrbconfiguraties.h"
#include "vrbstatus.h"
#include "vrbpr.h"

namespace {

// The table kCodes and the texts in gCodeTekst run in parallel: row k of one belongs to row k of
// the other. id is the string resource that supplies the word, and grootte bounds how much of it
// is kept.
struct CodeWoord {
    const char* code;
    int32_t id;
    int32_t grootte;  // buffer size with the terminator
};
// The order counts twice. Row 0 is the word that KRVRB_GetStaticTeksten loads for every connection
// type, and replacement runs from first to last, so a code word inside an inserted text is still
// replaced if its row comes later. The closing @ keeps @KOL@ from matching the start of @KOL_S@.
constexpr CodeWoord kCodes[9] = {{"@QNK@", 47690, 50},  {"@KOL@", 47691, 10},   {"@LIG@", 47692, 10},
                                 {"@ON@", 47693, 10},   {"@RE@", 47694, 10},    {"@LI@", 47695, 10},
                                 {"@BO@", 47696, 10},   {"@KOL_S@", 47697, 20}, {"@LIG_S@", 47698, 20}};
// The side words take 20 characters: "kolomzijde" and "liggerzijde" do not fit in ten.
char gCodeTekst[9][50];

// Works character by character and keeps the length, so a position found in the upper-case copy
// also holds in the original text. The cast to unsigned char is needed because toupper is
// undefined for negative values.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }

// Replaces the code word in place; the search goes on after each inserted text, so that a
// replacement holding its own code word is not replaced again.
void Vervang(const char* code, const char* vervanging, std::string& tekst, size_t grootte, bool* past) {
    // Both sides of the search are put in upper case, so @kol@, @Kol@ and @KOL@ all match one
    // code. A null code becomes an empty key.
    const std::string sleutel = Upper(code ? code : "");
    const std::string repl = vervanging ? vervanging : "";
    if (past) *past = true;
    // An empty key is found at every position, so the loop below would go on without end.
    if (sleutel.empty()) return;
    size_t vanaf = 0;
    while (true) {
        const size_t p = Upper(tekst).find(sleutel, vanaf);
        if (p == std::string::npos) return;
        std::string r = repl;
        if (!r.empty()) {
            // The code word as written in the text sets the case of the inserted word. With
            // "kolom" as replacement, @kol@ gives "kolom", @Kol@ gives "Kolom" and @KOL@ gives
            // "KOLOM". Position p is the @ itself, so the letters to look at are at p + 1 and p +
            // 2.
            const bool eersteGroot = p + 1 < tekst.size() && IsUpper(tekst[p + 1]);
            r[0] = static_cast<char>(eersteGroot ? std::toupper(static_cast<unsigned char>(r[0]))
                                                 : std::tolower(static_cast<unsigned char>(r[0])));
            if (p + 2 < tekst.size() && IsUpper(tekst[p + 2]))
                for (size_t i = 1; i < r.size(); ++i) r[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(r[i])));
        }
        // Built beside the old text, so that the old text is still there to cut when the result
        // turns out too long.
        std::string nieuw = tekst.substr(0, p) + r + tekst.substr(p + sleutel.size());
        // Equal to grootte is already too long, since the terminator needs a place. With a buffer
        // of 10, "aan @KOL@" with "ligger" would become 10 characters, so the text is cut to "aan
        // " and whatever followed the code word goes with it.
        if (nieuw.size() >= grootte) {
            TT_AssertFailed("FALSE", __FILE__, __LINE__, "TT_ASSERT");
            tekst.resize(p);  // cut before the code word
            if (past) *past = false;
            return;
        }
        tekst = std::move(nieuw);
        vanaf = p + r.size();
    }
}

// Loads the plain resource text with its code words still in it. KRVRB_GetStaticTeksten needs
// this, because it is loading the very words that the replacement would insert. A missing string
// or an id of zero or less gives an empty text.
std::string Laad(HMODULE module, int32_t id) {
    if (id <= 0) return std::string();
    char buf[1024] = {};
    const int n = LoadStringA(module, static_cast<UINT>(id), buf, sizeof buf);
    return n > 0 ? std::string(buf, strnlen(buf, sizeof buf)) : std::string();
}

}  // namespace

// An index outside the table gives an empty text, not null. The pointer leads into the shared
// table, so its contents change when KRVRB_GetStaticTeksten loads the words again.
const char* Vrb_CodeWoordTekst(int k) { return k >= 0 && k < 9 ? gCodeTekst[k] : ""; }

// Replaces one code word in a fixed buffer, where size counts the terminator. A text that grows
// too long is cut by Vervang, and the caller gets no sign of it, as the result is 0 either way.
int32_t KRVRB_ReplaceTextKode(const char* code, const char* vervanging, char* tekst, int32_t size) {
    return KrGuard<int32_t>(0, [&] {
        if (!tekst || size <= 0) return 0;
        std::string t(tekst, strnlen(tekst, static_cast<size_t>(size)));
        Vervang(code, vervanging, t, static_cast<size_t>(size), nullptr);
        std::memcpy(tekst, t.c_str(), t.size() + 1);
        return 0;
    });
}

void KRVRB_ReplaceTextKodeCString(const char* code, const char* vervanging, CString& tekst) {
    // Without the fixed working buffer: the string grows as far as the replacement needs.
    std::string t = tekst.str();
    // No string length reaches npos, so the length test in Vervang cannot fire and nothing is cut.
    Vervang(code, vervanging, t, std::string::npos, nullptr);
    tekst = CString(t);
}

void Vrb_ReplaceBufferCodes(char* tekst, int32_t size) {
    // Most of the work is skipped when there is no @ in the text, as each code word begins with
    // one.
    if (!tekst || size <= 0 || !std::memchr(tekst, '@', strnlen(tekst, static_cast<size_t>(size)))) return;
    // The address difference is the row number, which picks the word that goes with the code. A
    // word that has not been loaded yet is empty, and its code word then simply disappears from
    // the text; KRVRB_GetStaticTeksten has to run first.
    for (const CodeWoord& c : kCodes) KRVRB_ReplaceTextKode(c.code, gCodeTekst[&c - kCodes], tekst, size);
}

int32_t KRVRB_ReplaceCStringCodes(CString& tekst) {
    // The result -1 means that there was no @ and the text is unchanged. A text with an @ gives 0,
    // even when none of the nine code words occurs in it.
    if (tekst.str().find('@') == std::string::npos) return -1;
    std::string t = tekst.str();
    for (int k = 0; k < 9; ++k) Vervang(kCodes[k].code, gCodeTekst[k], t, std::string::npos, nullptr);
    tekst = CString(t);
    return 0;
}

int32_t LoadStringSpecial(HMODULE module, int32_t id, char* buffer, int32_t size) {
    return KrGuard<int32_t>(0, [&] {
        if (!buffer || size <= 0) return 0;
        // Terminated before the id is looked at, so that a caller who ignores the result still
        // reads an empty string.
        buffer[0] = '\0';
        if (id <= 0) return 0;
        const int n = LoadStringA(module, static_cast<UINT>(id), buffer, size);
        if (n <= 0) {
            buffer[0] = '\0';
            return 0;
        }
        Vrb_ReplaceBufferCodes(buffer, size);
        // This is the length as loaded, before the code words were replaced; the text in the
        // buffer may by now be shorter or longer.
        return static_cast<int32_t>(n);
    });
}

CString LoadStringSpecialCString(HMODULE module, int32_t id) {
    char buf[1000];
    // The buffer needs no initial value, because LoadStringSpecial terminates it first. Texts are
    // limited to 999 characters here, both when loaded and after replacement.
    LoadStringSpecial(module, id, buf, sizeof buf);
    return CString(buf);
}

void KRVRB_GetStaticTeksten(HMODULE module, const STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        // Without a connection the type counts as 0, which leaves just the first word to be
        // loaded.
        const int32_t type = vrb ? vrb->inv.alg.VerbType : 0;
        for (int k = 0; k < 9; ++k) {
            if (k > 0 && !(type >= 1 && type <= 6)) continue;  // the member words keep what they held
            const std::string t = Laad(module, kCodes[k].id);
            // Cuts to the size of the table row, not to the 50 characters of the array: a row of
            // 10 keeps nine characters.
            std::snprintf(gCodeTekst[k], static_cast<size_t>(kCodes[k].grootte), "%s", t.c_str());
        }
    });
}

int32_t Vrb_LoadStringKortNorm(HMODULE module, int32_t id, char* buffer, int32_t size, int32_t mode) {
    int32_t n = QN_LoadStringBuf(module, id, buffer, size, mode);
    // Only a text that starts with "1-8 " is loaded again with mode 0, over the first one; other
    // texts keep the form of mode 1.
    if (mode == 1 && buffer && std::strncmp(buffer, "1-8 ", 4) == 0) n = QN_LoadStringBuf(module, id, buffer, size, 0);
    return n;
}

// ---- getters ------------------------------------------------------------------------------------

void KRVRB_GetTekst_Melding(HMODULE module, const STR_VRB_STATUS* s, CString& uit) {
    uit.Empty();
    if (!s) return;
    // For message 302 the component number selects the text: Onderdeel 5 gives string 47785.
    // Otherwise the message number does, so 203 gives string 47983.
    if (s->Melding == 98 || s->Melding == 111) uit = LoadStringSpecialCString(module, 47878);
    else if (s->Melding == 99) uit = LoadStringSpecialCString(module, 47879);
    else if (s->Melding == 302) uit = LoadStringSpecialCString(module, 47780 + s->Onderdeel);
    else uit = LoadStringSpecialCString(module, 47780 + s->Melding);
}

void KRVRB_GetTekst_Onderdeel(HMODULE module, const STR_VERBINDING*, const STR_VRB_STATUS* s, CString& uit) {
    uit.Empty();
    if (!s) return;
    if (s->Melding == 98 || s->Melding == 111) {
        const CString naam = LoadStringSpecialCString(module, 47380 + s->Onderdeel);
        if (s->Onderdeel >= 11 && s->Onderdeel <= 96) {
            char buf[255];
            // LoadStringSpecial fills in the nine general code words but does not know @ond@,
            // which therefore survives until the next line puts the component name there.
            LoadStringSpecial(module, 47877, buf, sizeof buf);
            KRVRB_ReplaceTextKode("@ond@", naam, buf, sizeof buf);
            uit = buf;
        } else {
            uit = naam;
        }
    } else if (s->Melding == 99) {
        // Message 99 carries an error number in Waarde; the cast drops any fraction.
        char buf[64];
        std::snprintf(buf, sizeof buf, "Error (%d) %s", static_cast<int>(s->Waarde), "");
        uit = buf;
    } else if (s->Melding != 302 && s->Onderdeel > 0) {
        // Message 302 does not get here, since its Onderdeel already served as text number in
        // KRVRB_GetTekst_Melding.
        uit = LoadStringSpecialCString(module, 47380 + s->Onderdeel);
    }
}

void KRVRB_GetTekst_SubOnderdeel(HMODULE module, int32_t code, int32_t dubbel, int32_t vervangen, CString& tekst,
                                 CString& masker) {
    tekst.Empty();
    masker.Empty();
    if (code <= 0) return;
    std::string t = LoadStringSpecialCString(module, 47500 + code).str();
    if (code == 4 || code == 5 || code == 25 || code == 26 || code == 29 || code == 30) {
        // Measured before the suffix is added, because the mask has to reach exactly to where the
        // suffix begins.
        const size_t lengte = t.size();
        t += " ";
        t += GetResTekst(module, MAKEINTRESOURCE(45127), dubbel == 1 ? 21 : 20);
        // The mask is blank up to the suffix, with 28 positions at most: a name of 10 characters
        // gives 11 spaces, one of 40 gives 28.
        masker = CString(std::string(std::min<size_t>(lengte + 1, 28), ' ') + GetResTekst(module, MAKEINTRESOURCE(45127), 19));
    }
    if (vervangen) {
        const char* groep = "TXT_SUBONDERDEEL_TEXTREPLACEMENTS";
        const int n = GetResTekstAantal(module, groep);
        // Each item has the form "old;new", split at the first semicolon, and items starting with
        // # are skipped. They work in order on the same text, so a later item also sees what an
        // earlier one inserted.
        for (int i = 0; i < n; ++i) {
            const std::string item = GetResTekst(module, groep, i);
            if (item.empty() || item[0] == '#') continue;
            const size_t sep = item.find(';');
            // A semicolon in first place would leave an empty search text, which is found
            // everywhere.
            if (sep == std::string::npos || sep == 0) {
                TT_AssertFailed("iSeparatorPos > 0", __FILE__, __LINE__, "TT_ASSERT");
                continue;
            }
            const std::string van = item.substr(0, sep), naar = item.substr(sep + 1);
            // Goes on after the inserted text, so an item such as "a;aa" comes to an end.
            for (size_t p = t.find(van); p != std::string::npos; p = t.find(van, p + naar.size()))
                t.replace(p, van.size(), naar);
        }
    }
    tekst = CString(t);
}

void KRVRB_GetTekst_Formule(HMODULE module, const STR_VRB_STATUS* s, int32_t mode, CString& uit) {
    uit.Empty();
    if (!s || s->Formule <= 0) return;
    uit = QN_LoadString(module, s->Formule, mode);
    // Modes 0 and 1 return the text as loaded; the name of the standard is put in front for other
    // modes.
    if (mode == 0 || mode == 1) return;
    struct Reeks {
        int32_t van, tot;
        const char* prefix;
    };
    // Ranges may overlap, and then the later row wins: 44342 lies in the "EN 1993-1-8 " row and
    // also in the "ENV 1993-1-1 " row below it, and gets the latter. Keep a narrow exception after
    // the wide range it belongs to.
    static const Reeks kReeksen[] = {
        {43211, 43311, "EN 1993-1-1 "}, {44780, 44789, "EN 1993-1-2 "}, {44268, 44268, "EN 1993-1-5 "},
        {44307, 44391, "EN 1993-1-8 "}, {44394, 44394, "EN 1993-1-10 "}, {44397, 44398, "EN 10025 "},
        {44341, 44347, "ENV 1993-1-1 "}, {28440, 28440, "EN 1992-1-1 "}, {44399, 44484, "EN 1993-1-1 "},
        {44800, 44829, "EN 1993-1-2 "}, {44488, 44662, "EN 1993-1-8 "}, {44754, 44778, "ENV 1993-1-1 "},
        {28441, 28442, "EN 1992-1-1 "}, {40700, 40714, "B-88-106 "}, {41805, 41898, ""},
        {21891, 21899, ""}, {46200, 46222, "SG N+D "}, {46226, 46228, ""},
        {46398, 46424, "ECCS 83 "}, {46500, 46529, "Overspannend Staal 2 "}, {46600, 46603, "Momentverbindingen "},
        {46611, 46613, "Krachtswerking "}};
    const char* prefix = "";
    for (const Reeks& r : kReeksen)
        if (s->Formule >= r.van && s->Formule <= r.tot) prefix = r.prefix;
    // A prefix that already occurs in the text is not added a second time, and a row with an empty
    // prefix leaves the text alone.
    if (*prefix && uit.str().find(prefix) == std::string::npos) uit = CString(prefix) + uit;
}

void KRVRB_GetTekst_ConsolePositie(HMODULE module, int32_t zijde, int32_t bovOnd, CString& uit) {
    // Packs side and top or bottom into one record number: side 2 gives 1 and 2, side 3 gives 3
    // and 4, side 5 gives 7 and 8. Side 4 would give 5 and 6, which the test below rejects.
    const int32_t r = bovOnd + 2 * zijde - 4;
    if (!(r == 1 || r == 2 || r == 3 || r == 4 || r == 7 || r == 8))
        TT_AssertFailed("iTxtRecord == KON_RB || iTxtRecord == KON_RO || iTxtRecord == KON_LB || iTxtRecord == KON_LO || "
                        "iTxtRecord == KON_RLB || iTxtRecord == KON_RLO",
                        __FILE__, __LINE__, "TT_ASSERT");
    uit = LoadStringSpecialCString(module, 47360 + r);
}

void KRVRB_GetTekst_BovOnd(HMODULE module, int32_t code, int32_t soort, CString& uit) {
    uit.Empty();
    if (code == 0) return;
    // Two sets of texts lie four apart: code 1 gives string 47351 for soort 1 and 47355 otherwise.
    // Code 0 has returned before this, so an empty text here is reported.
    uit = CString(Laad(module, (soort == 1 ? 47350 : 47354) + code));
    if (uit.IsEmpty()) TT_AssertFailed("strBovOnd.GetLength() > 0", __FILE__, __LINE__, "TT_ASSERT");
}

int32_t KRVRB_GetTekst_PlaatsZijde(HMODULE module, int32_t code, CString& uit) {
    uit = CString(Laad(module, 47300 + code));
    // A result of -1 says that the loaded text held no code word, not that loading failed.
    return KRVRB_ReplaceCStringCodes(uit);
}

CString Vrb_GetTekst_Kriterium(HMODULE module, int32_t code) {
    if (code == 0) return CString();
    // Codes 1 to 8 have their own block of strings: code 3 gives 47073, while code 12 gives 46952.
    return LoadStringSpecialCString(module, (code >= 1 && code <= 8 ? 47070 : 46940) + code);
}

namespace {
CString EenOfTwee(int32_t code, const char* groep) {
    // An unknown code shows up in the report as question marks instead of an empty place.
    if (code != 1 && code != 2) return CString("???");
    return CString(GetResTekst(KRLIB_GetTxtLib(), groep, code));
}
}  // namespace
CString Vrb_GetTekst_WarmKoud(int32_t code, const char* groep) { return EenOfTwee(code, groep); }
CString Vrb_GetTekst_Gewalst(int32_t code, const char* groep) { return EenOfTwee(code, groep); }

void KRVRB_GetLijstUniekeMeldingNummers(const STR_VERBINDING* vrb, int32_t* counts, CString& uit) {
    uit.Empty();
    // counts must have room for VRB_MLD_LAATSTE numbers. It is cleared before the connection is
    // tested, so a null connection leaves zeros and not old counts.
    if (counts) std::fill(counts, counts + VRB_MLD_LAATSTE, 0);
    if (!vrb || !counts) return;
    for (int i = 0; i < Vrb_AantalStatus(vrb); ++i) {
        const int32_t m = vrb->stat[i].Melding;
        // The number serves as index into counts, so one outside the range is reported and passed
        // over.
        if (m < 0 || m >= VRB_MLD_LAATSTE) {
            TT_AssertFailed("eMelding >= MLD_VRB_NO_ERROR && eMelding < MLD_LAATSTE_MELDING", __FILE__, __LINE__,
                            "TT_ASSERT");
            continue;
        }
        ++counts[m];
    }
    std::string t;
    // Walking through the counts gives each number once, in rising order: messages 12, 5 and 12
    // become "v005 v012 ".
    for (int m = 0; m < VRB_MLD_LAATSTE; ++m) {
        if (counts[m] <= 0) continue;
        char buf[16];
        std::snprintf(buf, sizeof buf, "v%03d ", m);
        t += buf;
    }
    uit = CString(t);
}
