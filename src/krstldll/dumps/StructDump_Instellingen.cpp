// Dumps of the force-exchange records and of the connection settings records.
#include "StructDumps.h"

namespace {
// Ready-made text for the hWnd entry of STR_STAAL_DLL_INFO, handed to SD_HWND in place of the kind
// and description that the SD_W entries take. It is a constant, so it carries question marks where
// a handle value would stand and doesn't vary with the window of the calling program. The spaces
// are part of the text and line up its columns, so an edit to the wording shifts them. Each \?
// yields a plain question mark; the escape keeps two adjacent ones from starting a trigraph on
// compilers that still translate those.
constexpr const char* kHwnd_STR_STAAL_DLL_INFO =
    "    \?\?\? // hWnd                 -                      - HWND                 -       - //  Handle van aanroepend programma (bijv. voor MessageBox()) ";
}  // namespace

// Both eStatus and eStijfhClass are Int here, while the similar STR_RES_PLOK lists its Status and
// StijfhClass as Short, so the two records have different layouts and their entries can't be
// swapped. The stiffness class stays a plain integer because the record layout is shared through
// files between KRKDO and KRVRB. Where records further down mix in Shorts, SD_PAD entries account
// for the gap: in STR_HEADERRESULTATEN_PLOK a 4-byte float and three 2-byte shorts make 10 bytes,
// and 2 bytes of padding bring that to 12. The V2 header uses Ints instead and needs no such
// entry.
SD_RECORD(STR_M_PHI_TAK,
    SD_W(STR_M_PHI_TAK, Mvud, Double, "Momentcapaciteiten:"),
    SD_W(STR_M_PHI_TAK, Cvud, Double, "Bijbehorende stijfheden"),
    SD_W(STR_M_PHI_TAK, eStatus, Int, "Status m.b.t. uitgevoerde berekening"),
    SD_W(STR_M_PHI_TAK, eStijfhClass, Int, "Stijfheidsclassificatie (is eigenlijk een enum VRB_STIJFHEIDSKLASSIFIKATIE, maar liever nog niet wijzigen ivm bestandsoverdracht KRKDO <-> KRVRB)"))

SD_RECORD(STR_RES_PLOK,
    SD_W(STR_RES_PLOK, Mvud, Double, "Momentcapaciteiten:"),
    SD_W(STR_RES_PLOK, Cvud, Double, "Bijbehorende stijfheden"),
    SD_W(STR_RES_PLOK, Status, Short, "Status m.b.t. uitgevoerde berekening, zie PLOK_STATUS_xxx variabelen"),
    SD_W(STR_RES_PLOK, StijfhClass, Short, "Stijfheidsclassificatie (is eigenlijk een enum VRB_STIJFHEIDSKLASSIFIKATIE, maar liever nog niet wijzigen ivm bestandsoverdracht KRKDO <-> KRVRB)"))

SD_RECORD(STR_KRACHTENRESULTATEN_PLOK,
    SD_W(STR_KRACHTENRESULTATEN_PLOK, Knp, Short, "Knoopnummer"),
    SD_W(STR_KRACHTENRESULTATEN_PLOK, Stf, Short, "Knoopnummer"),
    SD_W(STR_KRACHTENRESULTATEN_PLOK, KombNr, Short, "Belastingkombinatie"),
    SD_W(STR_KRACHTENRESULTATEN_PLOK, BelSitNr, Short, "Belastingsituatie"),
    SD_PAD("padding_1", 2),
    SD_REC(STR_KRACHTENRESULTATEN_PLOK, KRA, STB_KRA_RICH, "Krachten voor de 4 staven (2D-krachten zijn nodig)"),
    SD_REC(STR_KRACHTENRESULTATEN_PLOK, VERP, STB_VERP_RICH, "Vervormingen voor de 4 staven (hoekverdraaiingen in toekomst nodig bij 2e-orde)"),
    SD_REC(STR_KRACHTENRESULTATEN_PLOK, RES, STR_RES_PLOK, "Resultaten die het verbindingenprogramma levert"),
    SD_W(STR_KRACHTENRESULTATEN_PLOK, MSteun, Float, "Steunmomenten bij moment in het vlak"),
    SD_W(STR_KRACHTENRESULTATEN_PLOK, BelCombType, Short, "Belastingcombinatietype (1..x)"),
    SD_W(STR_KRACHTENRESULTATEN_PLOK, IteratieNr, Short, "Iteratienummer (1..x)"),
    SD_REC(STR_KRACHTENRESULTATEN_PLOK, KRA_MC, STB_KRA_RICH, "Krachten voor snede met console voor 2 staven (2D-krachten zijn nodig)"))

SD_RECORD(STR_HEADERRESULTATEN_PLOK,
    SD_W(STR_HEADERRESULTATEN_PLOK, RelNr, Float, "Releasenummer ( = 1.0 !!!)"),
    SD_W(STR_HEADERRESULTATEN_PLOK, RecLen, Short, "Recordlengte"),
    SD_W(STR_HEADERRESULTATEN_PLOK, NRec, Short, "Aantal records"),
    SD_W(STR_HEADERRESULTATEN_PLOK, NSit, Short, "Aantal situaties"),
    SD_PAD("padding_1", 2))

SD_RECORD(STR_HEADERRESULTATEN_PLOK_V2,
    SD_W(STR_HEADERRESULTATEN_PLOK_V2, RelNr, Float, "Releasenummer (>= 2.0 !!!)"),
    SD_W(STR_HEADERRESULTATEN_PLOK_V2, RecLen, Int, "Recordlengte"),
    SD_W(STR_HEADERRESULTATEN_PLOK_V2, NRec, Int, "Aantal records"),
    SD_W(STR_HEADERRESULTATEN_PLOK_V2, NSit, Int, "Aantal situaties"))

SD_RECORD(STR_STAAL_DLL_INFO,
    SD_W(STR_STAAL_DLL_INFO, Size, Int, "Size van het structure, zodat Desel_Staal_Dlls() zekerheid heeft over de grootte van het structure aangeboden vanuit KRVRB.exe"),
    SD_HWND(STR_STAAL_DLL_INFO, hWnd, kHwnd_STR_STAAL_DLL_INFO),
    SD_W(STR_STAAL_DLL_INFO, e2NormType, Short, "Normtype: NT_GEEN, NT_TGB, etc."),
    SD_W(STR_STAAL_DLL_INFO, profdir, Tekst, "Toegevoegd ivm. nodig bij geintegreerde liggers en bepaling gereduceerde doorsnedegrootheden"),
    SD_PAD("padding_1", 2),
    SD_REC(STR_STAAL_DLL_INFO, ZoekFilter, STR_PRFDBS_ZOEKFILTER, "Zoekfilters tbv QNPROFIEL.MDB"),
    SD_W(STR_STAAL_DLL_INFO, bUnitTesting, Int, "Is het programma in UNIT-testing mode actief\? Zo ja, dan zoveel mogelijk lokale assert's negeren"))

SD_RECORD(STR_BASISGEG_BOUTEN,
    SD_W(STR_BASISGEG_BOUTEN, d, Float, "Boutdiameter"),
    SD_W(STR_BASISGEG_BOUTEN, dg, Float, "Gatdiameter"),
    SD_W(STR_BASISGEG_BOUTEN, A_b, Float, "Oppervlakte steeldoorsnede"),
    SD_W(STR_BASISGEG_BOUTEN, A_bs, Float, "Oppervlakte spanningsdoorsnede"),
    SD_W(STR_BASISGEG_BOUTEN, T_Kop, Float, "Dikte van de boutkop"),
    SD_W(STR_BASISGEG_BOUTEN, D_Kop, Float, "Sleutelwijdte van de bout (en de moer)"),
    SD_W(STR_BASISGEG_BOUTEN, T_Moer, Float, "Dikte van de moer"),
    SD_W(STR_BASISGEG_BOUTEN, Gerold_Of_Gesneden, Int, "Gerold (=1) of gesneden (=2)"))

SD_RECORD(STR_ONTWERPGEGEVENS,
    SD_W(STR_ONTWERPGEGEVENS, Krasmaat_B_Faktor, Float, "Faktor maal de plaat- of flensbreedte, default 0.55 * b"),
    SD_W(STR_ONTWERPGEGEVENS, BoutDiameter_T_Faktor, Float, "Faktor maal de plaatdikte, default 1.5 * t"),
    SD_W(STR_ONTWERPGEGEVENS, Las_T_Faktor, Float, "Faktor maal de plaatdikte, default 0.4 * t"),
    SD_W(STR_ONTWERPGEGEVENS, Sleutelruimte_Faktor, Float, "Faktor maal de sleutelruimte, default 1.1\? * omgeschreven kop/moerdiameter"))

SD_RECORD(STR_ONTWERPTYPE,
    SD_W(STR_ONTWERPTYPE, Kopplaat, Int, "0,1,2,3"),
    SD_W(STR_ONTWERPTYPE, Konsole, Int, "0,1,2"),
    SD_W(STR_ONTWERPTYPE, KonsoleHoogteVerh, Float, ""),
    SD_W(STR_ONTWERPTYPE, KonsoleHoek, Short, ""),
    SD_W(STR_ONTWERPTYPE, LiggerSchot, Int, ""),
    SD_W(STR_ONTWERPTYPE, KolomSchot, Int, "0,1"),
    SD_W(STR_ONTWERPTYPE, OpdikPlaat, Int, "0,1,2"),
    SD_W(STR_ONTWERPTYPE, AfdekPlaat, Int, "0,1"),
    SD_W(STR_ONTWERPTYPE, KolomAfschuinen, Int, "0=nee,1=ja"),
    SD_W(STR_ONTWERPTYPE, OnderlegPlaat, Int, "Wordt niet ontworpen"),
    SD_W(STR_ONTWERPTYPE, OntwerpMode, Int, "0=niet, 1=geheel, 2=deel"),
    SD_W(STR_ONTWERPTYPE, SchotZelfdeHoek, Int, "0=nee,1=ja"),
    SD_W(STR_ONTWERPTYPE, VerbindingsMethode, Int, ""),
    SD_W(STR_ONTWERPTYPE, FlensPlaat, Int, ""))

SD_RECORD(STR_ALGEMENE_INSTELLINGEN,
    SD_W(STR_ALGEMENE_INSTELLINGEN, TimedAantalMinuten, Short, "Instelling aantal minuten t.b.v. timed-backup (0=n.v.t.)"),
    SD_PAD("padding_1", 2),
    SD_W(STR_ALGEMENE_INSTELLINGEN, ReserveBestand, Int, "ReserveBestand (.BAK) maken"),
    // the record keeps no working minute counter (AantalMinuten) and no gap after it
    SD_W(STR_ALGEMENE_INSTELLINGEN, AutomatischTekenen, Int, "1=automatisch, 0=handmatig"),
    SD_W(STR_ALGEMENE_INSTELLINGEN, AutomatischRekenen, Int, "1=automatisch, 0=handmatig"),
    SD_W(STR_ALGEMENE_INSTELLINGEN, BoutOrientatie, Int, "1=vanaf onder, 2=vanaf boven, 3=hoh-maten"),
    SD_W(STR_ALGEMENE_INSTELLINGEN, BoutTekenMode, Int, "1=Systeemlijnen, 2=Boutkontouren"),
    SD_W(STR_ALGEMENE_INSTELLINGEN, TekenLassen, Int, "0=Geen lassen tekenen, 1=Wel lassen tekenen"),
    SD_W0(STR_ALGEMENE_INSTELLINGEN, Taalkeuze, Char, "Taalkeuze gebruiker: default N=Nederlands"),
    SD_PAD("padding_3", 0),  // the language letter lies in the gap after MaxOntwerpIteraties
    SD_W(STR_ALGEMENE_INSTELLINGEN, AutomatischOntwerpen_IsNietMeerActief, Int, "1=automatisch, 0=handmatig"),
    SD_W(STR_ALGEMENE_INSTELLINGEN, MaxOntwerpIteraties, Short, "max. aantal ontwerpiteraties"),
    SD_PAD("padding_4", 0),
    SD_W(STR_ALGEMENE_INSTELLINGEN, ShowDXFMelding, Int, "Laat melding mbt. DXF generatie zien"),
    SD_W(STR_ALGEMENE_INSTELLINGEN, WizardActief, Int, "Is wizard actief (door gebruiker gekozen\?) 0=nee, 1=ja"),
    SD_W(STR_ALGEMENE_INSTELLINGEN, ShowUpdateInfo, Int, "Moet update informatie worden getoond\?"),
    SD_W(STR_ALGEMENE_INSTELLINGEN, LastShownRelease, Float, "Wat is versienummer van laatst getoonde informatie"),
    SD_W(STR_ALGEMENE_INSTELLINGEN, HiddenLineRemoval, Int, "Hidden lines removal mode (0=NEE, 1=JA)"))

SD_RECORD(STR_STANDAARD_PROFIEL,
    SD_W(STR_STANDAARD_PROFIEL, Profiel, Tekst, "Naam van laatst gekozen profiel, dimensie [MAX_PROFLEN]"))

SD_RECORD(STR_STANDAARD_INSTELLINGEN,
    SD_W(STR_STANDAARD_INSTELLINGEN, e2NormType, Short, "Default normkeuze: NT_EC_NL etc."),
    SD_PAD("padding_1", 2),
    SD_W(STR_STANDAARD_INSTELLINGEN, eVerbType, Int, "Verbindingstype: bijv. VBT_VOETPLAAT"),
    SD_W(STR_STANDAARD_INSTELLINGEN, eDoorgaandProfiel, Int, "Doorgaand profiel: VBD_KOLOM of VBD_LIGGER"),
    SD_W(STR_STANDAARD_INSTELLINGEN, eVerbMethode, Int, "Verbindingsmethode: bijv. VRMGEBOUT"),
    SD_W(STR_STANDAARD_INSTELLINGEN, eKlassKonstr, Int, "Klassifikatie konstruktie: ONGESCHOORD of GESCHOORD"),
    SD_W(STR_STANDAARD_INSTELLINGEN, eMilieuKorrosief, Int, "Milieu korrosief (NEE/JA)"),
    SD_W(STR_STANDAARD_INSTELLINGEN, Fyd, Float, "Rekenwaarde vloeispanning"),
    SD_W(STR_STANDAARD_INSTELLINGEN, BoutKwaliteit, Float, "Boutkwaliteit"),
    SD_W(STR_STANDAARD_INSTELLINGEN, AnkerKwaliteit, Float, "Ankerkwaliteit"),
    SD_W(STR_STANDAARD_INSTELLINGEN, fBetonKwaliteit, Float, "Betonkwaliteit (cilinderdruksterkte bij EC, dus C kub/cil; bij NEN was het kubusdruksterkte)"),
    SD_W(STR_STANDAARD_INSTELLINGEN, fVoegKwaliteit, Float, "Voegkwaliteit  (cilinderdruksterkte bij EC, dus C kub/cil; bij NEN was het kubusdruksterkte)"),
    SD_W(STR_STANDAARD_INSTELLINGEN, EBeton, Float, "E-modulus beton"),
    SD_W(STR_STANDAARD_INSTELLINGEN, EVoeg, Float, "E-modulus voeg"),
    SD_W(STR_STANDAARD_INSTELLINGEN, ProfLijst, Tekst, "Naam van actueel gekozen profiellijst"),
    SD_REC(STR_STANDAARD_INSTELLINGEN, Std, STR_STANDAARD_PROFIEL, "Laatst gebruikte profielnamen, dimensie [VBI_LAATSTE_GROEP][MXVRBPA]"),
    SD_W(STR_STANDAARD_INSTELLINGEN, EindmaatE1, Float, "Default eindmaat e1 (... * d)"),
    SD_W(STR_STANDAARD_INSTELLINGEN, SteekmaatS1, Float, "Default steekmaat s1 (... * d)"))

