/*
 * Brings a value within the limits of a status message and puts the change into words for the
 * user. Vrb_BrengBinnenGrenzen does the limiting, and the wrappers around it add a report when
 * something changed, differing in where its part names and new value come from. For plate
 * thicknesses a lookup in a data list follows, and that lookup decides whether the change counts.
 * Texts come by number from the language library or from a numbered resource that is loaded on
 * first use and kept. The functions in vrbaanpassen give the adjusters their range checks,
 * explanations and the message that no adjustment exists.
 */
#include "VrbAanpassenWaarde.h"

#include <algorithm>
#include <memory>

#include "CQnRct.h"
#include "TTAssert.h"
#include "VrbAanpassen_intern.h"
#include "VrbOntwerp.h"
#include "krmbx.h"
#include "vrblasmaat.h"
#include "vrbpr.h"
#include "vrbstatus.h"

using namespace vrbaanpassen;

namespace {

constexpr const char* kBron = "src/krstldll/KRVRB/VrbAanpassenWaarde";
constexpr UINT kOnderdeelNaam = 47380;
constexpr UINT kMeldingTekst = 47780;
constexpr UINT kUitleg = 63000;

CString LaadString(UINT id) {
    char buffer[1024] = {};
    // A missing text gives an empty string, which Vrb_ToonAanpasUitleg uses to choose its
    // fallback.
    if (LoadStringA(KRLIB_GetTxtLib(), id, buffer, sizeof buffer) <= 0) return CString();
    return CString(buffer);
}

// Fills the first %s of a text from the language library; other conversions stay as they are.
CString Vul(const CString& tekst, std::initializer_list<CString> delen) {
    std::string uit;
    const std::string in = static_cast<const char*>(tekst);
    auto deel = delen.begin();
    for (size_t i = 0; i < in.size(); ++i) {
        // The parts go in from left to right, and inserted text is not scanned again, so a percent
        // sign in a part does no harm. A %s without a part left stays visible: "%s: %s" filled
        // with just "5%" gives "5%: %s".
        if (in[i] == '%' && i + 1 < in.size() && in[i + 1] == 's' && deel != delen.end()) {
            uit += static_cast<const char*>(*deel++);
            ++i;
        } else if (in[i] == '%' && i + 1 < in.size() && in[i + 1] == '%') {
            uit += '%';
            ++i;
        } else {
            uit += in[i];
        }
    }
    return CString(uit.c_str());
}

// The sub-part name, in its double-weld form where the weld is double.
CString SubOnderdeelNaam(int32_t sub, int32_t dubbel) {
    CString tekst, masker;
    KRVRB_GetTekst_SubOnderdeel(KRLIB_GetTxtLib(), sub, dubbel, 1, tekst, masker);
    return tekst;
}

// The part name, its code words replaced as in the report.
CString OnderdeelNaam(int32_t onderdeel) { return LoadStringSpecialCString(KRLIB_GetTxtLib(), kOnderdeelNaam + onderdeel); }

bool IndexGeldig(const STR_VERBINDING* vrb, int32_t index) {
    return vrb && index >= 0 && index < Vrb_AantalStatus(vrb);
}

bool IsLasSubOnderdeel(int32_t sub) {
    return sub == 4 || sub == 5 || sub == 25 || sub == 26 || sub == 29 || sub == 30;
}

}  // namespace

CString Vrb_GetFrmMeldingTekst(int32_t item) {
    // The resource is loaded once and shared by later calls. If building it throws, the pointer
    // stays empty, this call returns an empty text and the next call tries again. A resource that
    // was built but did not load stays and keeps giving empty texts.
    static std::unique_ptr<CQnRct> teksten;
    try {
        if (!teksten) {
            QnRctOptions* o = QnRct_DefaultOptions();
            o->numbered = true;
            teksten = std::make_unique<CQnRct>("TXT_IDS_FRM_MELDING", o);
        }
        if (!teksten->IsGeladen()) return CString();
        return teksten->GetTekst(item);
    } catch (...) {
        return CString();
    }
}

void Vrb_ToonMelding(const CString& tekst, const CString& argument) {
    // Without an argument the text skips Vul and is shown as it stands, including any %s or %% in
    // it.
    QnMessageBoxAfx(argument.IsEmpty() ? tekst : Vul(tekst, {argument}), MB_OK | MB_ICONINFORMATION, 0);
}

// The large step is used when it fits between the limits, because rounding with a wider step can
// jump over the other limit. Between 11 and 13 a step of 5 would round up to 15, so the small step
// is taken.
float Vrb_KiesStap(float groot, float klein, float min, float max) { return groot <= max - min ? groot : klein; }

// Text 41 takes its four parts in this order: part, sub-part, old value, new value. The 0 asks for
// the single form of a weld name.
CString Vrb_MaakAanpasMelding(int32_t onderdeel, int32_t subOnderdeel, const CString& oud, const CString& nieuw) {
    return Vul(Vrb_GetFrmMeldingTekst(41),
               {OnderdeelNaam(onderdeel), SubOnderdeelNaam(subOnderdeel, 0), oud, nieuw});
}

CString Vrb_MaakAanpasMeldingUitStatus(const STR_VERBINDING* vrb, int32_t index, const CString& oud,
                                       const CString& nieuw) {
    if (!IndexGeldig(vrb, index)) return CString();
    const STR_VRB_STATUS& s = vrb->stat[index];
    // The message itself tells here whether the weld is double, so the name can differ from the
    // one in Vrb_MaakAanpasMelding.
    return Vul(Vrb_GetFrmMeldingTekst(41), {OnderdeelNaam(s.Onderdeel),
                                            SubOnderdeelNaam(s.SubOnderdeel, KRVRB_IsLasDubbel(vrb, &s)), oud, nieuw});
}

// Raises a value below Min to the next step at or above it, and lowers a value above Max to the
// step at or below it. With step 5, a Min of 112 gives 115 and a Max of 118 also gives 115. The
// old text is filled on every path; nieuw stays empty and gewijzigd 0 when nothing changes.
void Vrb_BrengBinnenGrenzen(float* waarde, float stap, STR_VERBINDING* vrb, int32_t index, CString* oud,
                            CString* nieuw, int32_t* gewijzigd) {
    *gewijzigd = 0;
    *oud = Tekst2(*waarde);
    *nieuw = CString();
    if (!IndexGeldig(vrb, index)) return;
    const STR_VRB_STATUS& s = vrb->stat[index];
    // With crossed limits no value can satisfy both, so the user gets a message and the value
    // stays.
    if (s.Min > s.Max) {
        QnMessageBoxAfx(Vrb_GetFrmMeldingTekst(46), MB_OK | MB_ICONEXCLAMATION, 0);
    } else if (s.Min > *waarde) {
        // A weld that would have to be larger than 100 needs the user's consent. Any answer but
        // yes leaves the value and gewijzigd as they were.
        if (IsLasSubOnderdeel(s.SubOnderdeel) && s.Min > 100) {
            const CString vraag = Vul(Vrb_GetFrmMeldingTekst(47), {Tekst2(s.Min)}) + Vrb_GetFrmMeldingTekst(48);
            if (QnMessageBoxAfx(vraag, MB_YESNO, 0) != IDYES) return;
        }
        *waarde = Op(s.Min, stap);
        *nieuw = Tekst2(*waarde);
        *gewijzigd = 1;
    } else if (*waarde > s.Max) {
        *waarde = Neer(s.Max, stap);
        *nieuw = Tekst2(*waarde);
        *gewijzigd = 1;
    }
    // A value already within its limits is no change, even when the message's own value lies
    // outside them: a caller that repeats while something changed must come to an end.

}

void Vrb_AanpassenMetOnderdeel(float* waarde, float stap, STR_VERBINDING* vrb, int32_t index, int32_t onderdeel,
                               int32_t subOnderdeel, CString* oud, CString* nieuw, int32_t* gewijzigd,
                               CString* melding) {
    Vrb_BrengBinnenGrenzen(waarde, stap, vrb, index, oud, nieuw, gewijzigd);
    // The report is written just after a change, so otherwise the text the caller already had in
    // melding remains.
    if (*gewijzigd) *melding = Vrb_MaakAanpasMelding(onderdeel, subOnderdeel, *oud, *nieuw);
}

// The two unnamed numbers are ignored: the part names come from the status message. They keep the
// parameter list equal to that of the related functions.
void Vrb_AanpassenMetStatusOnderdeel(float* waarde, float stap, STR_VERBINDING* vrb, int32_t index, int32_t,
                                     int32_t, CString* oud, CString* nieuw, int32_t* gewijzigd, CString* melding) {
    Vrb_BrengBinnenGrenzen(waarde, stap, vrb, index, oud, nieuw, gewijzigd);
    if (*gewijzigd) *melding = Vrb_MaakAanpasMeldingUitStatus(vrb, index, *oud, *nieuw);
}

void Vrb_AanpassenMetActueleWaarde(float* waarde, float stap, STR_VERBINDING* vrb, int32_t index, int32_t onderdeel,
                                   int32_t subOnderdeel, CString* oud, CString* nieuw, int32_t* gewijzigd,
                                   CString* melding) {
    Vrb_BrengBinnenGrenzen(waarde, stap, vrb, index, oud, nieuw, gewijzigd);
    if (*gewijzigd) *melding = Vrb_MaakAanpasMelding(onderdeel, subOnderdeel, *oud, Tekst2(*waarde));
}

void Vrb_AanpassenPlaatdikte(float* waarde, float stap, int32_t richting, STR_VERBINDING* vrb, int32_t index,
                             int32_t onderdeel, int32_t subOnderdeel, HWND venster, const char* bestand,
                             int32_t melden, CString* oud, CString* nieuw, int32_t* gewijzigd, CString* melding) {
    Vrb_BrengBinnenGrenzen(waarde, stap, vrb, index, oud, nieuw, gewijzigd);
    if (!*gewijzigd) return;
    int32_t gevonden = 0;
    // The lookup gets the address of the value and may replace it with a thickness from the list.
    // The report therefore formats *waarde again instead of using *nieuw, which still holds the
    // limited value. When nothing is found, gewijzigd goes back to 0 and no report is made.
    Vrb_ZoekWaardeInDataLijst(venster, bestand, VRB_DATA_PLAATDIKTEN, waarde, richting, melden, &gevonden);
    if (gevonden) *melding = Vrb_MaakAanpasMelding(onderdeel, subOnderdeel, *oud, Tekst2(*waarde));
    *gewijzigd = gevonden;
}

namespace vrbaanpassen {

// Gives positions counted from zero: 0 in the message means both, 1 the first and 2 the second. On
// false the outputs are not written, so a caller has to test the result first.
bool Vrb_BepBovOndBereik(int32_t bovOnd, int* eerste, int* laatste) {
    switch (bovOnd) {
        case 0: *eerste = 0; *laatste = 1; return true;
        case 1: *eerste = 0; *laatste = 0; return true;
        case 2: *eerste = 1; *laatste = 1; return true;
        default: return false;
    }
}

// Shows the explanation for a code, with the text of the message itself in place of <Kloon>. If
// there is no explanation, the message text is shown alone. Code -1 works too: the unsigned sum
// wraps round to text 62999.
void Vrb_ToonAanpasUitleg(int32_t code) {
    CString uitleg = LaadString(kUitleg + static_cast<UINT>(code));
    CString tekst;
    if (uitleg.IsEmpty() || uitleg.Find("<Kloon>") >= 0) tekst = LaadString(kMeldingTekst + static_cast<UINT>(code));
    if (uitleg.IsEmpty())
        uitleg = tekst;
    else
        uitleg.Replace("<Kloon>", tekst);
    QnMessageBoxAfx(uitleg, MB_OK | MB_ICONINFORMATION, 0);
}

void Vrb_GeenAanpassing(const Context& c) {
    // Callers that did not ask for messages get no sign that the code has no adjustment.
    if (c.melden != 1) return;
    CString code;
    code.Format("%d", c.s().Melding);
    Vrb_ToonMelding(Vrb_GetFrmMeldingTekst(45), code);
}

// Locations count from zero and there are two. Adjusters call this before they change anything, so
// a bad location leaves the connection as it was.
bool PlekGeldig(int32_t plek) {
    if (plek >= 0 && plek < 2) return true;
    TT_WarningMessage("plek", kBron, __LINE__, "Bolt location of the status message out of range");
    return false;
}

bool RijGeldig(const STR_BOUTEN_PLAAT& b, int32_t rij) {
    // Rows count from one. The upper bound is the smaller of the row count and VRB_MAX_BOUTRIJEN,
    // so a count above that maximum does not let a row past it through.
    if (rij >= 1 && rij <= std::min<int>(b.NRij, VRB_MAX_BOUTRIJEN)) return true;
    TT_WarningMessage("rij", kBron, __LINE__, "Bolt row of the status message out of range");
    return false;
}

}  // namespace vrbaanpassen
