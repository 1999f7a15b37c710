// A lateral-restraint text in the spacing notation ("LST=s" or "LST:s": restraints every s from
// the start of the member) written out as the list of part lengths it stands for, so that every
// reader takes the restraints at those places instead of letting the notation go unread.
#pragma once

#include <string>

enum class KipsteunSpacing {
    Geen,           // not the spacing notation: the text stands as given
    Uitgeschreven,  // the list of part lengths is in `lijst`
    Onleesbaar,     // a spacing that cannot be read, is not positive, exceeds the member or makes too many parts
};

// s and L in one unit (the list is in that unit). The parts are the library's: n = ceil(L/s + 0.999)
// positions, that is n - 2 parts of s and the rest of the member as the last part; at most 50 parts.
KipsteunSpacing StaalKipsteun_SpacingUitschrijven(const char* tekst, double L, std::string& lijst);

// Whether the library's parser reads the restraint text (a list of part lengths, k*d, 0, or the
// spacing notation, which StaalKipsteun_SpacingUitschrijven checks): a text it cannot read was taken
// as a flange without restraints.
bool StaalKipsteun_Leesbaar(const char* tekst);
