#include "vrbinstellingen.h"

#include "plat_krlib.h"
#include "vrbstruct.h"
#include "vrbutil.h"

const char* Vrb_StandaardProfiel(int32_t groep, int32_t i) {
    switch (groep) {
        case 1:
        case 2: return i >= 0 && i <= 3 ? "IPE400" : "";
        case 3: return i >= 0 && i <= 4 ? "B200/20" : "";
        case 4: return i == 0 ? "STRIP 100*10" : i == 1 ? "H100/100/10" : "";
        default: return "";
    }
}

void Vrb_InitUitvoerInstellingen(STR_UITVOER_INSTELLINGEN* u) {
    if (!u) return;
    Vrb_Wis(u, sizeof *u);
    for (int16_t* s : {&u->Figuur, &u->Stramienlijnen, &u->Maatvoering, &u->Teksten, &u->Geometrie, &u->ProjectGegevens,
                       &u->BasisGegevens, &u->Profielen, &u->ProfielGegevens, &u->Platen, &u->Bouten, &u->BoutGegevens,
                       &u->Ankers, &u->AnkerGegevens, &u->Beton, &u->Lasafmetingen, &u->Krachten, &u->Resultaten,
                       &u->Tussenresultaten, &u->BezwijkKrachten, &u->TussBoutrijKrachten, &u->BoutrijKrachten,
                       &u->Drukzone, &u->Trekzone, &u->Verankeringslengte, &u->TussStijfheden, &u->Stijfheden,
                       &u->M_Phi_diagram, &u->Toetsingen, &u->ToetsVerbinding, &u->ToetsProfielen,
                       &u->MomentKlassifikatie, &u->StijfheidsKlassifikatie, &u->RotatieKapaciteit, &u->Meldingen,
                       &u->Fouten, &u->Waarschuwingen, &u->Kontroles, &u->VerklWoordenlijst, &u->LijstToegepasteArt})
        *s = 1;
    u->FiguurHoogte = 100.0f;
    u->DefaultPenDikte = 0.1f;
    u->Knopen = 4;
    u->BelCom = 4;
    if (KRLIB_GetQuarnTestAuto()) {
        u->VerklWoordenlijst = 0;
        u->LijstToegepasteArt = 0;
    }
}
