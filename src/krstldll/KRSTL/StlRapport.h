// Report and drawing utilities of the steel library that the connection report and drawing use
// (inside the library; not exported).
#pragma once

#include <cstdint>


class CKrgPagina;

constexpr int32_t NORMTABEL_AANTAL = 139;

#pragma pack(push, 4)
// One applied standard: the keys of its row of the standards table and its texts (filled by
// the caller where it wants them).
struct STR_NORM_REGEL {
    int16_t familie;  // code family 0-4
    int32_t groep;    // material group
    int32_t deel;     // part code
    int32_t volgnr;   // sequence within the part, from 1
    char norm[70];
    char wijzigingen[28];
    char bijlage[44];
};
// A point of a drawing outline; the mark flags points beyond a cut.
struct STR_POLYGOON_PUNT {
    float x, y;
    int32_t merk;
};
#pragma pack(pop)

// The number of rows of the standards table with exactly these three keys.
int32_t NormTabel_AantalRegels(int16_t familie, int32_t groep, int32_t deel);
// Appends the entries of one standard to a list of at most `capaciteit` entries holding *aantal.
void NormLijst_Toevoegen(int16_t familie, int32_t groep, int32_t deel, int32_t capaciteit,
                                 STR_NORM_REGEL* lijst, int32_t* aantal);
// A control line of a report text: "#V<n>" prints n empty lines (1 without a number).
void RapportCode_VrijeRegels(CKrgPagina* pagina, const char* tekst);
// Inserts (x, y, merk) at index; 0, with nothing changed, when count + 1 would reach the
// capacity or index lies beyond the count.
int32_t Polygoon_VoegPuntIn(STR_POLYGOON_PUNT* punten, int32_t index, int32_t* aantal, int32_t capaciteit,
                                    float x, float y, int32_t merk);
// Cuts a closed polygon at the vertical line x: side 0 marks what lies right of it, side 1 what
// lies left, and inserts the crossing points. 0 when a point does not fit.
int32_t Polygoon_SnijdOpX(STR_POLYGOON_PUNT* punten, int32_t* aantal, int32_t capaciteit, float x,
                                  int32_t side);
