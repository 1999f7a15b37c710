// The calculation driver of a connection and its input control.
//
// The driver reaches the calculations of the moment, shear, bracing, tube and base-plate
// connections, and the checks that run between their phases, through one table of entry points.
// Entries whose calculation is present in the library are filled by default; an empty entry is
// reported as a soft assertion and skipped. Tests put recording stand-ins into the table.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

struct VRB_REKENFUNCTIES {
    using Vrb = void (*)(STR_VERBINDING*);
    using VrbZijde = void (*)(STR_VERBINDING*, int32_t);
    // Moment connections.
    Vrb BepGeometrie;
    Vrb BepSpanningenKolomprofiel;
    VrbZijde Fase1;
    Vrb Fase2a;
    VrbZijde Fase2b;
    Vrb Fase2c;
    VrbZijde Fase3;
    VrbZijde GelasteVerbinding;
    VrbZijde BoutrijTrekkrachten;
    VrbZijde AfschCapLiggerlijfBouten;
    VrbZijde BoutrijDwarskrachten;
    VrbZijde ToetsBoutrijen;
    VrbZijde BepStijfheid;
    VrbZijde RotatieCapaciteit;  // SP2_A_3_8
    VrbZijde MomentClassificatie;
    VrbZijde StijfheidsClassificatie;
    void (*BoutrijCapaciteit)(STR_VERBINDING*, int32_t zijde, int32_t plek, int32_t plaat, int32_t rij, int32_t bout);
    VrbZijde BoutrijGeometrie;
    // Shear, bracing, tube and base-plate connections.
    VrbZijde CapaciteitenDwarskrachtVerbinding;
    VrbZijde BerekeningDwarskrachtVerbinding;
    VrbZijde BerekeningVoetplaat;
    Vrb BerekeningBuisverbinding;
    Vrb BerekeningStabiliteitsverband;
    Vrb InvoerControleBuisverbinding;
    // Standard hook of an anchor: required straight length after the bend and half the mandrel.
    void (*StandaardAnkerAfmetingen)(STR_VERBINDING*, int32_t zijde, float* uit, float* lengteNaBocht,
                                     float* halveDoorn);
    // Mandrel diameter of EN 1992-1-1 (8.1): bar diameter, force, distance, fbd, reinforced block.
    double (*DoornDiameter)(double diameter, double kracht, double afstand, double fbd, int32_t gewapend);
    // Checks of the connection that run between the phases.
    int32_t (*ToetsProfielen)(STR_VERBINDING*);
    VrbZijde ToetsDwarskracht;
    VrbZijde ToetsVerbinding;
    VrbZijde ControleVersterkingen;
    VrbZijde ControlePositieOpdikplaat;
    VrbZijde ControleAanwezigheidOnderlegplaten;
    VrbZijde ControleAanwezigheidSchotjeEnAfdekplaat;
    VrbZijde ToetsKopplaatBreedte;
    // Input control.
    void (*CheckVerbinding)(STR_VERBINDING*, const void* context, int32_t* result);
    Vrb ControleConsistentie;
    VrbZijde PassingsControle;
};

// The table the driver uses; tests change its entries.
VRB_REKENFUNCTIES& KRVRB_RekenFuncties();
// Back to the entries present in the library.
void KRVRB_HerstelRekenFuncties();

// Calculates the connection: one run, or two (mirrored moments first) when coupled (eKoppelMode 2
// or 3) or when `beideRichtingen` is 1. `meldingenGekoppeld` 1 adds the messages of the mirrored
// run in coupled mode.
KR_CAPI void KRVRB_BerekeningVerbinding(STR_VERBINDING* vrb, const void* context, int32_t meldingenGekoppeld,
                                        int32_t beideRichtingen);
// 0 when the connection may be calculated, else the code of the first blocking message.
KR_CAPI void KRVRB_InvoerControle(STR_VERBINDING* vrb, const void* context, int32_t* result);
