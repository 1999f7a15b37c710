// The calling pattern of the table-driven timber modules: the host owns the record, the module
// works on a copy in its open window, and calculation and printing run in a second, windowless
// container; an optional design pass runs in the open window, where the user picks the size.
//
// A container class C offers:
//   using Record = ...;                       // with Referentieperiode, Uitvoerkeuze, Ontwerpen
//   static C*& Open();                         // the open window's container, or null
//   Record m_Record; int32_t m_Uitvoerkeuze;   // the working record and the report selection
//   bool ControleerInvoer();                   // get-data: all pages read, false on refusal
//   bool OntwerpBreedteGevinkt(), OntwerpHoogteGevinkt();  // check boxes 212 and 213
//   void Bereken();                            // the calculation on the working record
//   bool Ontwerp(bool breedte, bool hoogte);   // the design pass; false when cancelled
//   void NaOntwerp();                          // clears the design boxes, enables 230 and 238
//   static void Uitvoer(CKrgPagina*, const char* kop, const Record*, const int32_t* uitvoerkeuze);
//   bool Mislukt() const;                      // optional: the last calculation failed
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>

#include "plat_krlib.h"
#include "plat_mfc.h"

class CKrgPagina;

template <class C>
struct HoutModulePatroon {
    using R = typename C::Record;

    static int32_t CheckInputAndGetData(R* host) {
        if (!host) return 0;
        const int32_t uitvoerkeuze = host->Uitvoerkeuze;
        C* open = C::Open();
        if (!open) return 0;
        if (!open->ControleerInvoer()) return 0;
        std::memcpy(host, &open->m_Record, sizeof *host);
        host->Uitvoerkeuze = uitvoerkeuze;
        host->Ontwerpen = (open->OntwerpBreedteGevinkt() ? 1 : 0) + (open->OntwerpHoogteGevinkt() ? 2 : 0);
        return 1;
    }

    // 1 printed; 0 when the user cancelled the size choice (nothing printed, the host's record
    // keeps its input with the new reference period), and 0 after printing when the calculation
    // failed, so that its results are never taken for a satisfied check.
    static int32_t CalculateAndOutput(CKrgPagina* pagina, const char* kop, R* host, int32_t ontwerpToegestaan,
                                      int32_t referentiePeriode) {
        if (!host) return 0;
        auto zonderVenster = std::make_unique<C>();
        AfxSetResourceHandle(KRLIB_GetTxtLib());
        host->Referentieperiode = referentiePeriode;
        std::memcpy(&zonderVenster->m_Record, host, sizeof *host);
        zonderVenster->m_Uitvoerkeuze = host->Uitvoerkeuze;
        C* open = C::Open();
        const int32_t ontwerpen = host->Ontwerpen;
        const C* berekend = zonderVenster.get();
        if (ontwerpToegestaan != 0 && ontwerpen != 0 && open) {
            // A cancelled size choice answers failure rather than success with nothing printed.
            if (!open->Ontwerp((ontwerpen & 1) != 0, (ontwerpen & 2) != 0)) return 0;
            std::memcpy(&zonderVenster->m_Record, &open->m_Record, sizeof *host);
            open->NaOntwerp();
            berekend = open;
        } else {
            zonderVenster->Bereken();
        }
        std::memcpy(host, &zonderVenster->m_Record, sizeof *host);
        C::Uitvoer(pagina, kop, host, &zonderVenster->m_Uitvoerkeuze);
        if constexpr (requires(const C& c) { c.Mislukt(); })
            if (berekend->Mislukt()) return 0;
        return 1;
    }
};
