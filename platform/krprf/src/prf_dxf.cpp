// Section contours from a DXF drawing (dxflib): every closed polyline is a ring; a ring inside
// an odd number of other rings is an opening. Lengths in mm ($INSUNITS cm and m are scaled).
// The headless DXF import dialog keeps the contour of its drawing under the name it answers.
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "plat_krprf_dxf.h"
#include "prf_intern.h"

namespace {

struct Punt {
    double y, z;
};

constexpr size_t kMaxPunten = 32767;
// Largest coordinate of a section drawing (mm, after scaling): 1 km keeps the fourth powers in
// the second moments far inside single precision.
constexpr double kGrootsteCoordinaat = 1e6;

std::string Bijgesneden(std::string t) {
    while (!t.empty() && (t.back() == '\r' || t.back() == '\n' || t.back() == ' ' || t.back() == '\t')) t.pop_back();
    size_t a = 0;
    while (a < t.size() && (t[a] == ' ' || t[a] == '\t')) ++a;
    return t.substr(a);
}

// Group codes whose values are numbers: reals and integers of the DXF reference.
bool IsReeleCode(int c) {
    return (c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) || (c >= 460 && c <= 469) ||
           (c >= 1010 && c <= 1059);
}
bool IsGeheleCode(int c) {
    return (c >= 60 && c <= 79) || (c >= 90 && c <= 99) || (c >= 160 && c <= 179) || (c >= 270 && c <= 299) ||
           (c >= 370 && c <= 389) || (c >= 400 && c <= 409) || (c >= 420 && c <= 429) || (c >= 440 && c <= 459) ||
           (c >= 1060 && c <= 1071);
}

// The group pairs checked before the DXF library reads them: it allocates for the vertex count a
// light-weight polyline announces, and a number it cannot read (an empty line) leaves its value
// unset. Every number must be whole and finite and no polyline may announce more points than a
// section holds.
KRPRF_STATUS ControleerGroepen(const char* pad) {
    std::ifstream in(win32::HostPath(pad), std::ios::binary);
    if (!in) return KRPRF_DB_FOUT;
    std::string codeRegel, waarde, entiteit;
    while (std::getline(in, codeRegel)) {
        codeRegel = Bijgesneden(codeRegel);
        if (codeRegel.empty() && in.peek() == EOF) break;  // a blank line after the end
        char* eind = nullptr;
        const long code = std::strtol(codeRegel.c_str(), &eind, 10);
        if (codeRegel.empty() || *eind != '\0' || code < 0 || code > 1071) return KRPRF_DB_FOUT;
        if (!std::getline(in, waarde)) return KRPRF_DB_FOUT;  // a pair cut in half
        waarde = Bijgesneden(waarde);
        if (code == 0) {
            if (waarde == "EOF") return KRPRF_OK;
            entiteit = waarde;
        }
        if (IsReeleCode(code)) {
            const double v = std::strtod(waarde.c_str(), &eind);
            if (waarde.empty() || *eind != '\0' || !std::isfinite(v)) return KRPRF_ONGELDIG;
        } else if (IsGeheleCode(code)) {
            const long long v = std::strtoll(waarde.c_str(), &eind, 10);
            if (waarde.empty() || *eind != '\0') return KRPRF_ONGELDIG;
            if (code == 90 && entiteit == "LWPOLYLINE" && (v < 0 || v > static_cast<long long>(kMaxPunten)))
                return KRPRF_ONGELDIG;
        }
    }
    return KRPRF_OK;
}

// Twice the signed area of triangle a b c: positive when c lies left of a -> b.
double Kruis(const Punt& a, const Punt& b, const Punt& c) {
    return (b.y - a.y) * (c.z - a.z) - (b.z - a.z) * (c.y - a.y);
}
bool OpLijn(const Punt& a, const Punt& b, const Punt& c) {  // c on segment a b, given collinear
    return std::min(a.y, b.y) <= c.y && c.y <= std::max(a.y, b.y) && std::min(a.z, b.z) <= c.z &&
           c.z <= std::max(a.z, b.z);
}
int Teken(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
// Whether the closed segments a b and c d share a point (crossing or touching).
bool Raken(const Punt& a, const Punt& b, const Punt& c, const Punt& d) {
    const int d1 = Teken(Kruis(c, d, a)), d2 = Teken(Kruis(c, d, b)), d3 = Teken(Kruis(a, b, c)),
              d4 = Teken(Kruis(a, b, d));
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return (d1 == 0 && OpLijn(c, d, a)) || (d2 == 0 && OpLijn(c, d, b)) || (d3 == 0 && OpLijn(a, b, c)) ||
           (d4 == 0 && OpLijn(a, b, d));
}

// Rings that make a section: each simple (no edge crosses or touches another but at the corner
// they share, none folds back on its neighbour) with an area, and no two rings sharing a point.
// A bow tie, touching rings or a ring drawn twice would give section values that are no section.
bool RingenBruikbaar(const std::vector<std::vector<Punt>>& ringen) {
    struct Zijde {
        size_t ring, i;
        Punt a, b;
        double ymin, ymax;
    };
    std::vector<Zijde> zijden;
    for (size_t r = 0; r < ringen.size(); ++r) {
        const auto& p = ringen[r];
        if (p.size() < 3) return false;
        double a2 = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            const Punt& a = p[i];
            const Punt& b = p[(i + 1) % p.size()];
            a2 += a.y * b.z - b.y * a.z;
            zijden.push_back({r, i, a, b, std::min(a.y, b.y), std::max(a.y, b.y)});
        }
        if (!(std::fabs(a2) > 0) || !std::isfinite(a2)) return false;
    }
    std::sort(zijden.begin(), zijden.end(), [](const Zijde& x, const Zijde& y) { return x.ymin < y.ymin; });
    for (size_t s = 0; s < zijden.size(); ++s) {
        const Zijde& x = zijden[s];
        for (size_t t = s + 1; t < zijden.size() && zijden[t].ymin <= x.ymax; ++t) {
            const Zijde& y = zijden[t];
            if (std::max(std::min(x.a.z, x.b.z), std::min(y.a.z, y.b.z)) >
                std::min(std::max(x.a.z, x.b.z), std::max(y.a.z, y.b.z)))
                continue;
            if (x.ring == y.ring) {
                const size_t n = ringen[x.ring].size();
                const bool volgt = (x.i + 1) % n == y.i, voorgaat = (y.i + 1) % n == x.i;
                if (volgt || voorgaat) {
                    // Neighbours share one corner; they must not run back over each other.
                    const Zijde& eerste = volgt ? x : y;
                    const Zijde& tweede = volgt ? y : x;
                    const Punt u{eerste.b.y - eerste.a.y, eerste.b.z - eerste.a.z};
                    const Punt v{tweede.b.y - tweede.a.y, tweede.b.z - tweede.a.z};
                    if (u.y * v.z - u.z * v.y == 0 && u.y * v.y + u.z * v.z < 0) return false;
                    continue;
                }
            }
            if (Raken(x.a, x.b, y.a, y.b)) return false;
        }
    }
    return true;
}

class Lezer : public DL_CreationAdapter {
public:
    std::vector<std::vector<Punt>> ringen;
    bool boog = false;  // a vertex with a bulge (an arc segment)
    double schaal = 1.0;

    void setVariableInt(const std::string& key, int value, int) override {
        if (key == "$INSUNITS") schaal = value == 5 ? 10.0 : value == 6 ? 1000.0 : 1.0;
    }
    void addPolyline(const DL_PolylineData& d) override {
        gesloten_ = (d.flags & 1) != 0;
        open_ = true;
        huidig_.clear();
    }
    void addVertex(const DL_VertexData& d) override {
        if (!open_) return;
        if (std::fabs(d.bulge) > 1e-12) boog = true;
        // A section holds at most kMaxPunten points: more are not kept (the read is refused).
        if (++punten_ > kMaxPunten) teVeel = true;
        if (!teVeel) huidig_.push_back({d.x, d.y});
        // A light-weight polyline announces its vertex count; it has no end record.
        if (lwAantal_ > 0 && static_cast<int>(huidig_.size()) == lwAantal_) Sluit();
    }
    void endSequence() override { Sluit(); }
    void addLine(const DL_LineData&) override { los = true; }
    void addArc(const DL_ArcData&) override { los = true; }
    void addCircle(const DL_CircleData&) override { los = true; }
    void setLwAantal(int n) { lwAantal_ = n; }
    bool los = false;  // lines, arcs or circles, which form no closed ring here
    bool teVeel = false;

private:
    size_t punten_ = 0;
    void Sluit() {
        if (!open_) return;
        open_ = false;
        lwAantal_ = 0;
        // A corner drawn twice in a row (the closing point repeated, too) is one corner.
        auto gelijk = [](const Punt& a, const Punt& b) { return a.y == b.y && a.z == b.z; };
        huidig_.erase(std::unique(huidig_.begin(), huidig_.end(), gelijk), huidig_.end());
        while (huidig_.size() > 1 && gelijk(huidig_.front(), huidig_.back())) huidig_.pop_back();
        if (gesloten_ && huidig_.size() >= 3) ringen.push_back(huidig_);
        huidig_.clear();
    }
    std::vector<Punt> huidig_;
    bool gesloten_ = false, open_ = false;
    int lwAantal_ = 0;
};

// The light-weight polyline reports its vertices without an end: the adapter closes it after
// the announced count.
class LwLezer : public Lezer {
public:
    void addPolyline(const DL_PolylineData& d) override {
        Lezer::addPolyline(d);
        setLwAantal(static_cast<int>(d.number));
    }
};

bool Binnen(const Punt& p, const std::vector<Punt>& r) {
    bool in = false;
    for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
        if ((r[i].z > p.z) != (r[j].z > p.z) &&
            p.y < (r[j].y - r[i].y) * (p.z - r[i].z) / (r[j].z - r[i].z) + r[i].y)
            in = !in;
    }
    return in;
}

struct ImportDialogen {
    std::deque<krprf::DxfImportAnswer> script;
    std::vector<krprf::DxfImportRecord> recorded;
};

ImportDialogen& Dialogen() {
    static ImportDialogen d;
    return d;
}

// The points of a drawing as a shape: outer parts counter-clockwise, openings clockwise.
krprf::Vorm VormUitPunten(const STR_PRF_VPROFIELVORM& v) {
    krprf::Vorm vorm;
    std::vector<bool> opening;
    for (int i = 0; i < v.nPunten; ++i) {
        const STR_PRF_VPUNT& p = v.pPunten[i];
        if (i == 0 || p.iSoort != 0) {
            vorm.delen.emplace_back();
            opening.push_back(p.iSoort == 2);
        }
        vorm.delen.back().push_back({p.y, p.z});
    }
    for (size_t k = 0; k < vorm.delen.size(); ++k)
        if ((krprf::Oppervlak(vorm.delen[k]) < 0) != opening[k]) vorm.delen[k] = krprf::Omgekeerd(vorm.delen[k]);
    return vorm;
}

// The section of a scripted answer: none without a drawing; else the drawing's contour kept
// under the name. The status of a refusal.
KRPRF_STATUS Importeer(const krprf::DxfImportAnswer& a, const std::string& naam) {
    if (!krprf::DbBeschikbaar()) return KRPRF_DB_NIET_OPEN;
    if (naam.size() > MAX_PROFLEN - 1) return KRPRF_ONGELDIG;
    if (a.bestand.empty()) return KRPRF_OK;
    if (a.soort <= PRF_GEEN) return KRPRF_ONGELDIG;
    // A name of the database or of the name grammar would find that section, not the drawing's.
    if (KRPRF_GetType(naam.c_str(), nullptr) != PRF_GEEN && !krprf::IsGeimporteerd(naam)) return KRPRF_ONGELDIG;
    STR_PRF_VPROFIELVORM punten{};
    const KRPRF_STATUS s = KRPRF_DxfLeesVorm(a.bestand.c_str(), &punten);
    if (s != KRPRF_OK) return s;
    krprf::Profiel p;
    p.naam = naam;
    p.type = a.soort;
    p.familie = krprf::Familie::Contour;
    p.contour = VormUitPunten(punten);
    p.mts = a.matSoort;
    KRPRF_FreeVProfielVorm(&punten);
    krprf::RegistreerImport(std::move(p));
    KRPRF_KillProfielDataBuffer();  // values read before under this name go
    return KRPRF_OK;
}

}  // namespace

namespace krprf {

void ScriptDxfImportAnswers(std::vector<DxfImportAnswer> answers) {
    Dialogen().script.assign(answers.begin(), answers.end());
}

const std::vector<DxfImportRecord>& RecordedDxfImports() { return Dialogen().recorded; }

void ResetDxfImport() { Dialogen() = ImportDialogen{}; }

}  // namespace krprf

extern "C" int32_t KRPRF_DxfImportDlg(HWND hwndOwner, STR_PRF_DXFIMPORT* import) {
    try {
        if (!import) return IDCANCEL;
        std::memset(import, 0, sizeof *import);
        ImportDialogen& d = Dialogen();
        krprf::DxfImportRecord r;
        r.owner = hwndOwner;
        if (!d.script.empty()) {
            r.answer = d.script.front();
            d.script.pop_front();
        }
        const std::string naam = krprf::Trim(r.answer.naam);
        if (!naam.empty()) {
            r.status = Importeer(r.answer, naam);
            r.chosen = r.status == KRPRF_OK;
        }
        import->eStatus = r.status;
        if (r.chosen) {
            import->eSoort = r.answer.soort;
            import->eMatSoort = r.answer.matSoort;
            import->iGroep = r.answer.groep;
            krprf::Kopieer(import->szNaam, sizeof import->szNaam, krprf::Normaliseer(naam));
        }
        d.recorded.push_back(r);
        return r.chosen ? IDOK : IDCANCEL;
    } catch (...) {
        platguard::Meld(krprf::kFout);
        if (import) std::memset(import, 0, sizeof *import), import->eStatus = KRPRF_ONGELDIG;
        return IDCANCEL;
    }
}

extern "C" int32_t KRPRF_DxfLeesVorm(const char* pad, STR_PRF_VPROFIELVORM* vorm) {
    try {
        if (!vorm) return KRPRF_ONGELDIG;
        vorm->nPunten = 0, vorm->pPunten = nullptr, vorm->nContouren = 0;
        if (!pad || !*pad) return KRPRF_ONGELDIG;
        const KRPRF_STATUS groepen = ControleerGroepen(pad);
        if (groepen != KRPRF_OK) return groepen;
        LwLezer lezer;
        DL_Dxf dxf;
        if (!dxf.in(win32::HostPath(pad), &lezer)) return KRPRF_DB_FOUT;
        if (lezer.boog) return KRPRF_ONGELDIG;  // arc segments are not taken as straight edges
        if (lezer.teVeel) return KRPRF_ONGELDIG;
        if (lezer.ringen.empty()) return KRPRF_ONBEKEND;
        size_t n = 0;
        for (auto& r : lezer.ringen) {
            n += r.size();
            for (Punt& q : r) {
                q.y *= lezer.schaal, q.z *= lezer.schaal;
                if (!(std::fabs(q.y) <= kGrootsteCoordinaat && std::fabs(q.z) <= kGrootsteCoordinaat))
                    return KRPRF_ONGELDIG;
            }
        }
        if (n > kMaxPunten) return KRPRF_ONGELDIG;
        if (!RingenBruikbaar(lezer.ringen)) return KRPRF_ONGELDIG;
        auto* p = static_cast<STR_PRF_VPUNT*>(
            KRLIB_calloc("STR_PRF_VPUNT", n, sizeof(STR_PRF_VPUNT), __FILE__, __LINE__));
        if (!p) return KRPRF_ONGELDIG;
        size_t k = 0;
        for (size_t i = 0; i < lezer.ringen.size(); ++i) {
            const auto& r = lezer.ringen[i];
            int diepte = 0;
            for (size_t j = 0; j < lezer.ringen.size(); ++j)
                if (j != i && Binnen(r.front(), lezer.ringen[j])) ++diepte;
            for (size_t q = 0; q < r.size(); ++q, ++k) {
                p[k].iSoort = q == 0 ? (diepte % 2 ? 2 : 1) : 0;
                p[k].y = r[q].y;
                p[k].z = r[q].z;
            }
        }
        STR_PRF_VPROFIELVORM gelezen{};
        gelezen.nPunten = static_cast<int16_t>(n), gelezen.pPunten = p;
        // The section values are kept in single precision: area and second moments positive,
        // finite and within its range, or the drawing is no section.
        const krprf::Eigenschappen e = krprf::Bereken(VormUitPunten(gelezen));
        for (double w : {e.A, e.Iy, e.Iz}) {
            if (!(w > 0 && w < FLT_MAX)) {
                KRPRF_FreeVProfielVorm(&gelezen);
                return KRPRF_ONGELDIG;
            }
        }
        vorm->nPunten = static_cast<int16_t>(n);
        vorm->pPunten = p;
        vorm->nContouren = static_cast<int32_t>(lezer.ringen.size());
        return KRPRF_OK;
    } catch (...) {
        platguard::Meld(krprf::kFout);
        return KRPRF_DB_FOUT;
    }
}
