#include "Heikalender.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "QnFolders.h"
#include "QnString.h"
#include "plat_krlib.h"

namespace {

constexpr size_t kRegelBuffer = 80;  // characters of a line, its end included
constexpr int kKopRegels = 3;

// The blank-separated fields of a line (a tab does not separate).
std::vector<std::string> Velden(const std::string& regel) {
    std::vector<std::string> v;
    size_t i = 0;
    while (i < regel.size()) {
        while (i < regel.size() && regel[i] == ' ') ++i;
        const size_t b = i;
        while (i < regel.size() && regel[i] != ' ') ++i;
        if (i > b) v.push_back(regel.substr(b, i - b));
    }
    return v;
}

// A field as a number (decimal comma or point) when it is finite in single precision.
bool Getal(const std::string& veld, float& uit) {
    const double d = QN_StrToDouble(veld.c_str());
    if (!(std::fabs(d) <= FLT_MAX)) return false;
    uit = static_cast<float>(d);
    return true;
}

// Walks the hammer lines of the file; the visitor answers true to stop.
template <class F>
int Doorloop(const char* pad, F&& bezoek, std::vector<HeiblokWeigering>* geweigerd = nullptr) {
    if (!pad) return -1;
    std::ifstream f(win32::HostPath(pad), std::ios::binary);
    if (!f) return -1;
    std::string regel;
    for (int nr = 0; std::getline(f, regel); ++nr) {
        if (!regel.empty() && regel.back() == '\r') regel.pop_back();
        regel.resize(std::strlen(regel.c_str()));  // a line is a C text: it ends at a NUL byte
        if (nr < kKopRegels) continue;
        if (regel.compare(0, 4, "STOP") == 0) break;
        // A line longer than the buffer is no hammer line, and neither are its pieces.
        if (regel.size() >= kRegelBuffer) continue;
        const std::vector<std::string> v = Velden(regel);
        if (v.empty()) continue;
        Heiblok blok;
        blok.naam = v[0];
        // A ram weight or energy that is no finite number of single precision makes no hammer line:
        // an infinite energy would give an infinite bearing resistance.
        if (v.size() > 1 && !Getal(v[1], blok.valgewicht)) continue;
        if (v.size() > 2 && !Getal(v[2], blok.energie)) continue;
        // A name the record cannot hold whole (11 characters), a negative, zero or huge ram weight
        // or energy (a ram weight 0 divides by 0, an energy of 1e30 gives an infinite resistance)
        // is refused by its line rather than calculated.
        if (blok.naam.size() >= sizeof(STR_HEIKALENDER::heiblok) ||
            !Heikalender_Aannemelijk(blok.valgewicht, blok.energie)) {
            if (geweigerd) geweigerd->push_back({nr + 1, blok.naam});
            continue;
        }
        if (v.size() > 3) blok.soort = v[3].substr(0, 11);
        if (bezoek(blok)) break;
    }
    return 0;
}

}  // namespace

bool Heikalender_Aannemelijk(float valgewicht, float energie) {
    return valgewicht > 0.0f && valgewicht <= kHeiblokMaxValgewicht && energie > 0.0f && energie <= kHeiblokMaxEnergie;
}

int Heikalender_LeesHeiblokken(const char* pad, std::vector<Heiblok>* lijst, std::vector<HeiblokWeigering>* geweigerd) {
    lijst->clear();
    if (geweigerd) geweigerd->clear();
    return Doorloop(
        pad,
        [&](const Heiblok& b) {
            lijst->push_back(b);
            return false;
        },
        geweigerd);
}

int Heikalender_ZoekHeiblok(const char* pad, const char* naam, Heiblok* blok) {
    bool gevonden = false;
    const std::string gezocht = naam ? naam : "";
    // The whole name: a name that only begins another hammer's name is another hammer.
    const int r = Doorloop(pad, [&](const Heiblok& b) {
        if (b.naam != gezocht) return false;
        *blok = b;
        gevonden = true;
        return true;
    });
    if (r < 0) return -1;
    return gevonden ? 1 : 0;
}

std::string Heikalender_Bestand() {
    char pad[300] = {};
    std::snprintf(pad, sizeof pad, "%s", QN_GetUserDir(QN_SettingGetCurrentPakketSubDir()));
    const size_t n = std::strlen(pad);
    if (n > 0 && pad[n - 1] != '\\' && pad[n - 1] != '/') std::strncat(pad, "\\", sizeof pad - n - 1);
    return std::string(pad) + "QNHKLNDR.DAT";
}

void Heikalender_Bereken(STR_HEIKALENDER* r) {
    r->energie_uit = r->energie_netto = 0.0f;
    for (float& d : r->draagvermogen) d = 0.0f;
    r->melding = r->melding_ernst = 0;
    const auto melding = [r](int32_t code, int32_t ernst) {
        r->melding = code;
        r->melding_ernst = ernst;
    };
    const float L = r->lengte_paal * 1000.0f, D = r->schacht * 1000.0f;
    const float Lv = r->lengte_voet * 1000.0f, Dv = r->voet * 1000.0f, t = r->wanddikte * 1000.0f;
    const int type = r->paaltype;
    if (type == 2 || type == 3) {
        if (Lv > L) return melding(HEI_MELDING_VOET_LANG, 4);
        if (Lv > 0.001f && Dv < D) return melding(HEI_MELDING_VOET_KLEIN, 5);
    } else if (type == 4) {
        if (t < 4.0f || t > D / 4.0f) return melding(HEI_MELDING_WANDDIKTE, 5);
    }
    float sg = 0.0f, emod = 0.0f, m = 0.0f;
    switch (type) {
        case 1: sg = r->sg_hout, emod = r->emod_hout, m = r->m_hout; break;
        case 2: sg = r->sg_beton1, emod = r->emod_beton1, m = r->m_beton1; break;
        case 3: sg = r->sg_beton2, emod = r->emod_beton2, m = r->m_beton2; break;
        case 4: sg = r->sg_staal, emod = r->emod_staal, m = r->m_staal; break;
        default: break;
    }
    sg /= 1e6f;  // N/mm3
    // A hammer the table would refuse (a record of a stored project) is no input either.
    if (type < 1 || type > 4 || std::fabs(sg) <= 1e-7f || std::fabs(emod) <= 1.0f || std::fabs(m) <= 0.1f ||
        std::fabs(r->factor_g) <= 0.001f || !Heikalender_Aannemelijk(r->valgewicht, r->energie))
        return melding(HEI_MELDING_MATERIAAL, 1);
    constexpr float kPi = 3.1415927f;
    float A, w;
    if (type == 1) {
        A = kPi * D * D / 4.0f;
        w = A * L * sg;
    } else if (type == 4) {
        A = kPi * D * D / 4.0f - kPi * (D - 2.0f * t) * (D - 2.0f * t) / 4.0f;
        w = A * L * sg;
    } else {
        A = D * D;
        w = ((L - Lv) * D * D + Lv * Dv * Dv) * sg;
    }
    const float E = r->energie * 1e6f, W = r->valgewicht * 1000.0f, eta = r->nuttig_effect;
    const float K = W > w * m ? (W + w) / (m * m * w + W) : (W + w) * (W + w) / (w * W * (m + 1.0f) * (m + 1.0f));
    const float g = r->factor_g;
    const float a = 4.0f * L * E * eta / (emod * g * A * K);
    for (int n = 1; n <= 120; ++n) {
        const float s = 250.0f / static_cast<float>(n);
        const float wortel = static_cast<float>(std::sqrt(static_cast<double>(s) * s + a));
        r->draagvermogen[n - 1] = (emod * g * A / (2.0f * L)) * (wortel - s) / r->veiligheid / 1000.0f;
    }
    r->energie_uit = r->energie;
    r->energie_netto = eta * r->energie;
}
