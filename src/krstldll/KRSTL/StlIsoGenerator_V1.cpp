// The generator of the version-1 insulation files: the maker's materials from comma-separated
// lists, the user's materials from ".inp" files, each written as a database file with its dump.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "QnLibServices.h"
#include "QnString.h"
#include "StlBrandTeksten.h"
#include "StlIsoBestand.h"
#include "StlIsoData_V1.h"
#include "StlIsoTekst.h"
#include "kr_guard.h"
#include "plat_krlib.h"

namespace {

constexpr int kMaxMaterialen = 50;
constexpr size_t kMaxNaam = 79;
constexpr int kDataBlok = 100;
// The developer input folder: the subfolder v1 of the current folder (the version-2 sources
// lie in the current folder itself).
constexpr const char* kInvoerMap = "v1\\";
constexpr const char* kInpMap = "tno_inp";
constexpr const char* kInpKop = "krit_temp       dikte           prof_fakt       lab";

struct Materiaal {
    int id = 0;
    char naam[80] = {};
    char geldigtot[80] = {};
    int soort = 0;
    double rho = 0.0, c = 0.0;
};

struct DataRegel {
    int id;
    double krit_temp, dikte, prof_fakt, lambda;
};

// The generator tables, emptied by each load.
struct Tabellen {
    std::vector<Materiaal> materialen;  // capacity 50
    std::vector<DataRegel> data;        // grows in blocks of 100 lines
};

Tabellen& T() {
    static Tabellen t;
    return t;
}

void Leeg() {
    T().materialen.clear();
    T().data.clear();
    T().data.shrink_to_fit();
}

bool Gelijk(double a, double b) { return std::fabs(a - b) < std::numeric_limits<double>::epsilon(); }

// A text into a field of 80 characters; a longer text is refused.
bool Zet(char (&veld)[80], const std::string& tekst, const std::string& bron) {
    if (tekst.size() > kMaxNaam) {
        KRSTL_IsoMelding(ISO_TEKST_TE_LANG, bron.c_str(), static_cast<int>(kMaxNaam), tekst.c_str());
        return false;
    }
    isobestand::Kopieer(veld, sizeof veld, tekst.c_str());
    return true;
}

bool NieuwMateriaal(const Materiaal& m) {
    if (static_cast<int>(T().materialen.size()) >= kMaxMaterialen) {
        KRSTL_IsoMelding(ISO_TEKST_CAPACITEIT, kMaxMaterialen);
        return false;
    }
    T().materialen.push_back(m);
    return true;
}

bool NieuweData(const DataRegel& d) {
    std::vector<DataRegel>& data = T().data;
    try {
        if (data.size() == data.capacity()) data.reserve(data.size() + kDataBlok);
        data.push_back(d);
    } catch (const std::bad_alloc&) {
        KRSTL_IsoUitvoer(ISO_TEKST_GEHEUGEN);
        return false;
    }
    return true;
}

std::vector<std::string> Velden(std::string regel) {
    std::vector<char> buffer(regel.begin(), regel.end());
    buffer.push_back('\0');
    char* delen[11] = {};
    const int n = QN_Tokenize(buffer.data(), ",", delen, 11);
    std::vector<std::string> velden;
    for (int i = 0; i < n; ++i) velden.emplace_back(delen[i]);
    return velden;
}

enum class Lezing { Ok, Gestopt, Fout };

// False, with the message naming the line, when a number field reads as nan, inf or a value
// beyond the float range the database stores.
bool Eindig(const std::string& pad, int nr, std::initializer_list<std::string> velden) {
    for (const std::string& veld : velden)
        if (isotekst::NietEindig(veld)) {
            KRSTL_IsoMelding(ISO_TEKST_NIET_EINDIG, nr, pad.c_str(), isotekst::Trim(veld).c_str());
            return false;
        }
    return true;
}

Lezing LeesMaterialen(const std::string& pad) {
    std::FILE* f = std::fopen(win32::HostPath(pad.c_str()).c_str(), "r");
    if (!f) {
        KRSTL_IsoUitvoer(ISO_TEKST_FILE_NIET_OPEN, pad.c_str());
        return Lezing::Fout;
    }
    DebugPrint("file: %s\n", pad.c_str());
    std::string regel;
    Lezing l = Lezing::Ok;
    for (int nr = 1; l == Lezing::Ok && isotekst::LeesRegel(f, regel); ++nr) {
        DebugPrint("line %d: %s\n", nr, regel.c_str());
        if (!regel.empty() && regel[0] == '!') continue;
        const std::vector<std::string> v = Velden(regel);
        for (size_t i = 0; i < v.size(); ++i) DebugPrint("split item 1: %d %s\n", static_cast<int>(i), v[i].c_str());
        Materiaal m;
        if (v.size() < 6 || !isotekst::StrToInt(v[0], m.id)) continue;
        if (!Eindig(pad, nr, {v[4], v[5]})) {
            l = Lezing::Fout;
            break;
        }
        if (!isotekst::StrToInt(v[3], m.soort) || !isotekst::StrToDouble(v[4], m.rho) ||
            !isotekst::StrToDouble(v[5], m.c)) {
            l = Lezing::Gestopt;  // a value that is no number ends this file
            break;
        }
        if (!Zet(m.naam, v[1], pad) || !Zet(m.geldigtot, v[2], pad) || !NieuwMateriaal(m)) l = Lezing::Fout;
    }
    std::fclose(f);
    return l;
}

Lezing LeesData(const std::string& pad) {
    std::FILE* f = std::fopen(win32::HostPath(pad.c_str()).c_str(), "r");
    if (!f) {
        KRSTL_IsoUitvoer(ISO_TEKST_FILE_NIET_OPEN, pad.c_str());
        return Lezing::Fout;
    }
    std::string regel;
    Lezing l = Lezing::Ok;
    for (int nr = 1; l == Lezing::Ok && isotekst::LeesRegel(f, regel); ++nr) {
        DebugPrint("line %d: %s\n", nr, regel.c_str());
        if (!regel.empty() && regel[0] == '!') continue;
        const std::vector<std::string> v = Velden(regel);
        for (size_t i = 0; i < v.size(); ++i) DebugPrint("split item 2: %d %s\n", static_cast<int>(i), v[i].c_str());
        DataRegel d{};
        if (v.size() < 5 || !isotekst::StrToInt(v[0], d.id)) continue;
        if (!Eindig(pad, nr, {v[1], v[2], v[3], v[4]})) {
            l = Lezing::Fout;
            break;
        }
        if (!isotekst::StrToDouble(v[1], d.krit_temp) || !isotekst::StrToDouble(v[2], d.dikte) ||
            !isotekst::StrToDouble(v[3], d.prof_fakt) || !isotekst::StrToDouble(v[4], d.lambda)) {
            l = Lezing::Gestopt;
            break;
        }
        if (!NieuweData(d)) l = Lezing::Fout;
    }
    std::fclose(f);
    return l;
}

// A list grown in blocks; the count is the number of entries in use.
template <class T>
T* Groei(T* lijst, int32_t n, int32_t blok, const char* tag) {
    if (n % blok != 0 && lijst) return lijst;
    return static_cast<T*>(
        KRLIB_realloc(tag, lijst, static_cast<size_t>(n + blok), sizeof(T), __FILE__, __LINE__));
}

// The tables of one material from its data lines, in the order of first appearance.
bool BouwTabellen(STR_ISOGEGEVENS_V1_en_V2& iso, int id, int index) {
    STR_ISOGEGEVENS_DEEL_V1& v1 = iso.v1;
    int regelNr = 0;
    for (const DataRegel& r : T().data) {
        ++regelNr;
        if (r.id != id) continue;
        int i = 0;
        while (i < v1.nDikte && !Gelijk(v1.Dikte[i].dDikte_m, r.dikte)) ++i;
        if (i == v1.nDikte) {
            STR_ISODIKTE_V1* d = Groei(v1.Dikte, v1.nDikte, 5, kTagIsoDikte);
            if (!d) return false;
            v1.Dikte = d;
            v1.Dikte[v1.nDikte] = STR_ISODIKTE_V1{r.dikte, 0, nullptr};
            ++v1.nDikte;
            DebugPrint(" i=%3d j=%3d k=%3d d=%9.6f \n", index, regelNr, i, r.dikte);
        }
        STR_ISODIKTE_V1& dk = v1.Dikte[i];
        int j = 0;
        while (j < dk.nPFactor && !Gelijk(dk.PFactor[j].P, r.prof_fakt)) ++j;
        if (j == dk.nPFactor) {
            STR_ISOPFACTOR_V1* p = Groei(dk.PFactor, dk.nPFactor, 2, kTagIsoPFactor);
            if (!p) return false;
            dk.PFactor = p;
            dk.PFactor[dk.nPFactor] = STR_ISOPFACTOR_V1{r.prof_fakt, 0, nullptr};
            ++dk.nPFactor;
        }
        STR_ISOPFACTOR_V1& pf = dk.PFactor[j];
        int k = 0;
        while (k < pf.nLambdaEf && !Gelijk(pf.LambdaEf[k].theta_a, r.krit_temp)) ++k;
        if (k < pf.nLambdaEf) continue;  // a repeated temperature keeps the first conductivity
        STR_ISOLAMBDAEF_V1* l = Groei(pf.LambdaEf, pf.nLambdaEf, 2, kTagIsoLambdaEf);
        if (!l) return false;
        pf.LambdaEf = l;
        pf.LambdaEf[pf.nLambdaEf] = STR_ISOLAMBDAEF_V1{r.krit_temp, r.lambda};
        ++pf.nLambdaEf;
    }
    return true;
}

// One pass: the loaded materials become records, written as the kind with their dump.
int32_t Schrijf(int32_t soort, int32_t standaard) {
    const int32_t n = static_cast<int32_t>(T().materialen.size());
    int32_t aantal = n;
    STR_ISOGEGEVENS_V1_en_V2* lijst =
        n > 0 ? static_cast<STR_ISOGEGEVENS_V1_en_V2*>(
                    KRLIB_calloc(kTagIsoGegevens, static_cast<size_t>(n), sizeof(STR_ISOGEGEVENS_V1_en_V2), __FILE__,
                                 __LINE__))
              : nullptr;
    bool ok = n == 0 || lijst;
    for (int i = 0; ok && i < n; ++i) {
        const Materiaal& m = T().materialen[static_cast<size_t>(i)];
        STR_ISOGEGEVENS_V1_en_V2& iso = lijst[i];
        iso.eBrandVersie = BRAND_VERSIE_V1;
        isobestand::Kopieer(iso.naam, sizeof iso.naam, m.naam);
        isobestand::Kopieer(iso.v1.geldigtot, sizeof iso.v1.geldigtot, m.geldigtot);
        iso.v1.rho = m.rho;
        iso.v1.c = m.c;
        iso.eBeklType = m.soort >= 1 && m.soort <= 3 ? m.soort : BRAND_BEKLEDING_NVT;
        iso.standaard = standaard;
        iso.simpel = NEE;
        ok = BouwTabellen(iso, m.id, i);
    }
    int32_t uitslag = 0;
    if (ok) {
        uitslag = KRSTL_Brand_V1_WriteIsoData(soort, n, lijst);
        KRSTL_Brand_V1_WriteIsoData2txt(soort, n, lijst);
    }
    KRSTL_Brand_V1_FreeIsoDataArray(&aantal, &lijst);
    Leeg();
    return uitslag;
}

// A number from column 25 of a keyword line.
std::string Kolom(const std::string& regel, size_t kolom) {
    return regel.size() >= kolom ? isotekst::Trim(regel.substr(kolom - 1)) : std::string();
}

bool Begint(const std::string& regel, const char* sleutel) { return regel.rfind(sleutel, 0) == 0; }

enum class Inp { Ok, Stop, Fout };

Inp LeesInp(const std::string& pad, int index) {
    std::FILE* f = std::fopen(win32::HostPath(pad.c_str()).c_str(), "r");
    if (!f) return Inp::Fout;
    const std::string errPad = pad.substr(0, pad.find_last_of('.')) + ".err";
    std::FILE* err = std::fopen(win32::HostPath(errPad.c_str()).c_str(), "w");
    if (!err) {
        std::fclose(f);
        return Inp::Fout;
    }
    Materiaal m;
    m.id = 1001 + index;
    bool inData = false, fout = false, weiger = false;
    std::string regel;
    int nr = 0;
    while (!fout && !weiger && isotekst::LeesRegel(f, regel)) {
        ++nr;
        if (!regel.empty() && regel[0] == '!') continue;
        std::fprintf(err, "%s\n", regel.c_str());
        DebugPrint("buff: %s\n", regel.c_str());
        if (inData) {
            if (regel.size() <= 10) continue;
            float a, b, c, d;
            if (std::sscanf(regel.c_str(), "%f %f %f %f", &a, &b, &c, &d) != 4) {
                fout = true;
                break;
            }
            if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d)) {
                KRSTL_IsoMelding(ISO_TEKST_NIET_EINDIG, nr, pad.c_str(), isotekst::Trim(regel).c_str());
                weiger = true;
                break;
            }
            if (!NieuweData({m.id, a, b, c, d})) weiger = true;
        } else if (Begint(regel, kInpKop)) {
            inData = true;
        } else if (Begint(regel, "mat_naam")) {
            weiger = !Zet(m.naam, Kolom(regel, 25), pad);
        } else if (Begint(regel, "mat_vervaldatum")) {
            weiger = !Zet(m.geldigtot, Kolom(regel, 25), pad);
        } else if (Begint(regel, "mat_soort")) {
            int soort = 0;
            if (!isotekst::StrToInt(Kolom(regel, 17), soort)) fout = true;
            m.soort = soort == 1 ? 1 : soort == 193 ? 2 : soort == 196 ? 3 : 0;
        } else if (Begint(regel, "mat_rho") || Begint(regel, "mat_cp")) {
            if (!Eindig(pad, nr, {Kolom(regel, 25)})) {
                weiger = true;
                break;
            }
            if (!isotekst::StrToDouble(Kolom(regel, 25), Begint(regel, "mat_rho") ? m.rho : m.c)) fout = true;
        }
    }
    std::fclose(f);
    std::fclose(err);
    if (weiger || !NieuwMateriaal(m)) return Inp::Fout;
    if (fout) return Inp::Stop;  // the .err file stays
    std::remove(win32::HostPath(errPad.c_str()).c_str());
    return Inp::Ok;
}

}  // namespace

KR_CAPI int32_t KRSTL_Brand_V1_LoadIsoData(int32_t soort) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        Leeg();
        if (soort != ISO_SOORT_QN_DAT && soort != ISO_SOORT_US_DAT) return 0;
        const bool qn = soort == ISO_SOORT_QN_DAT;
        const std::string map = std::string(qn ? KRSTL_GetQnIsoGegSourceDirV1() : KRSTL_GetUsIsoGegSourceDirV1());
        if (LeesMaterialen(isotekst::In(map, qn ? "Insulation.txt" : "User_Insulation.txt")) == Lezing::Fout) return 0;
        if (LeesData(isotekst::In(map, qn ? "InsulationData.txt" : "User_InsulationData.txt")) == Lezing::Fout) return 0;
        return 1;
    });
}

KR_CAPI int32_t KRSTL_Brand_V1_LoadStandardIsoDataInp() {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        Leeg();
        const std::string map = isotekst::In(KRSTL_GetUsIsoGegSourceDirV1(), kInpMap);
        const std::vector<std::string> namen = isotekst::Bestanden(map, ".inp");
        for (size_t i = 0; i < namen.size(); ++i) {
            const Inp u = LeesInp(isotekst::In(map, namen[i]), static_cast<int>(i));
            if (u == Inp::Fout) return 0;
            if (u == Inp::Stop) break;  // a bad value ends the run; what was read is written
        }
        return 1;
    });
}

KR_CAPI int32_t KRSTL_Brand_V1_CreateIsoFiles() {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!KRSTL_Brand_V1_LoadIsoData(ISO_SOORT_QN_DAT)) {
            Leeg();
            return 0;
        }
        Schrijf(ISO_SOORT_QN_DAT, JA);
        if (!KRSTL_Brand_V1_LoadStandardIsoDataInp()) {
            Leeg();
            return 0;
        }
        return Schrijf(ISO_SOORT_US_DAT, NEE);
    });
}

const char* KRSTL_GetQnIsoGegSourceDirV1() { return kInvoerMap; }
const char* KRSTL_GetUsIsoGegSourceDirV1() { return kInvoerMap; }
