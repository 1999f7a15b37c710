// Shared inner parts of the timber library: the code variant, the class table and the unity-check
// arithmetic.
#pragma once

#include <cstdint>

#include "plat_guard.h"
#include "plat_krhou.h"
#include "plat_krlib.h"

namespace krhou {

// The failure path of the library's exports (PlatGuard).
inline constexpr krlib::ExportPad kFout{"KRHOU"};

// Result of a check or factor that cannot be formed.
constexpr double kNietBepaalbaar = 999.0;
// km of 6.1.6(2) for rectangular sections of solid timber, glued laminated timber and LVL.
constexpr double kKm = 0.7;

// The active timber code variant.
int16_t Norm();
// Variant 2: the Dutch annex.
inline bool IsNL() { return Norm() == 2; }
// The classes of variant 1 belong to the older Dutch code, those of every other variant to the
// Eurocode.
inline bool IsOudeNorm(int16_t norm) { return norm == 1; }

// Families of strength classes.
enum class Familie { Naaldhout, Loofhout, GelamineerdH, GelamineerdC };

// One strength class with its characteristic values (moduli in N/mm2).
struct Klasse {
    int32_t code;
    const char* naam;
    Familie familie;
    bool oudeNorm;     // a class of the older Dutch code
    bool nieuw14080;   // a glued-laminated class that EN 14080:2013 added
    const char* norm;  // the standard that gives the values
    float fmk, ft0k, ft90k, fc0k, fc90k, fvk;
    int32_t E0mean, E005, E90mean, Gmean;
    int32_t rhoK;
};

// The class of a code, or null.
const Klasse* ZoekKlasse(int32_t code);
// The Eurocode class of a designation, or null.
const Klasse* ZoekNaamEurocode(const char* naam);
// The standard of the glued-laminated classes of the older Dutch code (EN 1194:1999).
extern const char* const kEN1194Norm;
// All classes in code order; n receives their number.
const Klasse* AlleKlassen(int& n);
int32_t Fabricage(const Klasse& k);

// sigma / f, 999 when f is not above 0; stresses count by their magnitude.
double Deel(double sigma, double f);

// A sum of terms whose denominators are all above 0, else 999. A mild sum counts a term with a
// numerator of exactly 0 as 0 whatever its denominator.
struct Som {
    bool mild = false;
    double waarde = 0.0;
    bool bepaalbaar = true;
    void Term(double teller, double noemer) {
        if (mild && teller == 0.0) return;
        if (noemer > 0.0)
            waarde += (teller < 0 ? -teller : teller) / noemer;
        else
            bepaalbaar = false;
    }
    double Uitkomst() const { return bepaalbaar ? waarde : kNietBepaalbaar; }
};

// The interaction sums of 6.1.6, 6.2.3, 6.2.4 and 6.3.2: the axial term sigma_a / f_a (squared
// when asked), then c_y sigma_m,y / f_m,y + c_z sigma_m,z / f_m,z with c_y, c_z either 1 or km.
struct Interactie {
    double sigmaA, fA;
    bool kwadraat;
    double sigmaY, fY, cY, sigmaZ, fZ, cZ;
    double Uitkomst(bool mild) const {
        Som som{mild};
        som.Term(sigmaA, fA);
        som.waarde *= kwadraat ? som.waarde : 1.0;
        som.Term(cY * sigmaY, fY);
        som.Term(cZ * sigmaZ, fZ);
        return som.Uitkomst();
    }
};

template <class T, class V>
inline void Zet(T* p, V v) {
    if (p) *p = static_cast<T>(v);
}

}  // namespace krhou
