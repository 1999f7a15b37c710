// What the two masonry modules share in the host's module job: the fields whose typed value the
// pages may replace without a word (a length that follows from the bearing and its end
// distances, a unit or mortar strength brought down to its dependent maximum).
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "Metselwerk.h"

// True when the record holds another value for the field than the one typed (beyond 0.05 of the
// field's unit), with the record's value as text.
template <class Record>
bool Metselwerk_WaardeVervangen(const void* p, const std::string& veld, const std::string& waarde,
                                std::string& inRecord) {
    const Record& r = *static_cast<const Record*>(p);
    const struct {
        const char* naam;
        double waarde;
    } velden[] = {{"fb", r.mat.fb},   {"fm", r.mat.fm},
                  {"perc_gaten", r.mat.perc_gaten}, {"t", r.afm.t},
                  {"h", r.afm.h},     {"l", r.afm.l},
                  {"b_oplegging", r.afm.b_oplegging}, {"l_oplegging", r.afm.l_oplegging},
                  {"a1", r.afm.a1},   {"a2", r.afm.a2},
                  {"e_oplegging", r.afm.e_oplegging}};
    for (const auto& v : velden) {
        if (veld != v.naam) continue;
        char* eind = nullptr;
        const double getypt = std::strtod(waarde.c_str(), &eind);
        if (eind == waarde.c_str() || std::fabs(getypt - v.waarde) <= 0.05) return false;
        char tekst[32];
        std::snprintf(tekst, sizeof tekst, "%.6g", v.waarde);
        inRecord = tekst;
        return true;
    }
    return false;
}
