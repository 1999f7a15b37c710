// The concrete user-interface library: its shell (release, toolset, sign-on), the reinforcing and
// prestressing steel grade tables of both code families with the grade search and conversion, and
// the small input checks of the concrete pages.
#pragma once

#include <cstdint>

#include "kr_export.h"
#include "plat_win32.h"

// Reinforcing steel of the older Dutch code.
struct KrbetUiStaalOud {
    char naam[20];
    double fyk;
    int32_t vlag1, vlag2;
    int32_t familie;  // the concrete library's grade family
    int32_t nummer;
};
// Reinforcing steel of the Eurocode.
struct KrbetUiStaalEc {
    char naam[20];
    double fyk;
    int32_t vlag;
    double eps_uk;  // percent
    int32_t nummer;
};
// Prestressing steel of the older code.
struct KrbetUiVoorspanOud {
    char naam[32];
    double sterkte;
    double w1, w2, w3;
    int32_t nummer;
};
// A row the grade search compares against.
struct KrbetUiKandidaat {
    char naam[32];
    double sterkte;
    double f01;
    double E;
    double rek;
    int32_t nummer;
};
// A prestressing type of the Eurocode list.
struct KrbetUiVoorspanType {
    char Name[20];
    char Type[4];
    double Number, Diameter, Cross_section, Tensile_strength, Mass, Fm, Fm_max, Fp01k, Ep, feps_uk;
    int32_t Relaxatie_Klasse;
    int32_t Indented;
    int32_t staafType;
    int32_t productKlasse;
};
// One steel to convert: grade number, yield strength, strain (fraction), second yield strength.
struct KrbetUiConversie {
    int32_t StaalSoort;
    double fyk;
    double eps_uk;
    double fykTweede;
};

extern const KrbetUiStaalOud KrbetUiStaalOudTabel[7];
extern const KrbetUiStaalEc KrbetUiStaalEcTabel[10];
extern const KrbetUiVoorspanOud KrbetUiVoorspanOudTabel[6];

extern "C" {
KR_EXPORT float Rel_Info_KRBET_UI();
KR_EXPORT int32_t KRBET_UI_MSVS_CheckVersie();
KR_EXPORT void Init_of_Exit_KRBET_UI(const char* aanroeper, int32_t vlag);
KR_EXPORT int32_t KRBET_UI_Pons_IsKolomKopAanwezig(int32_t rond, double hoogte, double maat1, double maat2);
}

int32_t KRBET_UI_ControleerVloeispanning(HWND ouder, int16_t variant, uint32_t vloeispanning);
void KRBET_UI_AantalStaven(double breedte, double dekking, double diameter, double maxAfstand, int32_t stap,
                           int32_t* aantal, double* afstand);
void KRBET_UI_StaalEigenschappen(int16_t variant, const char* naam, int32_t* familie, double* sterkte, double* rek,
                                 int32_t* klasse, int32_t* index);
int32_t KRBET_UI_ZoekStaalKwaliteit(int16_t variant, int32_t nummer, double sterkte, double rek, int32_t genegeerd,
                                    char* naam, int32_t naamGrootte, int32_t* index, int32_t* isVoorspan);
void KRBET_UI_ConverteerBetonStaal(int16_t van, int16_t naar, KrbetUiConversie* lijst, int32_t n);
void KRBET_UI_VoorspanTypeNaarRij(const KrbetUiVoorspanType* type, KrbetUiKandidaat* rij);
// Loads the Eurocode prestressing list once: the concrete library's 46 types, overwritten by the
// rows of the table "EcVspTypen" of the user's standard-material settings file (section
// "EcVspTypen", key "<row>.<column>" for rows 0 to 45 and the columns "Name" to "Fp01k"; a value
// outside its column's range is refused and the shipped value kept); then the mass of a type
// without one, its bar type and product class. False only when memory fails (after the message).
bool KRBET_UI_LaadVoorspanTypen();
// The list as loaded (n out; null when empty).
const KrbetUiVoorspanType* KRBET_UI_VoorspanTypen(int32_t* n);
// Sets the Eurocode prestressing list (an empty list is loaded again on the next use).
void KRBET_UI_ZetVoorspanTypen(const KrbetUiVoorspanType* typen, int32_t n);
