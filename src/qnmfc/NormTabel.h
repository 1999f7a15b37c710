// The table of the design codes' printed references: per code family (1 the older Dutch
// codes, 2 the Eurocodes with the Dutch annex, 3 with the Belgian annex, 4 the CEN Eurocodes),
// material group (1 basis and actions, 2 concrete, 3 steel, 4 composite, 5 timber, 6 masonry,
// 7 soil and foundations), part code (1 general, 4 fire, 11 joints, 12 cold-formed members,
// 13 plated elements, 14 toughness, 19 bridges, 999 parts without a code of their own) and
// sequence within the part: the standard, its amendments and its national annex.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct NormTabelRegel {
    int16_t family;
    int32_t group;
    int32_t part;
    int32_t sequence;
    char designation[70];
    char amendments[28];
    char annex[44];
};
#pragma pack(pop)

// 139 rows; the first and the last are empty rows with family 0.
const int kNormTabelRegels = 139;
extern const NormTabelRegel NormTabel[kNormTabelRegels];

// Finds the first row with the four keys. Found: the standard is copied into its buffer, the
// amendments and the annex only into buffers that are empty (the caller may preset them). Not
// found: all three buffers become empty.
void ZoekTabelTeksten(int16_t code, int32_t discipline, int32_t part, int32_t variant, char* standard,
                      int standardSize, char* amendments, int amendmentsSize, char* annex, int annexSize);
// Mode 1: the text is cut before its first colon (the standard's name without its year).
void KnipNaDubbelePunt(char* text, int size, int mode);
