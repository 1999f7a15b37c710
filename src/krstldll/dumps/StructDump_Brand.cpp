// Dumps of the fire-design and insulation records.
#include "StructDumps.h"

namespace {
// v2 is printed shape by shape in the order 0, 2, 1.
constexpr uint16_t kV2Volgorde[] = {0, 1, 4, 5, 2, 3};
}  // namespace

// These four values are nested as member v1 in STR_STAAL_BRAND_RES, beside v2, and eBrandVersie
// there tells which of the two sets of insulation materials applies. Mind the units: dt is in
// seconds while BrandwerendheidsEis in the enclosing record is in minutes, so a requirement of 30
// minutes spans 1800 s of steps. rho and c are listed as Float here but as Double in the material
// records STR_ISOGEGEVENS_V1 and STR_ISOGEGEVENS_DEEL_V1, so the kind in an entry has to follow
// the member of its own record and can't be copied from a namesake.
SD_RECORD(STR_STAAL_BRAND_RES_V1,
    SD_W(STR_STAAL_BRAND_RES_V1, rho, Float, "volumieke massa bekleding [kg/m3]"),
    SD_W(STR_STAAL_BRAND_RES_V1, c, Float, "specifieke warmte bekleding"),
    SD_W(STR_STAAL_BRAND_RES_V1, dt, Float, "tijdsinterval in SECONDEN"),
    SD_W(STR_STAAL_BRAND_RES_V1, lambda_ef, Float, "Effectieve warmtegeleidingscoefficient bekleding"))

SD_RECORD(STR_STAAL_BRAND_RES_V2,
    SD_W(STR_STAAL_BRAND_RES_V2, eBrandProfType, Int, "BRAND_PROF_ONBEKEND, BRAND_PROF_I_VORMIG, BRAND_PROF_RECHTHOEKIG of BRAND_PROF_ROND"),
    SD_W(STR_STAAL_BRAND_RES_V2, eBrandLigKolType, Int, "BRAND_KOLOM of BRAND_LIGGER"))

SD_RECORD(STR_STAAL_BRAND_RES,
    SD_W(STR_STAAL_BRAND_RES, szProfNaam, Tekst, "Profielnaam"),
    SD_W(STR_STAAL_BRAND_RES, iProfIndex, Int, "Index van profielnummer in pProfBuffer[] tabel"),
    SD_W(STR_STAAL_BRAND_RES, iProfIndexSchotBegin, Int, "Index van profielnummer in pProfBuffer[] tabel bij het beginschotje in een Dividared profiel"),
    SD_W(STR_STAAL_BRAND_RES, iProfIndexSchotEinde, Int, "Index van profielnummer in pProfBuffer[] tabel bij het eindschotje in een Dividared profiel"),
    SD_W(STR_STAAL_BRAND_RES, fy_T20, Float, "Rekenwaarde vloeispanning (zonder verrekening met ky_Theta), dit kan dus ook sigma_plooi zijn"),
    SD_W(STR_STAAL_BRAND_RES, fu_T20, Float, "Rekenwaarde treksterkte (zonder verrekening met kw_Theta), dit kan dus ook sigma_plooi zijn"),
    SD_W(STR_STAAL_BRAND_RES, statisch_bepaald, Int, "statisch bepaald (YES/NO)"),
    SD_W(STR_STAAL_BRAND_RES, bouwdeel, Int, "bouwdeel"),
    SD_W(STR_STAAL_BRAND_RES, O, Float, "binnenoppervlak van de bekleding [m2]"),
    SD_W(STR_STAAL_BRAND_RES, A, Float, "volume staalprofiel [m3/m]"),
    SD_W(STR_STAAL_BRAND_RES, ProfielFactor, Float, "toegepaste profielfactor [1/m] (kan HOGER zijn dan invoer, omdat minimum volgens tabel actief kan worden bij V2)"),
    SD_W(STR_STAAL_BRAND_RES, min_dikte_mm, Float, "minimale bekledingsdikte [mm]"),
    SD_W(STR_STAAL_BRAND_RES, MaxTestTemp, Float, "maximale testwaarde voor temperatuur bij bekleding"),
    SD_W(STR_STAAL_BRAND_RES, MinTestProfielfactor, Float, "minimale testwaarde voor profielfactor bij bekleding (wordt als minimum toegepast)"),
    SD_W(STR_STAAL_BRAND_RES, MinTestBrandwerendheidseis, Float, "minimale testwaarde voor brandwerendheidseis bij bekleding (wordt als minimum toegepast)"),
    SD_W(STR_STAAL_BRAND_RES, standaard, Int, "standaard materiaal (YES/NO)"),
    SD_W(STR_STAAL_BRAND_RES, eBeklType, Int, "bekledingstype (BRAND_BEKLEDING_NVT, BRAND_BEKLEDING_SPUIT, BRAND_BEKLEDING_PLAAT, BRAND_BEKLEDING_VERF)"),
    SD_W(STR_STAAL_BRAND_RES, nu, Float, "belastinggraad"),
    SD_W(STR_STAAL_BRAND_RES, chi, Float, "correctiefactor"),
    SD_REC(STR_STAAL_BRAND_RES, ResTemp, STR_BRAND_RESULTATEN_COMBINATIE, "Resultaten m.b.t. de constante temperatuur of de 3 verschillende punten T1, T2 en T3 (bij gelaagde temperatuursopbouw)  (de data hier is expliciet nodig bij tabellarische uitvoer!); 3 situaties, namelijk geen schotten, schotten links, schotten rechts"),
    SD_W(STR_STAAL_BRAND_RES, Theta_cr_zonder_reductie, Float, "kritische staaltemperatuur theta_a_cr, maar zonder eventuele reductie n.a.v. aanwezigheid bekledingsmateriaal met maximale testtemperatuur"),
    SD_W(STR_STAAL_BRAND_RES, Theta_cr, Float, "kritische staaltemperatuur theta_a_cr volgens NEN 6072 10.3.1 of EN 1993-1-2 art. 4.2.4 (2) (kan LAGER zijn dan berekend, omdat maximum volgens tabel actief kan worden bij V2)"),
    SD_W(STR_STAAL_BRAND_RES, BrandwerendheidsEis, Float, "toegepaste eis brandwerendheid in minuten (kan HOGER zijn dan invoer, omdat minimum volgens tabel actief kan worden bij V2)"),
    SD_W(STR_STAAL_BRAND_RES, voldoet, Int, "voldoet brandberekening \?\?  NEE/JA"),
    SD_W(STR_STAAL_BRAND_RES, berekendstatus, Int, "0=niet berekend; 1=berekend; 2=.... zie REKSTAT_NIETBEREKEND, REKSTAT_GEHEELBEREKEND, REKSTAT_DEELSBEREKEND"),
    SD_W(STR_STAAL_BRAND_RES, error, Int, "error status"),
    SD_W(STR_STAAL_BRAND_RES, bIsBrandBerekening, Waarheid, "Is de 'echte' brandberekening actief\? D.w.z. CombinatieType::BijzonderBrand en V1_theta_a > 20 condities"),
    SD_W(STR_STAAL_BRAND_RES, eBrandVersie, Int, "BRAND_VERSIE_V1 voor oude isolatiematerialen, BRAND_VERSIE_V2 voor nieuwe isolatiematerialen"),
    SD_REC(STR_STAAL_BRAND_RES, v1, STR_STAAL_BRAND_RES_V1, ""),
    SD_REC(STR_STAAL_BRAND_RES, v2, STR_STAAL_BRAND_RES_V2, ""),
    SD_REC(STR_STAAL_BRAND_RES, PG, STR_PROFIEL_GEG, "Profielgegevens"),
    SD_REC(STR_STAAL_BRAND_RES, StaalBeton, STR_STAALBETON, "Staalbetongegevens"),
    SD_W(STR_STAAL_BRAND_RES, Nfi_Sd, Float, "maatgevende normaalkracht bij brand [N]"),
    SD_W(STR_STAAL_BRAND_RES, Mfi_Sd, Float, "maatgevend  moment bij brand [Nmm]"),
    SD_W(STR_STAAL_BRAND_RES, delta, Float, "excentriciteit normaalkracht bij brand [mm] (=Mfi_Sd/Nfi_Sd) volgens Eurocode 4 1-2 annex G.4"),
    SD_W(STR_STAAL_BRAND_RES, l_theta, Float, "kniklengte bij brand"),
    SD_W(STR_STAAL_BRAND_RES, phi_delta, Float, "correctiefactor volgens Eurocode 4 1-2 annex G.4 (fig G.2)"),
    SD_W(STR_STAAL_BRAND_RES, omega_s, Float, "wapeningspercentage"),
    SD_W(STR_STAAL_BRAND_RES, phi_omega_s, Float, "correctiefactor volgens Eurocode 4 1-2 annex G.4 (fig G.1)"),
    SD_W(STR_STAAL_BRAND_RES, Nequ, Float, "equivalente normaalkracht volgens Eurocode 4 1-2 annex G.4"),
    SD_W(STR_STAAL_BRAND_RES, Nfi_Rd, Float, "opneembare normaalkracht bij brand [N] (resultaat van potfire berekening)"),
    SD_W(STR_STAAL_BRAND_RES, lambda_rel, Float, "relatieve slankheid bij brand (resultaat van potfire berekening)"),
    SD_NIET(600),
    SD_W(STR_STAAL_BRAND_RES, n_melding, Int, "Aantal meldingen in melding[]"),
    SD_W(STR_STAAL_BRAND_RES, kombnr, Short, "Bijbehorende combinatie"),
    SD_W(STR_STAAL_BRAND_RES, syskombnr, Short, "Bijbehorende subcombinatie"),
    SD_W(STR_STAAL_BRAND_RES, IteratieNr, Short, "Iteratienummer"),
    SD_PAD("padding_1", 2),
    SD_W(STR_STAAL_BRAND_RES, Kappa1, Float, "Correctiefactor voor de doorsnede (EC3) met elders: Chi = Kappa1 * Kappa2"),
    SD_W(STR_STAAL_BRAND_RES, Kappa2, Float, "Correctiefactor voor de lengte    (EC3)"),
    SD_W(STR_STAAL_BRAND_RES, A_V_lambdap_dp_verh, Float, "Verhouding: onbeschermd: Am/V (=Pi), beschermd: Ap / V * lambdap / dp"),
    SD_W(STR_STAAL_BRAND_RES, eMtgKlasse, Int, "Maatgevende doorsnedeklasse (1..4), nodig voor EC3 klasse 4 en afwijkende theta_a_cr bepaling"),
    SD_W(STR_STAAL_BRAND_RES, eProfTypeBerekend, Int, "Volgens welk profieltype zijn de resultaten berekend (BST_NORMAAL of BST_STAALBETON)"),
    SD_W(STR_STAAL_BRAND_RES, uc_brand, Float, "Unity check gebaseerd op de brandtoetsing (bij STAAL uit de sterkte- en stab. toetsingen i.v.m. gebruik belastingdomein, bij STAALBETON berekend uit de verhouding Nequ[] en Nfi_Rd[])"),
    SD_W(STR_STAAL_BRAND_RES, simpel, Int, "simpel isolatiemateriaal (uit USISOGEG.INI)"),
    SD_W(STR_STAAL_BRAND_RES, ksh, Float, "schaduwfactor onbeklede staaf [-]"),
    SD_W(STR_STAAL_BRAND_RES, ProfielFactor_box, Float, "profielfactor onbeklede staaf"))

SD_RECORD(STR_ISOLAMBDAEF_V1,
    SD_W(STR_ISOLAMBDAEF_V1, theta_a, Double, "temperatuur [C]"),
    SD_W(STR_ISOLAMBDAEF_V1, lambda_ef, Double, "warmtegeleidingscoefficient W/(mK)"))

SD_RECORD(STR_BRAND_GELAAGDE_TEMP_BESTFITPRFNAAM,
    SD_W(STR_BRAND_GELAAGDE_TEMP_BESTFITPRFNAAM, szProfNaam_dunner, Tekst, "Profielnaam met de dunnere onderplaat"),
    SD_W(STR_BRAND_GELAAGDE_TEMP_BESTFITPRFNAAM, szProfNaam_dikker, Tekst, "Profielnaam met de dikkere onderplaat"))

SD_RECORD(STR_BRAND_GELAAGDE_TEMP_DataPunten,
    SD_W(STR_BRAND_GELAAGDE_TEMP_DataPunten, ThetaA, Float, "Temperatuur van het staal in 3 of 4 karakteristieke punten [C]"),
    SD_REC(STR_BRAND_GELAAGDE_TEMP_DataPunten, BestFitPrf, STR_BRAND_GELAAGDE_TEMP_BESTFITPRFNAAM, "Als profiel niet in tabel voorkomt, van welk profiel zijn de waarden aangehouden\?"),
    SD_W(STR_BRAND_GELAAGDE_TEMP_DataPunten, BrandwerendheidsEis, Float, "Brandwerendheidseis [min]"))

SD_RECORD(STR_BRAND_GELAAGDE_TEMP_DataPunt_Res,
    SD_W(STR_BRAND_GELAAGDE_TEMP_DataPunt_Res, fy_T20, Float, "Rekenwaarde vloeispanning na evt. reductie op plaatdikte en op plooi [N/mm2]"),
    SD_W(STR_BRAND_GELAAGDE_TEMP_DataPunt_Res, fu_T20, Float, "Rekenwaarde treksterkte (zonder verrekening met kw_Theta), dit kan dus ook lager dan tu zijn t.g.v. sigma_plooi [N/mm2]"),
    SD_W(STR_BRAND_GELAAGDE_TEMP_DataPunt_Res, ThetaA, Float, "Temperatuur van het staal                                      [C]"),
    SD_W(STR_BRAND_GELAAGDE_TEMP_DataPunt_Res, ky_Theta, Float, "Reductiefactor voor vloeispanning m.b.t. brand (waarde <= 1.0) [-]"),
    SD_W(STR_BRAND_GELAAGDE_TEMP_DataPunt_Res, fy_Theta, Float, "Vloeispanning bij brand, dus na verwerking van ky_Theta        [N/mm2]"),
    SD_W(STR_BRAND_GELAAGDE_TEMP_DataPunt_Res, kw_Theta, Float, "Reductiefactor voor sterkte lassen m.b.t. brand, zie EN 1993-1-2 bijlage D tabel D.1 [-]"),
    SD_W(STR_BRAND_GELAAGDE_TEMP_DataPunt_Res, fu_Theta, Float, "Treksterkte bij brand, dus na verwerking van kw_Theta          [N/mm2]"),
    SD_W(STR_BRAND_GELAAGDE_TEMP_DataPunt_Res, BestFitPrfNaam_dunner, Tekst, "Als profiel niet in tabel voorkomt, van welk profiel is de staaltemperatuur aangehouden\? -> dunnere onderplaat"),
    SD_W(STR_BRAND_GELAAGDE_TEMP_DataPunt_Res, BestFitPrfNaam_dikker, Tekst, "Als profiel niet in tabel voorkomt, van welk profiel is de staaltemperatuur aangehouden\? -> dikkere onderplaat"))

SD_RECORD(STR_BRAND_RESULTATEN_COMBINATIE,
    SD_REC(STR_BRAND_RESULTATEN_COMBINATIE, TempConstant, STR_ISOLAMBDAEF_V1, "Resultaten voor de berekening met constant temperatuursverloop"),
    SD_REC(STR_BRAND_RESULTATEN_COMBINATIE, TempVerlopend, STR_BRAND_GELAAGDE_TEMP_DataPunt_Res, "Resultaten voor de brandberekening met verlopend temperatuursverloop"))

SD_RECORD(STR_ISOPFACTOR_V1,
    SD_W(STR_ISOPFACTOR_V1, P, Double, "profielfactor [1/m]"),
    SD_W(STR_ISOPFACTOR_V1, nLambdaEf, Int, "aantal punten [-]"),
    SD_NIET(4),  // alignment of the pointer (a record in memory only)
    SD_PTRN(STR_ISOPFACTOR_V1, LambdaEf, STR_ISOLAMBDAEF_V1, nLambdaEf, "[iItem] warmtegeleidingscoefficienten  <ARRAY[nLambdaEf]>"))

SD_RECORD(STR_ISODIKTE_V1,
    SD_W(STR_ISODIKTE_V1, dDikte_m, Double, "dikte in [m]"),
    SD_W(STR_ISODIKTE_V1, nPFactor, Int, "aantal profielfactor en [-]"),
    SD_NIET(4),  // alignment of the pointer (a record in memory only)
    SD_PTRN(STR_ISODIKTE_V1, PFactor, STR_ISOPFACTOR_V1, nPFactor, "[iItem] profielfactoren   <ARRAY[nPFactor]>"))

SD_RECORD(STR_ISOGEGEVENS_DEEL_V1,
    SD_W(STR_ISOGEGEVENS_DEEL_V1, geldigtot, Tekst, "geldigheidsdatum [-]"),
    SD_W(STR_ISOGEGEVENS_DEEL_V1, rho, Double, "volumieke massa [kg/m3]"),
    SD_W(STR_ISOGEGEVENS_DEEL_V1, c, Double, "specifieke warmte bekleding [J/(kg.K)]"),
    SD_W(STR_ISOGEGEVENS_DEEL_V1, nDikte, Int, "aantal isolatiedikten [-]"),
    SD_NIET(4),  // alignment of the pointer (a record in memory only)
    SD_PTRN(STR_ISOGEGEVENS_DEEL_V1, Dikte, STR_ISODIKTE_V1, nDikte, "[iItem] isolatiedikten      <ARRAY[nDikte]>"))

SD_RECORD(STR_ISOGEGEVENS_V1,
    SD_W(STR_ISOGEGEVENS_V1, naam, Tekst, "omschrijving materiaal [-]"),
    SD_W(STR_ISOGEGEVENS_V1, geldigtot, Tekst, "geldigheidsdatum [-]"),
    SD_W(STR_ISOGEGEVENS_V1, rho, Double, "volumieke massa [kg/m3]"),
    SD_W(STR_ISOGEGEVENS_V1, c, Double, "specifieke warmte bekleding [J/(kg.K)]"),
    SD_W(STR_ISOGEGEVENS_V1, standaard, Int, "standaard materiaal (YES/NO)"),
    SD_W(STR_ISOGEGEVENS_V1, eBeklType, Int, "bekledingstype (BRAND_BEKLEDING_NVT, BRAND_BEKLEDING_SPUIT, BRAND_BEKLEDING_PLAAT, BRAND_BEKLEDING_VERF)"),
    SD_W(STR_ISOGEGEVENS_V1, nDikte, Int, "aantal isolatiedikten [-]"),
    SD_PTR(STR_ISOGEGEVENS_V1, Dikte, STR_ISODIKTE_V1, "isolatiedikten"),
    SD_W(STR_ISOGEGEVENS_V1, simpel, Int, "simpel isolatiemateriaal (uit USISOGEG.INI)"))

SD_RECORD(STR_ISOKRITTEMP_MINTIJD_V2,
    SD_W(STR_ISOKRITTEMP_MINTIJD_V2, dKritTemp, Double, "kritieke staaltemperatuur [C]"),
    SD_W(STR_ISOKRITTEMP_MINTIJD_V2, dMinDikte_mm, Double, "minimaal benodigde dikte [mm]"))

SD_RECORD(STR_ISOTIJD_V2,
    SD_W(STR_ISOTIJD_V2, dBrandwerendheidsEis, Double, "brandwerendheidseis in [min]"),
    SD_W(STR_ISOTIJD_V2, nKritTemp, Int, ""),
    SD_NIET(4),  // alignment of the pointer (a record in memory only)
    SD_PTRN(STR_ISOTIJD_V2, pArrKritTemp, STR_ISOKRITTEMP_MINTIJD_V2, nKritTemp, "[iItem] <ARRAY[nKritTemp]>"))

SD_RECORD(STR_ISOPROFFACTOR_V2,
    SD_W(STR_ISOPROFFACTOR_V2, dProfFactor, Double, "profielfactor [1/m]"),
    SD_W(STR_ISOPROFFACTOR_V2, nTijd, Int, ""),
    SD_NIET(4),  // alignment of the pointer (a record in memory only)
    SD_PTRN(STR_ISOPROFFACTOR_V2, pArrTijd, STR_ISOTIJD_V2, nTijd, "[iItem] <ARRAY[nTijd]>"))

SD_RECORD(STR_ISOGEGEVENS_DEEL_V2,
    SD_W(STR_ISOGEGEVENS_DEEL_V2, nProfFactor, Int, ""),
    SD_NIET(4),  // alignment of the pointer (a record in memory only)
    SD_PTRN(STR_ISOGEGEVENS_DEEL_V2, pArrProfFactor, STR_ISOPROFFACTOR_V2, nProfFactor, "[iItem] <ARRAY[nProfFactor]>"))

SD_RECORD(STR_ISOGEGEVENS_MIN_MAX_TESTSET,
    SD_W(STR_ISOGEGEVENS_MIN_MAX_TESTSET, dProfielFactor, Double, "[1/m]"),
    SD_W(STR_ISOGEGEVENS_MIN_MAX_TESTSET, dBrandwerendheidsEis, Double, "[min]"),
    SD_W(STR_ISOGEGEVENS_MIN_MAX_TESTSET, dThetaCr, Double, "[C]"))

SD_RECORD(STR_ISOGEGEVENS_V1_en_V2,
    SD_W(STR_ISOGEGEVENS_V1_en_V2, naam, Tekst, "omschrijving materiaal [-]"),
    SD_W(STR_ISOGEGEVENS_V1_en_V2, standaard, Int, "standaard materiaal (YES/NO)"),
    SD_W(STR_ISOGEGEVENS_V1_en_V2, eBeklType, Int, "bekledingstype (BRAND_BEKLEDING_NVT, BRAND_BEKLEDING_SPUIT, BRAND_BEKLEDING_PLAAT, BRAND_BEKLEDING_VERF)"),
    SD_W(STR_ISOGEGEVENS_V1_en_V2, simpel, Int, "simpel isolatiemateriaal (uit USISOGEG.INI of USISOGEG_V2.INI)"),
    SD_W(STR_ISOGEGEVENS_V1_en_V2, eBrandVersie, Int, "BRAND_VERSIE_V1 voor oude isolatiematerialen, BRAND_VERSIE_V2 voor nieuwe isolatiematerialen"),
    SD_REC(STR_ISOGEGEVENS_V1_en_V2, min, STR_ISOGEGEVENS_MIN_MAX_TESTSET, "Minimale waarden volgens de testset (vooralsnog alleen actief voor V2!)"),
    SD_REC(STR_ISOGEGEVENS_V1_en_V2, max, STR_ISOGEGEVENS_MIN_MAX_TESTSET, "Maximale waarden volgens de testset (vooralsnog alleen actief voor V2!)"),
    SD_REC(STR_ISOGEGEVENS_V1_en_V2, v1, STR_ISOGEGEVENS_DEEL_V1, "gegevens m.b.t. oude isolatiematerialen ( BRAND_VERSIE_V1)"),
    ::structdump::MetVolgorde(SD_REC(STR_ISOGEGEVENS_V1_en_V2, v2, STR_ISOGEGEVENS_DEEL_V2,
                                     "gegevens m.b.t. nieuwe isolatiematerialen ( BRAND_VERSIE_V2)"),
                              kV2Volgorde))

SD_RECORD(STR_ISOGEGEVENS_REGEL_V2,
    SD_W(STR_ISOGEGEVENS_REGEL_V2, szIsoNaam, Tekst, "Naam van het isolatiemateriaal"),
    SD_W(STR_ISOGEGEVENS_REGEL_V2, dProfielFactor, Double, "[1/m]"),
    SD_W(STR_ISOGEGEVENS_REGEL_V2, dBrandwerendheidsEis, Double, "[min]"),
    SD_W(STR_ISOGEGEVENS_REGEL_V2, eBeklType, Int, "bekledingstype (BRAND_BEKLEDING_NVT, BRAND_BEKLEDING_SPUIT, BRAND_BEKLEDING_PLAAT, BRAND_BEKLEDING_VERF)"),
    SD_W(STR_ISOGEGEVENS_REGEL_V2, eBrandLigKolType, Int, "BRAND_KOLOM of BRAND_LIGGER"),
    SD_W(STR_ISOGEGEVENS_REGEL_V2, eBrandProfType, Int, "BRAND_PROF_I_VORMIG etc."),
    SD_REC(STR_ISOGEGEVENS_REGEL_V2, KritTemp_en_MinDikte, STR_ISOKRITTEMP_MINTIJD_V2, "[C] en [mm]"))

SD_RECORD(STR_BRAND_BESTFIT_B_T_TEMPERATUUR,
    SD_WN(STR_BRAND_BESTFIT_B_T_TEMPERATUUR, b_u, "b_Tabel", Double, "Breedte beschouwd plaatdeel - Dit zijn de best passende tabelwaarden, die KUNNEN dus verschillen van de werkelijke profielafmetingen"),
    SD_WN(STR_BRAND_BESTFIT_B_T_TEMPERATUUR, t_u, "t_Tabel", Double, "Dikte beschouwd plaatdeel"),
    SD_WN(STR_BRAND_BESTFIT_B_T_TEMPERATUUR, t_w, "tw_Tabel", Double, "Beschouwde lijfdikte in mm                           (voor testcriterium onder, locatie cOND)"),
    SD_WN(STR_BRAND_BESTFIT_B_T_TEMPERATUUR, h_vloer, "hvloer_Tabel", Double, "Beschouwde vloerhoogte (= hw + to = htot - tu) in mm (voor testcriterium boven, locatie cBOV)"),
    SD_WN(STR_BRAND_BESTFIT_B_T_TEMPERATUUR, temperatuur, "Temp_Tabel", Double, "Kritieke staaltemperatuur op de gegeven positie in [C]"),
    SD_WN(STR_BRAND_BESTFIT_B_T_TEMPERATUUR, rij, "iRecNr", Int, "Bijbehorend recordnummer van de interne datatabel (offset 0)"))

SD_RECORD(STR_BRAND_GELAAGDE_TEMP,
    SD_WN(STR_BRAND_GELAAGDE_TEMP, vlag, "eEchtProfiel", Int, "Is de data afkomstig van een echt profiel (JA/NEE)\? NEE, dan betreft een fictief profiel, waarbij de gegevens zijn berekend"),
    SD_W(STR_BRAND_GELAAGDE_TEMP, szProfNaam, Tekst, "Profielnaam, size [MAX_PROFLEN]"),
    SD_WN(STR_BRAND_GELAAGDE_TEMP, h_vloer, "hvloer", Double, "vloerhoogte = hw + to = htot - tu"),
    SD_WN(STR_BRAND_GELAAGDE_TEMP, t_w, "tw", Double, "Lijfdikte"),
    SD_WN(STR_BRAND_GELAAGDE_TEMP, b_o, "bo", Double, "Breedte bovenplaat 'oben'"),
    SD_WN(STR_BRAND_GELAAGDE_TEMP, t_o, "to", Double, "Dikte bovenplaat"),
    SD_WN(STR_BRAND_GELAAGDE_TEMP, b_u, "bu", Double, "Breedte onderplaat 'unten'"),
    SD_WN(STR_BRAND_GELAAGDE_TEMP, t_u, "tu", Double, "Dikte onderplaat"),
    SD_RECDEEL(STR_BRAND_GELAAGDE_TEMP, tijd, 0, "T_30_min", STR_BRAND_GELAAGDE_TEMP_DataPunten, ""),
    SD_RECDEEL(STR_BRAND_GELAAGDE_TEMP, tijd, 1, "T_60_min", STR_BRAND_GELAAGDE_TEMP_DataPunten, ""),
    SD_RECDEEL(STR_BRAND_GELAAGDE_TEMP, tijd, 2, "T_90_min", STR_BRAND_GELAAGDE_TEMP_DataPunten, ""),
    SD_RECDEEL(STR_BRAND_GELAAGDE_TEMP, tijd, 3, "T_120_min", STR_BRAND_GELAAGDE_TEMP_DataPunten, ""))

