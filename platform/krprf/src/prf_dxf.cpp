// Section contours from a DXF drawing (dxflib): every closed polyline is a ring; a ring inside
// an odd number of other rings is an opening. Lengths in mm ($INSUNITS cm and m are scaled).
// The headless DXF import dialog keeps the contour of its drawing under the name it answers.
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <vector>

#include "plat_krprf_dxf.h"
#include "prf_intern.h"

namespace {

struct Punt {
    double y, z;
};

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
        huidig_.push_back({d.x, d.y});
        // A light-weight polyline announces its vertex count; it has no end record.
        if (lwAantal_ > 0 && static_cast<int>(huidig_.size()) == lwAantal_) Sluit();
    }
    void endSequence() override { Sluit(); }
    void addLine(const DL_LineData&) override { los = true; }
    void addArc(const DL_ArcData&) override { los = true; }
    void addCircle(const DL_CircleData&) override { los = true; }
    void setLwAantal(int n) { lwAantal_ = n; }
    bool los = false;  // lines, arcs or circles, which form no closed ring here

private:
    void Sluit() {
        if (!open_) return;
        open_ = false;
        lwAantal_ = 0;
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
        if (import) std::memset(import, 0, sizeof *import), import->eStatus = KRPRF_ONGELDIG;
        return IDCANCEL;
    }
}

extern "C" int32_t KRPRF_DxfLeesVorm(const char* pad, STR_PRF_VPROFIELVORM* vorm) {
    try {
        if (!vorm) return KRPRF_ONGELDIG;
        vorm->nPunten = 0, vorm->pPunten = nullptr, vorm->nContouren = 0;
        if (!pad || !*pad) return KRPRF_ONGELDIG;
        LwLezer lezer;
        DL_Dxf dxf;
        if (!dxf.in(win32::HostPath(pad), &lezer)) return KRPRF_DB_FOUT;
        if (lezer.boog) return KRPRF_ONGELDIG;  // arc segments are not taken as straight edges
        if (lezer.ringen.empty()) return KRPRF_ONBEKEND;
        size_t n = 0;
        for (const auto& r : lezer.ringen) n += r.size();
        if (n > 32767) return KRPRF_ONGELDIG;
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
                p[k].y = r[q].y * lezer.schaal;
                p[k].z = r[q].z * lezer.schaal;
            }
        }
        vorm->nPunten = static_cast<int16_t>(n);
        vorm->pPunten = p;
        vorm->nContouren = static_cast<int32_t>(lezer.ringen.size());
        return KRPRF_OK;
    } catch (...) {
        return KRPRF_DB_FOUT;
    }
}
