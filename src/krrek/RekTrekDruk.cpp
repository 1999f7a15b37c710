// Tension-only and compression-only members.
#include "RekTrekDruk.h"

#include <cmath>
#include <cstring>

#include "RekIteratie.h"
#include "krutl.h"

namespace {

// The end blocks of a switched-off tie: axial 1e-5, the two transverse directions rigid, the
// rotations free.
void SchakelTrekUit(STR_REK_STAAF& s) {
    // Overwrites all twelve end springs, so switching on again needs the copy in the work record's
    // veren.
    static const double blok[6] = {kRekUitgeschakeld, kRekStar, kRekStar, 0.0, 0.0, 0.0};
    std::memcpy(s.veren, blok, sizeof blok);
    std::memcpy(s.veren + 6, blok, sizeof blok);
}

}  // namespace

void Rek_ChordChange(const STR_REK_MODEL* model, int staaf, double* /*eindWaarden*/, const double* u,
                     const int* hernummering, double* dx, double* dz) {
    const STR_REK_STAAF& s = model->staven[staaf];
    const STR_REK_KNOOP& a = model->knopen[s.beginKnoop - 1];
    const STR_REK_KNOOP& b = model->knopen[s.eindKnoop - 1];
    // Node numbers count from 1; hernummering gives each node's place in u, which holds three
    // values per node, x and z first.
    const int pa = hernummering[s.beginKnoop - 1], pb = hernummering[s.eindKnoop - 1];
    double xa = a.x + u[3 * pa], za = a.z + u[3 * pa + 1];
    double xb = b.x + u[3 * pb], zb = b.z + u[3 * pb + 1];
    double px, pz;
    // Projecting onto the undeformed axis removes sideways movement; otherwise a tie that only
    // swings would count as longer. When the projection returns 0, the displaced point itself is
    // used.
    if (ProjecteerPuntOpLijn(xa, za, a.x, a.z, b.x, b.z, &px, &pz)) xa = px, za = pz;
    if (ProjecteerPuntOpLijn(xb, zb, a.x, a.z, b.x, b.z, &px, &pz)) xb = px, zb = pz;
    *dx = xb - xa;
    *dz = zb - za;
}

int Rek_UpdateSwitchMembers(STR_REK_MODEL* model, int /*geval*/, const double* u, const int* hernummering,
                            STR_REK_STAAFWERK** werk, int /*iteratie*/, double H) {
    int rust = 1;
    for (int i = 0; i < model->aantallen->nElementen; ++i) {
        STR_REK_STAAFWERK* w = werk[i];
        if (w->afwezig || (w->staafSoort != REK_STAAF_TREK && w->staafSoort != REK_STAAF_DRUK)) continue;
        STR_REK_STAAF& s = model->staven[i];
        double dx, dz, buf[12];
        Rek_ChordChange(model, i, buf, u, hernummering, &dx, &dz);
        const double e = std::sqrt(dx * dx + dz * dz) - w->vrijeVerlenging;
        const double Lr = s.lengte;
        // Within the tolerance band the side is 0, which never counts as wrong: for L = 5 a change
        // below about 5e-11 keeps the member in action, or puts it back.
        const int zijde = e > kRekZijdeTolerantie * Lr ? 1 : (e < Lr / kRekZijdeTolerantie ? -1 : 0);
        const bool verkeerd = (w->staafSoort == REK_STAAF_DRUK && zijde > 0) || (w->staafSoort == REK_STAAF_TREK && zijde < 0);
        if (!verkeerd) {
            if (w->geschakeld) {
                // The whole spring set comes back, and the changed stiffness calls for another
                // solution.
                std::memcpy(s.veren, w->veren, sizeof s.veren);
                rust = 0;
            }
            w->geschakeld = 0;
            continue;
        }
        if (!w->geschakeld) {
            rust = 0;
            w->geschakeld = 1;
            if (w->staafSoort == REK_STAAF_TREK) {
                SchakelTrekUit(s);
            } else {
                // The end with the larger z is released, the start when both are equal; losEinde
                // remembers it for Rek_SetReleaseStiffness.
                const int los = model->knopen[s.beginKnoop - 1].z < model->knopen[s.eindKnoop - 1].z ? 1 : 0;
                s.veren[6 * los] = H;
                w->losEinde = los;
            }
        } else if (w->staafSoort == REK_STAAF_DRUK && H >= 0.02) {
            // An already switched strut keeps the iteration going while H is 0.02 or more, even
            // without a change of state: H = 0.05 gives 0, H = 0.01 does not.
            rust = 0;
        }
    }
    return rust;
}

void Rek_SetReleaseStiffness(STR_REK_MODEL* model, STR_REK_STAAFWERK** werk, double H) {
    for (int i = 0; i < model->aantallen->nElementen; ++i) {
        const STR_REK_STAAFWERK* w = werk[i];
        if (w->staafSoort == REK_STAAF_DRUK && w->geschakeld) model->staven[i].veren[6 * w->losEinde] = H;
    }
}

bool Rek_OnlyTiesChangeState(const STR_REK_MODEL* model, STR_REK_STAAFWERK* const* werk) {
    bool ties = false;
    for (int i = 0; i < model->aantallen->nElementen; ++i) {
        const STR_REK_STAAFWERK* w = werk[i];
        if (!Rek_IsStateMember(w)) continue;
        if (w->staafSoort != REK_STAAF_TREK || (w->vlaggen & REK_WERK_BEDDING)) return false;
        ties = true;
    }
    for (int i = 0; i < model->aantallen->nOpleggingen; ++i)
        if (model->opleggingen[i].soort == REK_OPL_DIAGRAM) return false;
    // A system without a single tie gives false too.
    return ties;
}

void Rek_KeepTieStates(const STR_REK_MODEL* model, STR_REK_STAAFWERK* const* werk, unsigned char* uit) {
    for (int i = 0; i < model->aantallen->nElementen; ++i)
        uit[i] = werk[i]->staafSoort == REK_STAAF_TREK && werk[i]->geschakeld && !werk[i]->afwezig ? 1 : 0;
}

void Rek_ApplyTieStates(STR_REK_MODEL* model, STR_REK_STAAFWERK** werk, const unsigned char* uit) {
    for (int i = 0; i < model->aantallen->nElementen; ++i) {
        STR_REK_STAAFWERK* w = werk[i];
        if (!uit[i] || w->staafSoort != REK_STAAF_TREK || w->afwezig) continue;
        // Marking the tie as switched lets the next Rek_UpdateSwitchMembers restore its springs
        // once it lengthens again. Ties with 0 in uit are left as they stand.
        w->geschakeld = 1;
        SchakelTrekUit(model->staven[i]);
    }
}
