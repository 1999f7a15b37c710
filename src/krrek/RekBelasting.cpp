// The load vector of the frame kernel.
#include "RekBelasting.h"

#include <cmath>
#include <cstring>

#include "RekBedding.h"
#include "RekCodes.h"
#include "krutl.h"

namespace {

// Turns the loads of one load case or combination into the right-hand side of the frame equations.
// Node loads go straight into the vector, while loads on members first gather as end forces in the
// member's work record and reach the vector once its matrices are known. VoorElkGeval unfolds a
// combination into its load cases, so the loaders treat both alike. Order matters: Rek_MemberLoads
// clears the carries-loads mark that Rek_SelfWeight may set again, and Rek_LoadSums needs the
// finished vector. Vector, end forces and sums are added to and not cleared here.
struct Code {
    int soort;
    const char* code;
};

// The characters are read by position as kind of load, direction and axis system, so the trailing
// blank of a code such as QX is part of it and must stay. Kinds absent from the table, such as
// temperature kind 3, yield an empty code.
constexpr Code kCodes[] = {
    {1, "WXL"},  {4, "QXL"},  {5, "PXL"},  {6, "MXL"},  {7, "QYL"},  {8, "PYL"},  {9, "MYL"},  {10, "QZL"},
    {11, "PZL"}, {12, "MZL"}, {16, "QX "}, {17, "PX "}, {18, "MXG"}, {19, "QYG"}, {20, "PYG"}, {21, "MYG"},
    {22, "QZ "}, {23, "PZ "}, {24, "MZG"}, {28, "QXG"}, {29, "PXP"}, {30, "MXP"}, {31, "QYP"}, {32, "PYP"},
    {33, "MYP"}, {34, "QZG"}, {35, "PZP"}, {36, "MZP"}, {40, "LPA"}, {41, "LNP"}, {42, "LML"},
};

bool IsCombinatie(const STR_REK_MODEL* m, int geval) { return geval >= m->aantallen->nBelastingGevallen; }

// The member's (offset) end points in three coordinates.
void Eindpunten(const STR_REK_MODEL* m, const STR_REK_STAAFWERK* w, double p1[3], double p2[3]) {
    const STR_REK_KNOOP& a = m->knopen[w->beginKnoop - 1];
    const STR_REK_KNOOP& b = m->knopen[w->eindKnoop - 1];
    p1[0] = a.x;
    p1[1] = a.y;
    p1[2] = a.z;
    p2[0] = b.x;
    p2[1] = b.y;
    p2[2] = b.z;
    if (w->heeftExc) {
        p1[0] += w->exc[0];
        p1[2] += w->exc[1];
        p2[0] += w->exc[2];
        p2[2] += w->exc[3];
    }
}

const STR_REK_STAAFDEEL& EersteDeel(const STR_REK_MODEL* m, int staaf) {
    return m->staafDelen[m->deelIndex ? m->deelIndex[staaf] : staaf];
}

// Adds the plane end values (directions 1, 3, 5 at each end) of one load to the member.
void VoegToe(STR_REK_STAAFWERK* w, const double eind[12], double factor) {
    // Each member end has six directions, of which the plane frame uses 0, 2 and 4. Slots 6, 8 and
    // 10 are the same three at the far end and land in belasting[3] to belasting[5].
    static const int kSlots[6] = {0, 2, 4, 6, 8, 10};
    for (int i = 0; i < 6; ++i) w->belasting[i] += eind[kSlots[i]] * factor;
}

// The first factor record of a combination and how many it has.
void Factoren(const STR_REK_MODEL* m, int combinatie, int* eerste, int* aantal) {
    *eerste = m->eersteFactor ? m->eersteFactor[combinatie] : -1;
    *aantal = m->combinaties[combinatie].nFactoren;
    // A combination without a first record must count as empty, or the loop in VoorElkGeval would
    // start reading at index -1.
    if (*eerste < 0) *aantal = 0;
}

// The load cases that enter case or combination `geval`, in order: a load case by itself, or each
// factor record of the combination. `doe(lg, factor)` gets the load case and the combination factor
// of a load on `doel` (member or node index, -1 none) through `reductie`: 1 for a load case alone.
struct GevalDeel {
    const STR_REK_MODEL* m;
    int lg, ci, fi;  // fi < 0: a load case by itself
    bool Alleen() const { return fi < 0; }
    double Factor(int doel, RekFactorReductie reductie) const {
        if (fi < 0) return 1.0;
        double c;
        Rek_CombinationFactor(lg + 1, ci, fi, doel, reductie, &c, m->factoren);
        return c;
    }
};
template <class F>
void VoorElkGeval(const STR_REK_MODEL* m, int geval, F&& doe) {
    if (!IsCombinatie(m, geval)) {
        doe(GevalDeel{m, geval, -1, -1});
        return;
    }
    const int ci = geval - m->aantallen->nBelastingGevallen;
    int eerste, aantal;
    Factoren(m, ci, &eerste, &aantal);
    // A first record of 7 with 3 factors visits records 7, 8 and 9; case number 5 in such a record
    // becomes case index 4.
    for (int fi = eerste; fi < eerste + aantal; ++fi) doe(GevalDeel{m, m->factoren[fi].geval - 1, ci, fi});
}

}  // namespace

const char* Rek_LoadCode(int soort) {
    for (const Code& c : kCodes)
        if (c.soort == soort) return c.code;
    return "";
}

double Rek_DefaultLoadFactor(double eigenFactor, double gevalFactor) {
    // Own factor 0 with case factor -1.5 gives -1.5; own factor 0 with case factor 0.0004 gives 1;
    // own factor 0.8 ignores the case factor.
    if (std::fabs(eigenFactor) >= 0.001) return eigenFactor;
    // A negative load-case factor keeps its sign; only a factor of (almost) zero counts as 1.
    return std::fabs(gevalFactor) < 0.001 ? 1.0 : gevalFactor;
}

RekDoorsnede Rek_PartSection(const STR_REK_MODEL* model, const STR_REK_STAAFDEEL& deel) {
    const STR_REK_PROFIEL& p = model->profielen[deel.profiel - 1];
    const STR_REK_MATERIAAL& mat = model->materialen[deel.materiaal - 1];
    RekDoorsnede d{};
    d.E = mat.E;
    d.I1 = p.I;
    d.I2 = p.Iander;
    d.A = p.A;
    // An area of 60 with shear factor 1.2 gives a shear area of 50. A factor of zero or less gives
    // 1e10, so large that shear deformation hardly counts.
    d.As1 = p.afschuifUit > 0 ? p.A / p.afschuifUit : 1e10;
    d.As2 = p.afschuif > 0 ? p.A / p.afschuif : 1e10;
    d.nu = mat.poisson;
    d.h = p.h;
    d.zwaartepunt = p.zwaartepuntIn;
    d.alpha = mat.alpha;
    return d;
}

void Rek_NodeLoadToVector(double c, double b, const STR_REK_KNOOPBELASTING& last, double* vector,
                          STR_REK_KNOOPRESULTAAT* reacties, int knoopOffset, const int* hernummering) {
    int vergelijking, richting;
    switch (last.soort) {
        case 17: vergelijking = 0; richting = 1; break;  // PX
        case 23: vergelijking = 1; richting = 3; break;  // PZ
        case 21: vergelijking = 2; richting = 5; break;  // MYG
        default: return;
    }
    // The vector follows the renumbered nodes with three equations per node: a PZ load on a node
    // renumbered to 2 lands at 3 * 2 + 1 = 7.
    const int p = hernummering[last.knoop - 1];
    const double v = c * last.waarde * b;
    vector[3 * p + vergelijking] += v;
    // The results keep the original node order, shifted by knoopOffset, so hernummering must not
    // be applied here. The load is booked with the opposite sign.
    if (reacties) reacties[knoopOffset + last.knoop - 1].u[richting - 1] -= v;
}

void Rek_NodeLoads(STR_REK_MODEL* model, int geval, int knoopOffset, RekLastWaarde knoopWaarde,
                   RekFactorReductie knoopReductie, double* vector, const int* hernummering, const int* vrijeKnopen) {
    STR_REK_KNOOPRESULTAAT* reacties = model->knoopRes[1];
    // A factor from the callback is used as it comes, and one below 0.001 in magnitude drops the
    // load. The default path needs no such test, because Rek_DefaultLoadFactor already replaces a
    // factor that small by 1.
    auto lastFactor = [&](int lg, int l, const STR_REK_KNOOPBELASTING& b, bool* overslaan) {
        *overslaan = false;
        if (knoopWaarde) {
            const double f = knoopWaarde(lg, b.knoop - 1, l);
            *overslaan = std::fabs(f) < 0.001;
            return f;
        }
        return Rek_DefaultLoadFactor(b.factor, model->gevallen[lg].factor);
    };
    VoorElkGeval(model, geval, [&](const GevalDeel& d) {
        for (int l = 0; l < model->gevallen[d.lg].nKnoopBel; ++l) {
            const STR_REK_KNOOPBELASTING& b = model->knoopBel[d.lg][l];
            if (vrijeKnopen && vrijeKnopen[b.knoop - 1]) continue;
            const double c = d.Factor(b.knoop - 1, knoopReductie);
            if (!d.Alleen() && !(std::fabs(c) > 1e-4)) continue;
            bool overslaan;
            const double f = lastFactor(d.lg, l, b, &overslaan);
            if (!overslaan) Rek_NodeLoadToVector(c, f, b, vector, reacties, knoopOffset, hernummering);
        }
    });
}

void Rek_MemberLoadToMember(double c, double b, const STR_REK_STAAFBELASTING& last, STR_REK_STAAFWERK* w,
                            const STR_REK_MODEL* model, int staaf, int /*schakelaar*/) {
    const char* code = Rek_LoadCode(last.soort);
    RekLokaleLast l{};
    l.last = code[0];
    // An empty code has no second or third character, so these may be read only after the first
    // proves non-zero.
    l.richting = code[0] ? code[1] : '\0';
    l.stelsel = code[0] ? code[2] : '\0';
    l.waarde1 = last.waarde1;
    l.waarde2 = last.waarde2;
    l.a = last.pos1;
    l.b = last.pos2;
    l.factor = c * b;
    double p1[3], p2[3], eind[12];
    Eindpunten(model, w, p1, p2);
    // The section of the first part stands for the whole member; for a plain member flagged
    // REK_WERK_MEERDELIG, Rek_BuildLoadVector later replaces the forces found here.
    Rek_MemberLoadEndForces(eind, p1, p2, l, Rek_PartSection(model, EersteDeel(model, staaf)), w, 0);
    VoegToe(w, eind, c * b);
}

void Rek_TemperatureLoadToMember(double factor, const STR_REK_TEMPERATUURBELASTING& last, STR_REK_STAAFWERK* w,
                                 const STR_REK_MODEL* model, int staaf, int /*schakelaar*/) {
    if (last.soort != 3) return;
    RekLokaleLast l{};
    // Kind 3 has no entry in kCodes, so the three code letters are filled in by hand.
    l.last = 'T';
    l.richting = 'Z';
    l.stelsel = 'L';
    l.waarde1 = last.waarde1;
    l.waarde2 = last.waarde2;
    l.a = last.pos1;
    l.b = last.pos2;
    l.factor = factor;
    double p1[3], p2[3], eind[12];
    Eindpunten(model, w, p1, p2);
    Rek_MemberLoadEndForces(eind, p1, p2, l, Rek_PartSection(model, EersteDeel(model, staaf)), w, 0);
    VoegToe(w, eind, factor);
}

void Rek_MemberLoads(STR_REK_MODEL* model, int geval, RekLastWaarde staafWaarde, RekLastWaarde tempWaarde,
                     RekFactorReductie staafReductie, STR_REK_STAAFWERK** werk, int schakelaar) {
    const STR_REK_AANTALLEN* a = model->aantallen;
    // The carries-loads field says whether the member carries any load in this case: cleared
    // once, set by every load that enters.
    for (int i = 0; i < a->nElementen; ++i) werk[i]->draagtBelasting = 0;
    auto lastFactor = [&](int lg, int l, const STR_REK_STAAFBELASTING& b) {
        if (staafWaarde) return staafWaarde(lg, b.staaf - 1, l);
        return Rek_DefaultLoadFactor(b.factor, model->gevallen[lg].factor);
    };
    auto temperaturen = [&](int lg, double c) {
        const STR_REK_BELASTINGGEVAL& g = model->gevallen[lg];
        for (int l = 0; l < g.nTempBel && model->tempBel[lg]; ++l) {
            const STR_REK_TEMPERATUURBELASTING& t = model->tempBel[lg][l];
            // A temperature load with a member number outside 1 to nElementen is passed over
            // before it can index werk.
            if (t.staaf < 1 || t.staaf > a->nElementen) continue;
            STR_REK_STAAFWERK* w = werk[t.staaf - 1];
            if (w->afwezig) continue;
            const double f = c * (tempWaarde ? tempWaarde(lg, t.staaf - 1, l) : 1.0);
            if (std::fabs(f) > 1e-4) Rek_TemperatureLoadToMember(f, t, w, model, t.staaf - 1, schakelaar);
        }
    };
    VoorElkGeval(model, geval, [&](const GevalDeel& d) {
        for (int l = 0; l < model->gevallen[d.lg].nStaafBel; ++l) {
            const STR_REK_STAAFBELASTING& b = model->staafBel[d.lg][l];
            STR_REK_STAAFWERK* w = werk[b.staaf - 1];
            if (w->afwezig) continue;
            const double c = d.Factor(b.staaf - 1, staafReductie);
            const double f = lastFactor(d.lg, l, b);
            // The limit applies to the product: load factor 0.5 with combination factor 0.0001
            // gives 0.00005, so the load is dropped and does not mark the member.
            if (std::fabs(f * c) > 1e-4) {
                w->draagtBelasting = 1;
                Rek_MemberLoadToMember(c, f, b, w, model, b.staaf - 1, schakelaar);
            }
        }
        // Temperature loads take the combination factor without a member or a reduction function,
        // so one factor serves the whole load case.
        temperaturen(d.lg, d.Factor(-1, nullptr));
    });
}

void Rek_SelfWeightOfMember(int schakelaar, double c, double gevalFactor, double eg1, double eg2,
                            STR_REK_STAAFWERK* w, const STR_REK_MODEL* model, int staaf, int /*mode*/) {
    const STR_REK_STAAF& s = model->staven[staaf];
    const int d0 = model->deelIndex ? model->deelIndex[staaf] : staaf;
    const int nDelen = s.nDelen > 0 ? s.nDelen : 1;
    const double b = std::fabs(gevalFactor) < 0.001 ? 1.0 : gevalFactor;
    const double L = w->lengte;
    const double factoren[2] = {eg1, eg2};
    const int soorten[2] = {16, schakelaar ? 10 : 22};
    for (int r = 0; r < 2; ++r) {
        if (!(std::fabs(factoren[r]) > 1e-6)) continue;
        double pos = 0.0;
        for (int i = 0; i < nDelen; ++i) {
            const STR_REK_STAAFDEEL& deel = model->staafDelen[d0 + i];
            const double l = deel.lengte;
            const STR_REK_MATERIAAL& mat = model->materialen[deel.materiaal - 1];
            if (std::fabs(mat.gamma) >= krutl::kDblEpsilon) {
                w->draagtBelasting = 1;
                STR_REK_STAAFBELASTING last{};
                last.soort = soorten[r];
                last.pos1 = pos;
                // Both positions are distances from their own member end. With parts of 2 and 4 on
                // a length of 6, the first part gets 0 and 4, the second 2 and 0.
                last.pos2 = L - pos - l;
                last.waarde1 = last.waarde2 = mat.gamma * model->profielen[deel.profiel - 1].Aeg * factoren[r];
                last.factor = 1.0;
                Rek_MemberLoadToMember(c, b, last, w, model, staaf, schakelaar);
            }
            // The position moves on past a weightless part as well, or the loads of later parts
            // would shift towards the member start.
            pos += l;
        }
    }
}

void Rek_SelfWeight(STR_REK_MODEL* model, int schakelaar, int geval, RekFactorReductie staafReductie,
                    STR_REK_STAAFWERK** werk, int mode) {
    const STR_REK_AANTALLEN* a = model->aantallen;
    VoorElkGeval(model, geval, [&](const GevalDeel& d) {
        const STR_REK_BELASTINGGEVAL& g = model->gevallen[d.lg];
        // alone: mode -30 takes the second self-weight factor of the first case and leaves out
        // the members excluded from self-weight
        double eg2 = g.egZ;
        if (d.Alleen() && mode == -30 && a->nBelastingGevallen > 0) eg2 = model->gevallen[0].egZ;
        for (int i = 0; i < a->nElementen; ++i) {
            STR_REK_STAAFWERK* w = werk[i];
            if (w->afwezig || (d.Alleen() && w->geenEigenGewicht)) continue;
            Rek_SelfWeightOfMember(schakelaar, d.Factor(i, staafReductie), g.factor, g.egX, eg2, w, model, i, mode);
        }
    });
}

// Turns the end forces to the model axes, moves them from an offset member end to its node and
// adds them to the node equations. Rek_MemberMatrices has to run first on the same record, so that
// belasting has passed the end springs.
void Rek_AddEndLoads(STR_REK_STAAFWERK* w, double* vector, const double R[9], const int* hernummering,
                     int schakelaar) {
    const int knopen[2] = {w->beginKnoop, w->eindKnoop};
    for (int e = 0; e < 2; ++e) {
        const double* f = w->belasting + 3 * e;
        double g[3];
        for (int r = 0; r < 3; ++r) g[r] = R[r * 3] * f[0] + R[r * 3 + 1] * f[1] + R[r * 3 + 2] * f[2];
        if (w->heeftExc) {
            double E[9], h[3];
            Rek_EndOffsetMatrix(w, e, E, schakelaar);
            // The indexes run down the columns of E, so this multiplies by its transpose: where E
            // takes node displacements to the offset end, the transpose takes end forces back to
            // the node. The result goes through h because all three sums need the old g.
            for (int c = 0; c < 3; ++c) h[c] = E[c] * g[0] + E[3 + c] * g[1] + E[6 + c] * g[2];
            std::memcpy(g, h, sizeof g);
        }
        const int p = hernummering[knopen[e] - 1];
        for (int r = 0; r < 3; ++r) {
            vector[3 * p + r] += g[r];
            // Assigned, not added: the record keeps the share of the latest call, while the vector
            // accumulates.
            w->eindBelastingGlobaal[3 * e + r] = g[r];
        }
    }
}

void Rek_LoadSums(STR_REK_MODEL* model, STR_REK_STAAFWERK** werk, const double* vector, int schakelaar, int) {
    const STR_REK_AANTALLEN* a = model->aantallen;
    STR_REK_RESULTAATKOP* kop = model->kop;
    if (!kop) return;
    for (int p = 0; p < a->nKnopen; ++p) {
        kop->somBelasting[0] += vector[3 * p];
        kop->somBelasting[2] += vector[3 * p + 1];
    }
    for (int i = 0; i < a->nElementen; ++i) {
        const STR_REK_STAAFWERK* w = werk[i];
        if (w->afwezig) continue;
        // Members with a foundation, an end-value flag or a non-zero staafSoort were left out of
        // the vector by Rek_BuildLoadVector, so their resultant is added separately. The members
        // skipped here would otherwise count twice, as the node equations may already hold their
        // loads.
        if (!(w->vlaggen & (REK_WERK_BEDDING | REK_WERK_EINDWAARDE)) && w->staafSoort == 0) continue;
        double x, z;
        Rek_MemberLoadResultant(model, schakelaar, 0, w, &x, &z);
        kop->somBelasting[0] += x;
        kop->somBelasting[2] += z;
    }
}

int Rek_BuildLoadVector(STR_REK_MODEL* model, STR_REK_STAAFWERK** werk, int mode, int geval, int knoopOffset,
                        RekLastWaarde knoopWaarde, RekLastWaarde staafWaarde, RekLastWaarde tempWaarde,
                        RekFactorReductie staafReductie, RekFactorReductie knoopReductie, double* vector,
                        const int* hernummering, int schakelaar, const int* vrijeKnopen) {
    Rek_NodeLoads(model, geval, knoopOffset, knoopWaarde, knoopReductie, vector, hernummering, vrijeKnopen);
    Rek_MemberLoads(model, geval, staafWaarde, tempWaarde, staafReductie, werk, schakelaar);
    Rek_SelfWeight(model, schakelaar, geval, staafReductie, werk, mode);
    for (int i = 0; i < model->aantallen->nElementen; ++i) {
        STR_REK_STAAFWERK* w = werk[i];
        if (w->afwezig || (w->vlaggen & REK_WERK_BEDDING)) continue;
        // Kept before the loads pass the end springs: Rek_AssembleStateMembers restarts tension
        // and compression members from this copy in every iteration. Bedded members get theirs
        // there too, hence the skip above.
        std::memcpy(w->belastingVoorVeren, w->belasting, sizeof w->belasting);
        if (w->staafSoort != 0 || (w->vlaggen & (REK_WERK_TREKDRUK | REK_WERK_EINDWAARDE))) continue;
        // The forces gathered so far rest on the section of the first part, so a member of several
        // parts takes those of Rek_BeddedMemberStiffness instead.
        if (w->vlaggen & REK_WERK_MEERDELIG) {
            double fef[6];
            const int rc = Rek_BeddedMemberStiffness(model, i, w, fef);
            if (rc == REK_SINGULIER) return rc;
            std::memcpy(w->belasting, fef, sizeof fef);
        }
        double K[36], R[9];
        const int rc = Rek_MemberMatrices(model, geval, schakelaar, i, K, w, 1, R);
        // After a failure the vector is partly filled and the load sums have not been made, so
        // neither can be used.
        if (rc != REK_OK) return rc;
        Rek_AddEndLoads(w, vector, R, hernummering, schakelaar);
    }
    Rek_LoadSums(model, werk, vector, schakelaar, 0);
    return REK_OK;
}
