// Formula evaluator: evaluates formula texts over a caller's table of variables and writes a
// formula back with the values filled in.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kr_export.h"

#pragma pack(push, 4)
// One variable of the caller's table.
struct FORMUL_VARIABELE {
    char name[16];       // NUL-terminated; compared with exact letters and case
    double value;
    int32_t valid;       // non-zero: the value may be used
    int32_t used;        // written by the library: 1 when the formula referred to the name
    int32_t percentage;  // non-zero: the value is a percentage
};
// The same with a name of 80 characters.
struct FORMUL_VARIABELE_LANG {
    char name[80];
    double value;
    int32_t valid;
    int32_t used;
    int32_t percentage;
};
#pragma pack(pop)

static_assert(sizeof(FORMUL_VARIABELE) == 36);
static_assert(offsetof(FORMUL_VARIABELE, value) == 16);
static_assert(offsetof(FORMUL_VARIABELE, percentage) == 32);
static_assert(sizeof(FORMUL_VARIABELE_LANG) == 100);
static_assert(offsetof(FORMUL_VARIABELE_LANG, value) == 80);
static_assert(offsetof(FORMUL_VARIABELE_LANG, percentage) == 96);

// Status word of the evaluator exports. The low 16 bits hold the evaluation code.
constexpr int32_t FRM_STATUS_CODE_MASK = 0xFFFF;
constexpr int32_t FRM_STATUS_NAMES_LOOKED_UP = 0x10000;  // at least one name was looked up
constexpr int32_t FRM_STATUS_PERCENTAGE = 0x20000;       // the result is a percentage
constexpr int32_t FRM_STATUS_PARSE_ERROR = 0x10000000;   // low bits: parse position + 1

// Evaluation codes (the low 16 bits).
constexpr int32_t FRM_CODE_DIVISION_BY_ZERO = 1;
constexpr int32_t FRM_CODE_UNKNOWN_NAME = 4;
constexpr int32_t FRM_CODE_DOMAIN = 8;
constexpr int32_t FRM_CODE_NO_OPERATOR = 10;
constexpr int32_t FRM_CODE_NOT_VALID = 32;
constexpr int32_t FRM_CODE_PERCENTAGE = 64;

// Fill-in status bits, ORed into the caller's word.
constexpr int32_t FRM_FILL_UNKNOWN_NAME = 4;
constexpr int32_t FRM_FILL_BUFFER_TOO_SMALL = 0x10;
constexpr int32_t FRM_FILL_NOT_VALID = 0x20;

// Result texts of QN_FormulEvaluator besides 0 (success) and -p (parse error at position p > 0).
constexpr int32_t FRM_TEXT_DIVISION_BY_ZERO = -32001;
constexpr int32_t FRM_TEXT_DOMAIN = -1;
constexpr int32_t FRM_TEXT_PARSE_ERROR_AT_START = -32000;  // nothing readable at position 0

extern "C" {

// Evaluates a formula without variables. Writes the result text ("%d") into text: 0 for a
// value, FRM_TEXT_DIVISION_BY_ZERO, FRM_TEXT_DOMAIN (codes 8 and 10), -p for a parse error at
// position p, FRM_TEXT_PARSE_ERROR_AT_START for one at position 0. The value is 0 on an error.
KR_CAPI double QN_FormulEvaluator(const char* formula, char* text, int32_t size);

// Evaluates a formula over count records (records may be null: then any name is a parse
// error). Unresolved names are listed, separated by ",", in names (may be null). The value is
// 0 when the status's low 16 bits are not 0 or on a parse error.
KR_CAPI double QN_FormulEvaluatorEx(const char* formula, int32_t* status, FORMUL_VARIABELE* records, int32_t count,
                                    char* names, int32_t size);
// The same with 80-character names. With filter set, only records whose name occurs in the
// formula text are entered; the others keep their used field.
KR_CAPI double QN_FormulEvaluatorExLong(const char* formula, int32_t* status, FORMUL_VARIABELE_LANG* records,
                                        int32_t count, char* names, int32_t size, int32_t filter);

// Writes the formula with the values of the valid variables filled in into output (cleared
// first). Returns 1 when every name was filled in; ORs FRM_FILL_* bits into *status.
KR_CAPI int32_t QN_FormulInvullen(const char* formula, int32_t* status, FORMUL_VARIABELE* records, int32_t count,
                                  char* output, int32_t size);
KR_CAPI int32_t QN_FormulInvullenLong(const char* formula, int32_t* status, FORMUL_VARIABELE_LANG* records,
                                      int32_t count, char* output, int32_t size);

KR_CAPI float Rel_Info_LMFRM();
KR_CAPI int LMFRM_MSVS_CheckVersie();
KR_CAPI void Init_of_Exit_LMFRM(const char* caller, int flag);

}  // extern "C"
