// The formula evaluator and the fill-in: the formula (before the first byte 0xFF) over a table of
// variables whose names and values come from the rest of the input.
#include <cstring>

#include "fuzz_util.h"
#include "lmfrm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string formula, rest;
    krfuzz::Split(data, size, formula, rest);
    formula = formula.substr(0, formula.find('\0'));
    FORMUL_VARIABELE v[4] = {};
    FORMUL_VARIABELE_LANG vl[4] = {};
    const char* names[4] = {"a", "b", "L", "x_1"};
    for (int i = 0; i < 4; ++i) {
        std::snprintf(v[i].name, sizeof v[i].name, "%s", names[i]);
        std::snprintf(vl[i].name, sizeof vl[i].name, "%s", names[i]);
        double d = 1.5 * (i + 1);
        if (rest.size() >= static_cast<size_t>(8 * (i + 1))) std::memcpy(&d, rest.data() + 8 * i, 8);
        v[i].value = vl[i].value = d;
        v[i].valid = vl[i].valid = i != 3;
        v[i].percentage = vl[i].percentage = i == 2;
    }
    char text[64], names_out[64], out[256];
    int32_t status = 0;
    (void)QN_FormulEvaluator(formula.c_str(), text, sizeof text);
    (void)QN_FormulEvaluatorEx(formula.c_str(), &status, v, 4, names_out, sizeof names_out);
    status = 0;
    (void)QN_FormulEvaluatorExLong(formula.c_str(), &status, vl, 4, names_out, sizeof names_out, 1);
    status = 0;
    (void)QN_FormulInvullen(formula.c_str(), &status, v, 4, out, sizeof out);
    status = 0;
    (void)QN_FormulInvullenLong(formula.c_str(), &status, vl, 4, out, 16);
    return 0;
}
