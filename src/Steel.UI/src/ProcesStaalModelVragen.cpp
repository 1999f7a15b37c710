/*
 * Answers read-only questions about members, profiles and joints by scanning the arrays of the
 * frame model at each call; nothing is cached. The member questions on profile kind go through
 * ProcesStaal_StaafProfielIndex, and the neighbour search and the joint count build on them. The
 * fixity questions weigh the member's own connection first, then the supports and then the other
 * members at the node. Members count from 0 in the profile and Dividared questions but from 1 in
 * the fixity questions, while nodes count from 1 in both.
 */
#include "ProcesStaalModelVragen.h"

#include "KrConAntwoorden.h"
#include "KrConRekModel.h"
#include "ProfielRecordVragen.h"
#include "RekRecords.h"
#include "plat_krprf.h"

namespace {

// The start of a member reads veren[4], its end veren[6 + 4] = veren[10].
constexpr int kRotatie = 4;  // the rotational value of an end block of six

const STR_REK_AANTALLEN& A(const STR_REK_MODEL* m) { return *m->aantallen; }

bool ProfielInModel(const STR_REK_MODEL* m, int p) { return p >= 0 && p < A(m).nProfielen; }

uint16_t ProfielSoort(const STR_REK_MODEL* m, int p) { return static_cast<uint16_t>(m->profielen[p].type); }

// The rotational end-connection value of the member's end at its start (0) or end (1).
double Rotatie(const STR_REK_STAAF& s, int einde) { return s.veren[6 * einde + kRotatie]; }

int Zijden(int links, int rechts) { return (links >= 0 ? 1 : 0) + (rechts >= 0 ? 1 : 0); }

}  // namespace

int ProcesStaal_StaafProfielIndex(const STR_REK_MODEL* m, int staaf) {
    // The member's first part record holds its profile.
    const int deel = m->deelIndex ? m->deelIndex[staaf] : staaf;
    // A stored profile number of 0 gives -1, which ProfielInModel turns away.
    return m->staafDelen[deel].profiel - 1;
}

bool ProcesStaal_IsDividaredProfiel(const STR_REK_MODEL* m, int p) {
    // The range test has to come before ProfielSoort, which indexes the profiles without a check.
    return m && ProfielInModel(m, p) && ProfielSoort(m, p) == static_cast<uint16_t>(PRF_KP_DIVIDARED);
}

bool ProcesStaal_IsDividaredStaaf(const STR_REK_MODEL* m, int staaf) {
    return m && ProcesStaal_IsDividaredProfiel(m, ProcesStaal_StaafProfielIndex(m, staaf));
}

bool ProcesStaal_IsDeltabeamProfiel(const STR_REK_MODEL* m, int staaf) {
    if (!m) return false;
    const int p = ProcesStaal_StaafProfielIndex(m, staaf);
    return ProfielInModel(m, p) && KRPRF_IsDeltabeamProfiel(static_cast<KRPRF_TYPE>(ProfielSoort(m, p)));
}

bool ProcesStaal_DividaredBuren(const STR_REK_MODEL* m, int knoop, int* links, int* rechts, int* rij) {
    int l = -1, r = -1;
    if (links) *links = -1;
    if (rechts) *rechts = -1;
    // On this exit both sides are already -1, but the row keeps the value it had.
    if (!m || knoop > A(m).nKnopen) return false;
    if (rij) *rij = -1;
    for (int i = 0; i < A(m).nElementen; ++i) {
        if (!ProcesStaal_IsDividaredStaaf(m, i)) continue;
        const STR_REK_STAAF& s = m->staven[i];
        const double xs = m->knopen[s.beginKnoop - 1].x, xe = m->knopen[s.eindKnoop - 1].x;
        const int p = ProcesStaal_StaafProfielIndex(m, i);
        // The side follows from where the other end lies. For a member from node 1 at x = 0 to
        // node 2 at x = 5, node 1 finds it on the right and node 2 on the left.
        if (knoop == s.beginKnoop) {
            (xs > xe ? l : r) = p;
        } else if (knoop == s.eindKnoop) {
            (xe > xs ? l : r) = p;
        }
    }
    if (links) *links = l;
    if (rechts) *rechts = r;
    return l >= 0 || r >= 0;
}

int ProcesStaal_DividaredAansluitingen(const STR_REK_MODEL* m, int staaf, int* beginRij, int* beginAantal,
                                       int* eindRij, int* eindAantal) {
    *beginAantal = *eindAantal = 0;
    // Also turns away a missing model, so the members can be read below. The two rows are left
    // unset on this exit.
    if (!ProcesStaal_IsDividaredStaaf(m, staaf)) return 0;
    int l = -1, r = -1;
    if (ProcesStaal_DividaredBuren(m, m->staven[staaf].beginKnoop, &l, &r)) *beginAantal = Zijden(l, r);
    if (ProcesStaal_DividaredBuren(m, m->staven[staaf].eindKnoop, &l, &r)) *eindAantal = Zijden(l, r);
    *beginRij = 0;
    *eindRij = 1;
    return 1;
}

bool ProcesStaal_HeeftDividaredProfiel() {
    if (AppGetBerType() & 0x10) return false;
    const KrGlobalArray* lijst = StaalModule_Profielen();
    // Only the records the list holds are read.
    for (int i = 0; i < StaalModule_AantalProfielen() && i < lijst->count && lijst->data; ++i)
        if (ProfRec_IsDividared(static_cast<const ProfielKeuzeRecord*>(lijst->data) + i)) return true;
    return false;
}

int ProcesStaal_EindIngeklemd(const STR_REK_MODEL* m, int staaf, int knoop) {
    const STR_REK_STAAF& s = m->staven[staaf - 1];
    // A node that is not the member's end node is read as its start, without checking that it is.
    if (Rotatie(s, knoop == s.eindKnoop ? 1 : 0) < 1.0) return 0;
    for (int i = 0; i < A(m).nOpleggingen; ++i) {
        const STR_REK_OPLEGGING& o = m->opleggingen[i];
        if (o.knoop != knoop || o.richting != 5) continue;
        if (o.soort == REK_OPL_STAR || o.soort == REK_OPL_VOORGESCHREVEN) return 1;
        if (o.soort == REK_OPL_VEER && o.waarde >= 1.0) return 1;
    }
    // Counts the connections at the node that are not rigid. One such neighbour, say with 0.5,
    // makes the answer 0, while a member alone at the node keeps 1.
    int anderen = 0;
    for (int i = 0; i < A(m).nElementen; ++i) {
        if (i == staaf - 1) continue;
        const STR_REK_STAAF& t = m->staven[i];
        if (t.beginKnoop == knoop) {
            if (Rotatie(t, 0) >= 1.0) return 1;
            ++anderen;
        }
        if (t.eindKnoop == knoop) {
            if (Rotatie(t, 1) >= 1.0) return 1;
            ++anderen;
        }
    }
    return anderen == 0 ? 1 : 0;
}

void ProcesStaal_EindenIngeklemd(const STR_REK_MODEL* m, int staaf1, int knoop1, int staaf2, int knoop2,
                                 int* ingeklemd1, int* ingeklemd2) {
    *ingeklemd1 = *ingeklemd2 = 1;
    if (!m) return;
    const int nStaven = A(m).nElementen, nKnopen = A(m).nKnopen;
    // Numbers below 1 lie outside the model as well.
    if (staaf1 < 1 || staaf2 < 1 || knoop1 < 1 || knoop2 < 1) return;
    // All four numbers are tested before either end is examined, because ProcesStaal_EindIngeklemd
    // indexes without a check. One number out of range therefore leaves both answers at 1.
    if (staaf1 > nStaven || staaf2 > nStaven || knoop1 > nKnopen || knoop2 > nKnopen) return;
    *ingeklemd1 = ProcesStaal_EindIngeklemd(m, staaf1, knoop1);
    *ingeklemd2 = ProcesStaal_EindIngeklemd(m, staaf2, knoop2);
}
