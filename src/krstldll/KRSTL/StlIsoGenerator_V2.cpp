// The generator of the version-2 insulation archive: one tab-separated source file per material
// with its rows of minimum thicknesses, and an ini file of cover kinds and thickness units.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "QnLibServices.h"
#include "StlBrandTeksten.h"
#include "StlIsoBestand.h"
#include "StlIsoData_V2.h"
#include "StlIsoTekst.h"
#include "StlIsoWrappers.h"
#include "kr_guard.h"
#include "plat_krlib.h"

namespace {

constexpr int kMaxRijen = 1500;
constexpr int kTemperaturen = 9;
constexpr int kVelden = 17;
constexpr size_t kMaxNaam = 79;
constexpr size_t kMaxKopVeld = 9;
constexpr const char* kTypenIni = "InsulationTypes_V2.ini";

struct Rij {
    std::string naam;
    double P = 0.0, eis = 0.0;
    std::string soort, vorm;
    double dikte[kTemperaturen] = {};
    double getal = 0.0;
    std::string tekst1, tekst2;
};

// The generator tables: the critical temperatures of the current file's header (only those
// read) and its rows.
struct Tabellen {
    std::vector<double> temperaturen;
    std::vector<Rij> rijen;
};

Tabellen& T() {
    static Tabellen t;
    return t;
}

bool Gelijk(double a, double b) { return std::fabs(a - b) < std::numeric_limits<double>::epsilon(); }

std::string TypenIni() { return isotekst::In(KRSTL_GetQnIsoGegSourceDir(ISO_SOORT_QN_DAT), kTypenIni); }

template <class T>
T* Erbij(T*& lijst, int32_t& n, const char* tag) {
    void* p = KRLIB_realloc(tag, lijst, static_cast<size_t>(n + 1), sizeof(T), __FILE__, __LINE__);
    if (!p) return nullptr;
    lijst = static_cast<T*>(p);
    return &lijst[n++];
}

// The rows of the loaded file into the trees of the record.
bool Plaats(STR_ISOGEGEVENS_V1_en_V2& iso) {
    for (const Rij& r : T().rijen) {
        int vorm = 0, soort = 0;
        if (r.vorm.find("I-vormig profiel") != std::string::npos)
            vorm = 1;
        else if (r.vorm.find("rechthoekige buis") != std::string::npos)
            vorm = 2;
        else if (r.vorm.find("ronde buis") != std::string::npos)
            vorm = 3;
        if (r.soort.find("ligger") != std::string::npos)
            soort = 2;
        else if (r.soort.find("kolom") != std::string::npos)
            soort = 1;
        if (!vorm || !soort) continue;
        STR_ISOGEGEVENS_DEEL_V2& deel = iso.v2[vorm - 1][soort - 1];
        STR_ISOPROFFACTOR_V2* pf = nullptr;
        for (int i = 0; i < deel.nProfFactor && !pf; ++i)
            if (Gelijk(deel.pArrProfFactor[i].dProfFactor, r.P)) pf = &deel.pArrProfFactor[i];
        if (!pf) {
            if (!(pf = Erbij(deel.pArrProfFactor, deel.nProfFactor, kTagIsoProfFactor))) return false;
            *pf = STR_ISOPROFFACTOR_V2{r.P, 0, nullptr};
        }
        STR_ISOTIJD_V2* tijd = nullptr;
        for (int j = 0; j < pf->nTijd && !tijd; ++j)
            if (Gelijk(pf->pArrTijd[j].dBrandwerendheidsEis, r.eis)) tijd = &pf->pArrTijd[j];
        if (!tijd) {
            if (!(tijd = Erbij(pf->pArrTijd, pf->nTijd, kTagIsoTijd))) return false;
            *tijd = STR_ISOTIJD_V2{r.eis, 0, nullptr};
        }
        for (size_t k = 0; k < T().temperaturen.size(); ++k) {
            const double temp = T().temperaturen[k];
            STR_ISOKRITTEMP_MINTIJD_V2* punt = nullptr;
            for (int q = 0; q < tijd->nKritTemp && !punt; ++q)
                if (Gelijk(tijd->pArrKritTemp[q].dKritTemp, temp)) punt = &tijd->pArrKritTemp[q];
            if (punt) {
                if (r.dikte[k] > punt->dMinDikte_mm) punt->dMinDikte_mm = r.dikte[k];
                continue;
            }
            if (!(punt = Erbij(tijd->pArrKritTemp, tijd->nKritTemp, kTagIsoKritTemp))) return false;
            *punt = STR_ISOKRITTEMP_MINTIJD_V2{temp, r.dikte[k]};
        }
    }
    return true;
}

int32_t BeklType(const std::string& naam) {
    char type[32] = {};
    QN_SettingGetString("InsulationTypes", naam.c_str(), "", type, sizeof type, TypenIni().c_str(), nullptr);
    const std::string t = isotekst::Trim(type);
    if (isobestand::GelijkZonderCase(t.c_str(), "Paint")) return BRAND_BEKLEDING_VERF;
    if (isobestand::GelijkZonderCase(t.c_str(), "Plate")) return BRAND_BEKLEDING_PLAAT;
    if (isobestand::GelijkZonderCase(t.c_str(), "Spray")) return BRAND_BEKLEDING_SPUIT;
    return BRAND_BEKLEDING_NVT;
}

}  // namespace

KR_CAPI int32_t KRSTL_Brand_V2_LoadIsoData(const char* pad) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        Tabellen& t = T();
        t.rijen.clear();
        t.temperaturen.clear();
        const std::string bron = pad ? pad : "";
        std::FILE* f = bron.empty() ? nullptr : std::fopen(win32::HostPath(bron.c_str()).c_str(), "r");
        if (!f) {
            KRSTL_IsoUitvoer(ISO_TEKST_FILE_NIET_OPEN, bron.c_str());
            return 0;
        }
        const std::string ini = TypenIni();
        QN_SettingStartINI("KRSTL", ini.c_str());
        bool kop = true, ok = true;
        std::string regel;
        int nr = 0;
        // A number field that reads as nan, inf or beyond the float range fails the file.
        const auto eindig = [&](const std::string& veld) {
            if (!isotekst::NietEindig(veld)) return true;
            KRSTL_IsoMelding(ISO_TEKST_NIET_EINDIG, nr, bron.c_str(), isotekst::Trim(veld).c_str());
            ok = false;
            return false;
        };
        while (ok && isotekst::LeesRegel(f, regel)) {
            ++nr;
            if (!regel.empty() && regel[0] == '!') continue;
            if (kop) {
                // The critical temperatures; reading stops at the first field that is no number.
                kop = false;
                const std::vector<std::string> v = isotekst::Splits(regel, "\t");
                for (size_t i = 0; i < v.size() && i < kTemperaturen; ++i) {
                    if (!eindig(v[i])) break;
                    double temp = 0.0;
                    if (v[i].size() > kMaxKopVeld || !isotekst::StrToDouble(v[i], temp)) break;
                    t.temperaturen.push_back(temp);
                }
                continue;
            }
            std::vector<std::string> v = isotekst::Splits(regel, "|");
            const std::vector<std::string> laatste = isotekst::Splits(v.back(), "\t");
            v.pop_back();
            v.insert(v.end(), laatste.begin(), laatste.end());
            if (v.size() < kVelden) continue;
            Rij r;
            r.naam = isotekst::Trim(v[0]);
            if (!eindig(v[1]) || !eindig(v[2]) || !eindig(v[14])) break;
            for (int k = 0; k < kTemperaturen && ok; ++k) eindig(v[5 + static_cast<size_t>(k)]);
            if (!ok) break;
            if (!isotekst::StrToDouble(v[1], r.P)) continue;
            if (!isotekst::StrToDouble(v[2], r.eis) || !isotekst::StrToDouble(v[14], r.getal)) break;
            if (r.naam.size() > kMaxNaam) {
                KRSTL_IsoMelding(ISO_TEKST_TE_LANG, bron.c_str(), static_cast<int>(kMaxNaam), r.naam.c_str());
                ok = false;
                break;
            }
            r.soort = v[3];
            r.vorm = v[4];
            char eenheid[32] = {};
            QN_SettingGetString("InsulationThicknesses", r.naam.c_str(), "", eenheid, sizeof eenheid, ini.c_str(),
                                nullptr);
            const bool micro = isobestand::GelijkZonderCase(isotekst::Trim(eenheid).c_str(), "micro-m");
            for (int k = 0; k < kTemperaturen; ++k) {
                double d = 0.0;
                if (!isotekst::StrToDouble(v[5 + static_cast<size_t>(k)], d)) d = 0.0;
                r.dikte[k] = micro ? d / 1000.0 : d;
            }
            r.tekst1 = v[15];
            r.tekst2 = v[16];
            if (static_cast<int>(t.rijen.size()) >= kMaxRijen) {
                KRSTL_IsoMelding(ISO_TEKST_CAPACITEIT, kMaxRijen);
                ok = false;
                break;
            }
            t.rijen.push_back(std::move(r));
        }
        std::fclose(f);
        QN_SettingEndINI(ini.c_str());
        return ok ? 1 : 0;
    });
}

KR_CAPI int32_t KRSTL_Brand_V2_LoadStandardIsoDataInp() {
    return KrGuard(int32_t{}, [&]() -> int32_t { return 0; });
}

KR_CAPI int32_t KRSTL_Brand_V2_CreateIsoFiles() {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const std::string map = KRSTL_GetQnIsoGegSourceDir(ISO_SOORT_QN_DAT);
        const std::vector<std::string> namen = isotekst::Bestanden(map, ".txt");
        int32_t n = 0, uitslag = 0;
        STR_ISOGEGEVENS_V1_en_V2* lijst = nullptr;
        for (const std::string& naam : namen) {
            STR_ISOGEGEVENS_V1_en_V2* iso = Erbij(lijst, n, kTagIsoGegevens);
            if (!iso) {
                uitslag = 0;
                break;
            }
            *iso = STR_ISOGEGEVENS_V1_en_V2{};
            uitslag = KRSTL_Brand_V2_LoadIsoData(isotekst::In(map, naam).c_str());
            if (!uitslag) break;
            const std::string materiaal = T().rijen.empty() ? std::string() : T().rijen.front().naam;
            isobestand::Kopieer(iso->naam, sizeof iso->naam, materiaal.c_str());
            iso->eBrandVersie = BRAND_VERSIE_V2;
            iso->eBeklType = BeklType(materiaal);
            iso->simpel = NEE;
            iso->standaard = JA;
            if (!Plaats(*iso)) {
                uitslag = 0;
                break;
            }
            KRSTL_Brand_V2_BepMinMaxWaardenTestSet(iso);
        }
        // A write that fails is the generator's failure, not a success.
        if (uitslag && !KRSTL_Brand_V2_WriteIsoData(ISO_SOORT_QN_DAT, n, &lijst)) uitslag = 0;
        if (uitslag) KRSTL_Brand_V2_WriteIsoData2txt(ISO_SOORT_QN_DAT, n, lijst);
        KRSTL_Brand_V2_FreeIsoDataArray(&n, &lijst);
        T().rijen.clear();
        T().temperaturen.clear();
        return uitslag;
    });
}
