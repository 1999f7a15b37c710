/*
 * Collects message numbers in a list, turns them into texts and shows or prints the result.
 * KRKON_AddMelding appends entries; ToonMeldingen later walks the list, gets the message texts
 * through KRKON_GetMeldingTekst and sends them to the report, the page's message line or a message
 * box. A code passed beside the list is handled before the entries. Texts travel through fixed
 * buffers and are cut to fit.
 */
#include "KrConMeldingen.h"

#include <cstring>
#include <string>

#include "CQnRct.h"
#include "KrConApp.h"
#include "KrConTeksten.h"
#include "QnControls.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

constexpr int kDialoogTekst = 10000;
constexpr int kRegelBreedte = 80;
constexpr int kMaxRegels = 10;

// Text n of a numbered list of the language library, resolved for the concrete design code;
// false when the list has no text n.
bool LijstTekst(int lijstId, int n, std::string& uit) {
    if (n < 0 || !KRLIB_GetResTekst(KRLIB_GetTxtLib(), lijstId, n)) return false;
    QnRctOptions* opties = QnRct_DefaultOptions();
    opties->numbered = true;  // both lists carry their numbers
    CQnRct rct(static_cast<UINT>(lijstId), KRCONDLL_GetNorm(), opties);
    if (rct.GetAantal() <= 0) return false;
    uit = static_cast<const char*>(rct.GetTekst(n));
    return true;
}

// Cuts the text to fit and closes it with a zero: with grootte 5, "Kracht" becomes "Krac". With a
// null buffer or a size of 0 nothing is written.
void Kopieer(char* buffer, int32_t grootte, const std::string& tekst) {
    if (!buffer || grootte <= 0) return;
    const size_t n = std::min(tekst.size(), static_cast<size_t>(grootte - 1));
    std::memcpy(buffer, tekst.data(), n);
    buffer[n] = '\0';
}

// The bounded dialog text: appending never runs past its 10,000 characters.
void VoegToe(std::string& tekst, const char* deel) {
    // Compared before subtracting, because an unsigned difference would wrap to a huge room. At
    // 9,990 characters 9 are left, so a part of 20 loses its last 11.
    const size_t ruimte = kDialoogTekst - 1 > tekst.size() ? kDialoogTekst - 1 - tekst.size() : 0;
    tekst.append(deel, std::min(std::strlen(deel), ruimte));
}

const KRKON_MELDING* Melding(const KrGlobalArray* lijst, int i) {
    return static_cast<const KRKON_MELDING*>(lijst->data) + i;
}

int Aantal(const KrGlobalArray* lijst) { return lijst && lijst->data ? lijst->count : 0; }

}  // namespace

extern "C" {

void KRKON_AddMelding(int32_t soort, int32_t code, int32_t reserve, int32_t parameter, KrGlobalArray* lijst) {
    KrGuardVoid([&] {
        if (!lijst) return;
        lijst->recordSize = sizeof(KRKON_MELDING);
        lijst->limit = 10;
        // Asks for two places at a time: a full list of 4 asks for 6.
        if (lijst->count >= lijst->capacity && KrGlobalArray_Resize(lijst, lijst->count + 2, 0) != 0) {
            OutOfMemoryAbort();
            return;
        }
        static_cast<KRKON_MELDING*>(lijst->data)[lijst->count] = KRKON_MELDING{soort, code, reserve, parameter};
        ++lijst->count;
    });
}

// A parameter of 1 or more selects the steel list and lijstId no longer counts: 12 looks up text
// 12 of list 40015, 177 gives the unknown-error text. Otherwise code is looked up in lijstId.
void KRKON_GetMeldingTekst(void*, int32_t lijstId, int32_t code, int32_t parameter, char* buffer, int32_t grootte) {
    KrGuardVoid([&] {
        std::string tekst;
        if (parameter >= 1) {
            // These codes with a steel number leave the buffer untouched, so a caller must empty
            // it beforehand.
            if (code == 201 || code == 202 || code == 205 || code == 206 || code == 207) return;
            // The steel list is numbered: a number is judged by its presence, below 177.
            if (parameter >= 177 || !LijstTekst(KRKON_LIJST_STAAL, parameter, tekst)) tekst = KrCon_Tekst(TXT_ONBEKENDE_FOUT);
        } else if (!LijstTekst(lijstId, code, tekst)) {
            tekst = KrCon_Tekst(TXT_ONBEKENDE_FOUT);
        }
        Kopieer(buffer, grootte, tekst);
    });
}

void KRKON_ClearError(HWND pagina) {
    KrGuardVoid([&] {
        // Code 0 without a list blanks the message line, and on a page without that line no box
        // opens because nothing was added.
        ToonMeldingenInDialoog(pagina, GetModuleHandleA(nullptr), nullptr, "", KRKON_LIJST_MODULE, 0, nullptr);
    });
}

}  // extern "C"

void PrintMeldingRegels(CKrgPagina* rapport, const char* tekst) {
    if (!rapport || !tekst) return;
    if (std::strlen(tekst) < static_cast<size_t>(kRegelBreedte)) {
        krg_Printf(rapport, "%s", tekst);
        return;
    }
    char buffer[1024];
    std::strncpy(buffer, tekst, sizeof buffer - 1);
    buffer[sizeof buffer - 1] = '\0';
    // Wrapped here rather than by Str_WrapLines, which keeps a text of exactly the width whole:
    // a text of 80 characters is cut at its last break character as well.
    char* regel = buffer;
    // Cuts at most nine times; what is left then goes out as the last line, whatever its length.
    for (int n = 1; n < kMaxRegels && std::strlen(regel) >= static_cast<size_t>(kRegelBreedte); ++n) {
        // Starts at index 80, so a space there still gives a full line of 80. With spaces at 74
        // and 85 the line is the first 74 characters and the next begins at 75.
        int at = kRegelBreedte;
        while (at >= 1 && regel[at] != ' ' && regel[at] != ',') --at;
        if (at < 1) {
            // No break character in reach: cut hard after 80 characters.
            const char bewaard = regel[kRegelBreedte];
            regel[kRegelBreedte] = '\0';
            krg_Printf(rapport, "%s", regel);
            // A hard cut has no break character to give up: the overwritten one is the first of
            // the next line and must return.
            regel[kRegelBreedte] = bewaard;
            regel += kRegelBreedte;
            continue;
        }
        regel[at] = '\0';
        krg_Printf(rapport, "%s", regel);
        regel += at + 1;
    }
    krg_Printf(rapport, "%s", regel);
}

int ToonMeldingen(HWND pagina, void* context, CKrgPagina* rapport, const char* onderdeel, int lijstId, int code,
                  const KrGlobalArray* lijst, intptr_t printModus) {
    const bool metCode = code > 0;
    char buffer[1000];
    if (printModus != 0) {
        if (!metCode && Aantal(lijst) == 0) return 1;
        krg_PrintSkipLine(rapport, 1);
        // One for the code, then the entries plus one for the heading: a code with three entries
        // gives 1 + 4 = 5.
        const int32_t keep[2] = {(metCode ? 1 : 0) + (lijst ? Aantal(lijst) + 1 : 0), 1};
        krg_PrintVrij(rapport, keep, 1, 0.0f, nullptr, nullptr, 0);
        krg_Printf(rapport, "%s", KrCon_Tekst(TXT_LET_OP));
        if (metCode) {
            buffer[0] = '\0';
            KRKON_GetMeldingTekst(context, lijstId, code, 0, buffer, sizeof buffer);
            PrintMeldingRegels(rapport, buffer);
        }
        for (int i = 0; i < Aantal(lijst); ++i) {
            // Emptied for each entry, since KRKON_GetMeldingTekst may write nothing and the
            // previous text would then be printed again.
            buffer[0] = '\0';
            KRKON_GetMeldingTekst(context, lijstId, Melding(lijst, i)->code, Melding(lijst, i)->parameter, buffer,
                                  sizeof buffer);
            PrintMeldingRegels(rapport, buffer);
        }
        return 1;
    }
    std::string tekst;
    try {
        // Room for the longest text is taken at once, so a lack of memory shows here as a return
        // of 0 and later appends need no new block.
        tekst.reserve(kDialoogTekst);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    char kop[200];
    std::snprintf(kop, sizeof kop, KrCon_Tekst(TXT_ONDERDEEL), onderdeel ? onderdeel : "");
    VoegToe(tekst, kop);
    VoegToe(tekst, "\n");
    // The text already holds the heading, so its length cannot tell whether a message was added;
    // this flag does.
    bool toegevoegd = false;
    if (metCode) {
        buffer[0] = '\0';
        KRKON_GetMeldingTekst(context, lijstId, code, 0, buffer, sizeof buffer);
        VoegToe(tekst, buffer);
        VoegToe(tekst, "\n");
        toegevoegd = true;
    }
    for (int i = 0; i < Aantal(lijst); ++i) {
        buffer[0] = '\0';
        KRKON_GetMeldingTekst(context, lijstId, Melding(lijst, i)->code, Melding(lijst, i)->parameter, buffer,
                              sizeof buffer);
        VoegToe(tekst, buffer);
        VoegToe(tekst, "\n");
        toegevoegd = true;
    }
    HWND regel = pagina ? GetDlgItem(pagina, KRKON_MELDINGREGEL) : nullptr;
    if (regel) {
        SetVensterTekst(regel, metCode ? tekst.c_str() : "", metCode);
    } else if (toegevoegd && !KRLIB_GetQuarnTestAuto()) {
        QnMessageBoxRegular(pagina, tekst.c_str(), KrCon_Tekst(TXT_FOUTEN_WAARSCHUWINGEN), MB_OK);
    }
    return 1;
}

int ToonMeldingenInDialoog(HWND pagina, void* context, CKrgPagina* rapport, const char* onderdeel, int lijstId,
                           int code, const KrGlobalArray* lijst) {
    return ToonMeldingen(pagina, context, rapport, onderdeel, lijstId, code, lijst, 0);
}

int ToonEnPrintMeldingen(HWND pagina, void* context, CKrgPagina* rapport, int lijstId, int code,
                         const KrGlobalArray* lijst) {
    if (rapport && rapport->hUitvoer != 0) {
        ToonMeldingen(pagina, context, rapport, "", lijstId, code, lijst, 0);
        // hUitvoer is nonzero here and so serves as the print mode; the page was already served by
        // the call above.
        return ToonMeldingen(nullptr, context, rapport, "", lijstId, code, lijst, rapport->hUitvoer);
    }
    return ToonMeldingen(nullptr, context, rapport, "", lijstId, code, lijst, 0);
}
