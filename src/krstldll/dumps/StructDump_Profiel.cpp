// Dumps of the profile-database records.
#include "StructDumps.h"

namespace {
// The complete dump line for hWnd in STR_BETON_DLL_INFO, handed to SD_HWND at the end of the file,
// where the other fields give SD_W a kind and a description. It is fixed text and carries no
// handle value, so if the field is renamed or its remark changes, this string must be changed by
// hand. Its spaces are part of the text. The escaped question marks come out as plain ones; the
// escapes keep two adjacent question marks from starting a trigraph.
constexpr const char* kHwnd_STR_BETON_DLL_INFO =
    "    \?\?\? // hWnd                 -                      - HWND                 -       - //  Handle naar het aanroepende window ";
}  // namespace

// Each SD_W entry repeats the record's type, then gives the field, the kind of its value and the
// Dutch remark for it. The entries follow one another in field order, with SD_PAD standing where
// filler bytes lie: in STRUCTPROFIELEXTRA a Short is followed by 2 bytes of padding before the
// first Double. A record nested through SD_REC stands above the one that nests it, as this filter
// does for STR_BETON_DLL_INFO; keep that order when adding records. An added or widened field also
// calls for another look at the padding entries near it.
SD_RECORD(STR_PRFDBS_ZOEKFILTER,
    SD_W(STR_PRFDBS_ZOEKFILTER, eMinVersieMDB, Int, "Geef minimale versienummer van QNPROFIEL.MDB op waaraan moet worden voldaan, bijv. PRFDBS_VER_START"),
    SD_W(STR_PRFDBS_ZOEKFILTER, eMaxVersieMDB, Int, "Geef maximale versienummer van QNPROFIEL.MDB op waaraan moet worden voldaan, bijv. PRFDBS_VER_ACTUEEL"),
    SD_W(STR_PRFDBS_ZOEKFILTER, bOudeECGLKwaliteitenOok, Int, "Moeten de oude EC GL kwaliteiten (GL..) ook in de lijst komen\? TRUE/FALSE, test met bijv. (KRKDOLIB_GetQnProfielMdb_Versie() < PRFDBS_VER_EN_UPD2013)"))

SD_RECORD(STRUCTPROFIELEXTRA_KP_DIVIDARED,
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dh_vloer, Double, "Hoogte van de vloerplaat (= h3 = hw + to) (200, 265, 320 of 400 mm)"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dtw, Double, "Dikte van het damwandlijf (altijd 12 mm)"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dbo, Double, "Breedte bovenzijde (altijd 300 mm)         (o = oben)"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dto, Double, "Dikte bovenflens (20, 25, 30, 35 of 40 mm) (o = oben)"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dbu, Double, "Breedte onderflens (altijd 500 mm)         (u = unten)  LET OP: Bij Dividared is de onderplaat altijd symmetrisch, een asymmetrische randligger wordt NIET gemaakt"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dtu, Double, "Dikte onderflens (15, 18, 20 of 22 mm)     (u = unten)"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dar, Double, "Randafstand damwand t.o.v. bovenflens (altijd 35 mm)"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dz, Double, "Breedte damwandlijf (altijd 230 mm)"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dBreedteSlobgatFlens, Double, "Breedte van het slobgat in de bovenflens"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dLengteSlobgatFlens, Double, "Lengte van het slobgat in de bovenflens"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dHohSlobgatFlens, Double, "H.o.h.-afstand van het slobgat in de bovenflens"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dBreedteSlobgatLijf, Double, "Breedte van het slobgat in het lijf"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dLengteSlobgatLijf, Double, "Lengte van het slobgat in het lijf"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dHohSlobgatLijf, Double, "H.o.h.-afstand (per zijde beschouwd)"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dPositieCentrumSlobgatLijfVanafOnderplaat, Double, "Afstand van bovenkant onderplaat tot centrum van het slobgat in het lijf"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dLasdikteLijfBoven, Double, "Lasdikte tussen lijf en bovenplaat"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dLasdikteLijfOnder, Double, "Lasdikte tussen lijf en onderplaat"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dLasdikteSchotBoven, Double, "Lasdikte tussen schot en bovenplaat"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dLasdikteSchotOnder, Double, "Lasdikte tussen schot en onderplaat"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dLasdikteSchotZijkant, Double, "Lasdikte tussen schot en zijkant lijf (is niet actief in de berekening)"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dhw, Double, "Hoogte van het lijf hw (berekend uit dh_vloer - dto)"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, eDoorsnedeMetSchotGewenst, Int, "Is de doorsnede gewenst met een schot\? JA/NEE (zit opgesloten in de naam van het aangeboden profiel: kenmerk: 2 extra getallen: '+' in de naam met 'hoogte schot-dikte schot' erachter), functie KRPRF_KP_Dividared_GetData() bepaalt dat via functie KRPRF_KP_Dividared_DataUitParameters()"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dHoogteSchot, Double, "Hoogte van het schotje (alias hs)"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, dDikteSchot, Double, "Dikte van het schotje  (alias ts)"),
    SD_W(STRUCTPROFIELEXTRA_KP_DIVIDARED, eDoorsnedeMetGatBovenBerekend, Int, "Is de doorsnede berekend met verrekening van afmeting slobgat boven\? NEE/JA"),
    SD_NIET(56))

SD_RECORD(STRUCTPROFIELEXTRA_DELTABEAM,
    SD_W(STRUCTPROFIELEXTRA_DELTABEAM, B, Double, "breedte[mm]"),
    SD_W(STRUCTPROFIELEXTRA_DELTABEAM, b1, Double, "breedte uitstekend deel onderplaat (aan 1 zijde) [mm]"),
    SD_W(STRUCTPROFIELEXTRA_DELTABEAM, b2, Double, "breedte bovenplaat [mm]"),
    SD_W(STRUCTPROFIELEXTRA_DELTABEAM, h, Double, "hoogte[mm], totaal, dus excl.dikte onderplaat(dus is dit gelijk aan de betonvloerhoogte)"),
    SD_W(STRUCTPROFIELEXTRA_DELTABEAM, tb, Double, "dikte onderplaat 'bottom' [mm]"),
    SD_W(STRUCTPROFIELEXTRA_DELTABEAM, tw, Double, "lijfdikte [mm]"),
    SD_W(STRUCTPROFIELEXTRA_DELTABEAM, tt, Double, "dikte bovenplaat 'top' [mm]"),
    SD_W(STRUCTPROFIELEXTRA_DELTABEAM, EI, Double, "buigstijfheid sterkteberekening [MN*m2]"),
    SD_W(STRUCTPROFIELEXTRA_DELTABEAM, MRd_u, Double, "momentcapaciteit 'unten' [kNm]"),
    SD_W(STRUCTPROFIELEXTRA_DELTABEAM, MRd_o, Double, "momentcapaciteit 'oben' [kNm]"),
    SD_W(STRUCTPROFIELEXTRA_DELTABEAM, VRd, Double, "dwarskrachtcapaciteit [kN]"),
    SD_W(STRUCTPROFIELEXTRA_DELTABEAM, FyStaal, Double, "staalsoort Deltabeam - profiel"),
    SD_W(STRUCTPROFIELEXTRA_DELTABEAM, FckBeton, Double, "betonsoort aansluitende vloer"))

SD_RECORD(STRUCTPROFIELEXTRA,
    SD_W(STRUCTPROFIELEXTRA, m_e2ProfielVormType, Short, "Profielvormtype  -1=nvt/staal/etc 0-99 beton contour"),
    SD_PAD("padding_1", 2),
    SD_W(STRUCTPROFIELEXTRA, m_Bre1, Double, "breedte sparing 1"),
    SD_W(STRUCTPROFIELEXTRA, m_Hoo1, Double, "hoogte sparing 1"),
    SD_W(STRUCTPROFIELEXTRA, m_Bre2, Double, "breedte sparing 2"),
    SD_W(STRUCTPROFIELEXTRA, m_Hoo2, Double, "hoogte sparing 2"),
    SD_W(STRUCTPROFIELEXTRA, m_eSGP_100_prc_verbonden, Int, "SamenGesteldProfiel  is 100% verbonden"),
    SD_REC(STRUCTPROFIELEXTRA, KP_Dividared, STRUCTPROFIELEXTRA_KP_DIVIDARED, "Speciale invoeritems voor het Dividared geintegreerde profiel van"),
    SD_REC(STRUCTPROFIELEXTRA, DeltaBeam, STRUCTPROFIELEXTRA_DELTABEAM, "Speciale invoeritems voor het DELTABEAM® geintegreerde profiel van"))

SD_RECORD(STR_VLAK_STERKTE,
    SD_W(STR_VLAK_STERKTE, eKrachtSoort, Int, "Alleen geldig in deze configuratie: ITB_N, ITB_DZ, ITB_BY of ITB_BY + ITB_WX (i.v.m. beperking tot enkele buiging om de sterke as); LET OP: er zijn combinaties mogelijk (ITB_BY + ITB_WX), in dat geval zijn zowel sigma als tau gevuld!"),
    SD_W(STR_VLAK_STERKTE, A_plastisch, Float, "Beschikbare oppervlakte voor dit onderdeel                                          (voor plastische spanningsverdeling) [mm2]"),
    SD_W(STR_VLAK_STERKTE, delta_yPos_plastisch, Float, "Bruto beschikbare hoogte voor dit onderdeel (d.w.z. incl. eventuele gatverzwakking) (voor plastische spanningsverdeling) [mm]"),
    SD_W(STR_VLAK_STERKTE, eFictieve_UC_1_waarde, Int, "Is dit een fictieve UC=1 waarde\? Oftewel is de UC bewust op 1.0 gerekend door het beschikbare oppervlakte te reduceren\? Voor normaalkracht en schuifspanning t.g.v. verhinderde welving gebeurt dat bij Dividared profielen, waarna het resterende oppervlakte voor moment wordt berekend. Maar we willen liever geen UC = 1.0 in de (maatgevende) tabellarische uitvoer als er in werkelijkheid nog voldoende reserve op basis van moment aanwezig is."),
    SD_W(STR_VLAK_STERKTE, sigma, Float, "Actuele rekenwaarde normaalspanning (sigma)                     [N/mm2]"),
    SD_W(STR_VLAK_STERKTE, tau, Float, "Actuele rekenwaarde schuifspanning (tau)                        [N/mm2]"),
    SD_W(STR_VLAK_STERKTE, sigma_Rd, Float, "Maximale rekenwaarde normaalspanning (sigma_Rd = fy / gamma_M0) [N/mm2]"))

SD_RECORD(STR_VLAK_BRAND,
    SD_W(STR_VLAK_BRAND, fTemperatuur, Float, "Temperatuur in dit vlak                                                                              [C]"),
    SD_W(STR_VLAK_BRAND, fFyd_T20, Float, "Vloeispanning in dit vlak op kamertemperatuur (zonder reductie t.g.v. brand, wel evt. t.g.v. dikte)  [N/mm2]"),
    SD_W(STR_VLAK_BRAND, fky_Theta, Float, "Reductiefactor m.b.t. vloeispanning t.g.v. brand (waarde <= 1.00)                                    [-]"),
    SD_W(STR_VLAK_BRAND, fkw_Theta, Float, "Reductiefactor m.b.t. treksterkte t.b.v. lastoetsing t.g.v. brand (waarde <= 1.00)                   [-]"),
    SD_W(STR_VLAK_BRAND, fArm, Float, "Arm van dit vlak t.o.v. de scheidingslijn (neutrale lijn, halveringslijn, of er tussenin)            [mm]"),
    SD_W(STR_VLAK_BRAND, fA_eff, Float, "Effectieve oppervlakte                                                                               [mm2]"),
    SD_W(STR_VLAK_BRAND, fNRud, Float, "Normaalkrachtcapaciteit in dit vlak bij de gegeven gereduceerde vloeispanning                        [N]"),
    SD_W(STR_VLAK_BRAND, fMRud, Float, "Momentcapaciteit in dit vlak bij de gegeven gereduceerde vloeispanning                               [Nmm]"),
    SD_W(STR_VLAK_BRAND, fVRud, Float, "Dwarskrachtcapaciteit in dit vlak bij de gegeven gereduceerde vloeispanning                          [N]"))

SD_RECORD(STR_VLAK,
    SD_W(STR_VLAK, h, Float, "[mm] Hoogte van het vlak"),
    SD_W(STR_VLAK, b, Float, "[mm] Breedte van het vlak, alias sommatie van lijfbreedtes als er maar dan 1 lijf aanwezig is (voorlopig uitgangspunt bij brand: opwarming op basis van de dunste afmeting van lijf en schotje)"),
    SD_W(STR_VLAK, yPosOnderkant, Float, "[mm]"),
    SD_W(STR_VLAK, oppervlakte, Float, "[mm]"),
    SD_REC(STR_VLAK, Sterkte, STR_VLAK_STERKTE, ""),
    SD_REC(STR_VLAK, Brand, STR_VLAK_BRAND, ""))

SD_RECORD(STRUCTPROFIELTYPE,
    SD_W(STRUCTPROFIELTYPE, m_e2ProfielType, Short, "Profieltype: PRF_IPE, PRF_HEM, etc"),
    SD_W(STRUCTPROFIELTYPE, m_e2MatSoort, Short, "Materiaalsoort: MAT_STAAL=staal MAT_BETON=beton etc"),
    SD_W(STRUCTPROFIELTYPE, m_ProfielTypeNaam, Tekst, "[MAX_PROFLENTYPE]"),
    SD_W(STRUCTPROFIELTYPE, m_ProfielVorm, Tekst, "[MAX_PROFLENVORM]"),
    SD_W(STRUCTPROFIELTYPE, m_Procede, Int, "Procede, bijv. PRODMETH_BUISKOKER_WARM, PRODMETH_BUISKOKER_KOUD"),
    SD_W(STRUCTPROFIELTYPE, m_Gewalst, Int, "Keuze m.b.t gewalst, JA = gewalst, of NEE = gelast"),
    SD_W(STRUCTPROFIELTYPE, db, Int, "database PRFDBS_QN etc.  1=PRFDBS_QN=qn 2=PRFDBS_US=user 3=PRFDBS_OLD=oude database"))

// The profile record of the profile database as its library lays it out.
SD_RECORD(STRUCTPROFIEL,
    SD_W(STRUCTPROFIEL, m_szNaam, Tekst, "[MAX_PROFLEN]"),
    SD_W(STRUCTPROFIEL, m_e2Type, Short, "Profieltype: PRF_IPE, PRF_HEM, etc"),
    SD_W(STRUCTPROFIEL, m_richt, Char, "Y(sterke as) of Z(zwakke as)"),
    SD_PAD("padding_1", 1),
    SD_W(STRUCTPROFIEL, m_iDb, Int, "Database PRFDBS_QN etc.  1=qn 2=user 3=oude database"),
    SD_W(STRUCTPROFIEL, m_h, Double, "Hoogte in [mm]"),
    SD_W(STRUCTPROFIEL, m_b, Double, "Breedte in [mm]"),
    SD_W(STRUCTPROFIEL, m_tw, Double, "Lijfdikte in [mm]"),
    SD_W(STRUCTPROFIEL, m_tf, Double, "Flensdikte in [mm]"),
    SD_W(STRUCTPROFIEL, m_r, Double, "Afrondingsstraal in [mm]"),
    SD_W(STRUCTPROFIEL, m_r1, Double, "Afrondingsstraal 1 in [mm]"),
    SD_W(STRUCTPROFIEL, m_r2, Double, "Afrondingsstraal 2 in [mm]"),
    SD_W(STRUCTPROFIEL, m_A, Double, "Oppervlakte dwarsdoorsnede in [mm2]"),
    SD_W(STRUCTPROFIEL, m_A_gem, Double, "gemiddelde oppervlakte t.b.v. eigen gewicht in [mm2]"),
    SD_W(STRUCTPROFIEL, m_I_y, Double, "Traagheidsmoment sterke as in [mm4]"),
    SD_W(STRUCTPROFIEL, m_I_z, Double, "Traagheidsmoment zwakke as in [mm4]"),
    SD_W(STRUCTPROFIEL, m_I_t, Double, "Torsietraagheidsmoment in [mm4]"),
    SD_W(STRUCTPROFIEL, m_I_w, Double, "Welvingstraagheidsmoment in [mm6]"),
    SD_W(STRUCTPROFIEL, m_W_y, Double, "Elastisch weerstandsmoment sterke as in [mm3]"),
    SD_W(STRUCTPROFIEL, m_W_z, Double, "Elastisch weerstandsmoment zwakke as in [mm3]"),
    SD_W(STRUCTPROFIEL, m_Wpl_y, Double, "Plastisch weerstandsmoment sterke as in [mm3]"),
    SD_W(STRUCTPROFIEL, m_Wpl_z, Double, "Plastisch weerstandsmoment zwakke as in [mm3]"),
    SD_W(STRUCTPROFIEL, m_i_y, Double, "Traagheidsstraal sterke as in [mm]"),
    SD_W(STRUCTPROFIEL, m_i_z, Double, "Traagheidsstraal zwakke as in [mm]"),
    SD_W(STRUCTPROFIEL, m_y_z, Double, "Afstand linksonder tot zwaartepunt y-richting (sterke as) in [mm]"),
    SD_W(STRUCTPROFIEL, m_z_z, Double, "Afstand linksonder tot zwaartepunt z-richting (zwakke as) in [mm]"),
    SD_W(STRUCTPROFIEL, m_Av_y, Double, "Afschuifoppervlakte y-richting in [mm2]"),
    SD_W(STRUCTPROFIEL, m_Av_z, Double, "Afschuifoppervlakte z-richting in [mm2]"),
    SD_W(STRUCTPROFIEL, m_A_verf, Double, "Verfoppervlakte in [mm2/mm]"),
    SD_W(STRUCTPROFIEL, m_G, Double, "Gewicht        in [kg/m], bijv. IPE400 weegt 66.3 [kg/m]"),
    SD_W(STRUCTPROFIEL, m_GH, Double, "Handelsgewicht in [kg/m], bijv. IPE400 weegt 66.3 [kg/m]"))

SD_RECORD(STR_2D_POINT_BULGE_DOUBLE,
    SD_W(STR_2D_POINT_BULGE_DOUBLE, y, Double, "y-coordinaat"),
    SD_W(STR_2D_POINT_BULGE_DOUBLE, z, Double, "z-coordinaat"),
    SD_W(STR_2D_POINT_BULGE_DOUBLE, Bulge, Double, "bulgefactor, bulge = 2 * pijl / koorde, bulge = 0.0 betekent rechte lijn, bulge negatief betekent t.o.v. het beginpunt een rotatie tegen de klok in (waarde tussen -1 en +1)."))

SD_RECORD(STRUCTPROFIELVORM,
    SD_W(STRUCTPROFIELVORM, m_ID, Short, "ID"),
    SD_PAD("padding_1", 2),
    SD_W(STRUCTPROFIELVORM, m_Type, Int, "contour lijntype"),
    SD_W(STRUCTPROFIELVORM, m_ProfielVorm, Tekst, "Profielvorm [MAX_PROFLENVORM]"),
    SD_W(STRUCTPROFIELVORM, m_Y, Tekst, "Y-coordinaat in tekstvorm (i.v.m. toekomstige uitbreiding naar formules) [MAX_PROFLENVORMWAARDE]"),
    SD_W(STRUCTPROFIELVORM, m_Z, Tekst, "Z-coordinaat idem                                                        [MAX_PROFLENVORMWAARDE]"),
    SD_W(STRUCTPROFIELVORM, m_Bulge, Double, "bulgefactor, bulge = 2 * pijl / koorde, bulge = 0.0 betekent rechte lijn, bulge negatief betekent t.o.v. het beginpunt een rotatie tegen de klok in (waarde tussen -1 en +1)."))

SD_RECORD(STRUCLMPROFIELVORM,
    SD_W(STRUCLMPROFIELVORM, Type, Int, "contour lijntype"),
    SD_W(STRUCLMPROFIELVORM, y, Double, "y-coordinaat"),
    SD_W(STRUCLMPROFIELVORM, z, Double, "z-coordinaat"),
    SD_W(STRUCLMPROFIELVORM, Bulge, Double, "bulgefactor, bulge = 2 * pijl / koorde, bulge = 0.0 betekent rechte lijn, bulge negatief betekent t.o.v. het beginpunt een rotatie tegen de klok in (waarde tussen -1 en +1)."))

SD_RECORD(STRUCTPROFIELVORMCONT,
    SD_W(STRUCTPROFIELVORMCONT, nPoint, Int, "het aantal punten in deze deel contour"),
    SD_W(STRUCTPROFIELVORMCONT, Type, Int, "deel contour type"),
    SD_W(STRUCTPROFIELVORMCONT, bIsRichtingOk, Int, "komt de richting overeen met Type\?"))

SD_RECORD(STRUCTVPROFIELVORM,
    SD_W(STRUCTVPROFIELVORM, aantal, Short, ""),
    SD_W(STRUCTVPROFIELVORM, dim, Short, "huidige dimensie van pVorm"),
    SD_PTR(STRUCTVPROFIELVORM, pVorm, STRUCLMPROFIELVORM, "alle punten van de volledige contour"),
    SD_W(STRUCTVPROFIELVORM, ndeel, Short, "het aantal deel contouren(deelgeg)"),
    SD_W(STRUCTVPROFIELVORM, ddeel, Short, "dimensie van  deelgeg"),
    SD_PTR(STRUCTVPROFIELVORM, deelgeg, STRUCTPROFIELVORMCONT, "per deelcontour: aantal/type"),
    SD_W(STRUCTVPROFIELVORM, nauw, Int, "nauwkeurigheid PRF_CNT_xxx"))

// The material record of the profile database as its library lays it out.
SD_RECORD(STRUCTMATERIAAL,
    SD_W(STRUCTMATERIAAL, m_e2MatSoort, Short, "Materiaalsoort: MAT_STAAL=staal MAT_BETON=beton etc"),
    SD_W(STRUCTMATERIAAL, m_MateriaalSoort, Tekst, "[MAX_MATLEN]         Omschr. materiaalsoort uit dbs, bijv. 'Beton'"),
    SD_W(STRUCTMATERIAAL, m_Norm, Tekst, "[MAX_MATLENNORM]     Omschr. normsoort uit dbs, PRF_MATNORM_TGB of PRF_MATNORM_EC"),
    SD_W(STRUCTMATERIAAL, m_Kwaliteit, Tekst, "[MAX_MATLENKWAL]     Omschr. kwaliteitsaanduiding uit dbs, bijv. 'S235', 'C12/15', 'K17'"),
    SD_PAD("padding_1", 2),
    SD_W(STRUCTMATERIAAL, m_bStandaard, Int, "Is dit de std. kwaliteit bij dit materiaal\? TRUE/FALSE"),
    SD_W(STRUCTMATERIAAL, m_RekenwaardeVloeispanning, Double, "Sterktegetal in [N/mm2]"),
    SD_W(STRUCTMATERIAAL, m_Treksterkte, Double, "Treksterkte in [N/mm2]"),
    SD_W(STRUCTMATERIAAL, m_ElasticiteitsModulusMechanica, Double, "E-mod. voor mech.ber. in [N/mm2]"),
    SD_W(STRUCTMATERIAAL, m_ElasticiteitsModulus2, Double, "E-mod. voor vervormingen in [N/mm2]"),
    SD_W(STRUCTMATERIAAL, m_GModulus, Double, "Glijdingsmodulus in [N/mm2]"),
    SD_W(STRUCTMATERIAAL, m_PoissonFactor, Double, "Dwarscontractie-coëfficiënt 'nu' [-], bijv. 0.2 bij beton"),
    SD_W(STRUCTMATERIAAL, m_UitzettingcoefficientAlpha, Double, "Uitz. coeff. alpha voor temp.ber. in [K-1]"),
    SD_W(STRUCTMATERIAAL, m_SoortelijkGewicht, Double, "Soortelijk gewicht in [kN/m3], dit is rho_k bij hout"),
    SD_W(STRUCTMATERIAAL, m_Massadichtheid, Double, "Massadichtheid in [kg/m3]"),
    SD_W(STRUCTMATERIAAL, m_eProductieMethode, Int, "Productiemethode"),
    SD_W(STRUCTMATERIAAL, m_iKlasse, Int, "Klasse"),
    SD_W(STRUCTMATERIAAL, m_dWaarde, Double, "Eigen waarde van het materiaal"))

SD_RECORD(STRUCTPROFIELLIJST,
    SD_W(STRUCTPROFIELLIJST, m_szNaam, Tekst, "[MAX_PROFLEN]"),
    SD_W(STRUCTPROFIELLIJST, m_e2Type, Short, "Profieltype: PRF_IPE, PRF_HEM, etc"),
    SD_W(STRUCTPROFIELLIJST, m_e2Db, Short, "database PRFDBS_QN etc.  1=qn 2=user 3=oude database"),
    SD_W(STRUCTPROFIELLIJST, m_h, Float, "Hoogte in [mm]"),
    SD_W(STRUCTPROFIELLIJST, m_b, Float, "Breedte in [mm]"))

SD_RECORD(STRUCTPROFIELTYPELIJST,
    SD_W(STRUCTPROFIELTYPELIJST, m_e2Type, Short, "Profieltype: PRF_IPE, PRF_HEM, etc"),
    SD_W(STRUCTPROFIELTYPELIJST, m_szTypeNaam, Tekst, "[MAX_PROFLENTYPE]"),
    SD_PAD("padding_1", 2),
    SD_W(STRUCTPROFIELTYPELIJST, m_nProfielen, Int, "aantal profielen van dit type"))

SD_RECORD(STRUCTPROFIELVORMLIJST,
    SD_W(STRUCTPROFIELVORMLIJST, m_ProfielVorm, Tekst, "[MAX_PROFLENVORM]"),
    SD_W(STRUCTPROFIELVORMLIJST, db, Int, "database PRFDBS_QN etc.  1=qn 2=user 3=oude database"))

SD_RECORD(STRUCTMATERIAALLIJST,
    SD_W(STRUCTMATERIAALLIJST, m_e2MatSoort, Short, "Materiaalsoort: MAT_STAAL=staal MAT_BETON=beton etc"),
    SD_W(STRUCTMATERIAALLIJST, m_MateriaalSoort, Tekst, "[MAX_MATLEN]"),
    SD_W(STRUCTMATERIAALLIJST, m_Norm, Tekst, "[MAX_MATLENNORM]"),
    SD_W(STRUCTMATERIAALLIJST, m_Kwaliteit, Tekst, "[MAX_MATLENKWAL]"),
    SD_PAD("padding_1", 2),
    SD_W(STRUCTMATERIAALLIJST, db, Int, "database PRFDBS_QN etc.  1=qn 2=user 3=oude database"))

SD_RECORD(STR_F_DSNO,
    SD_W(STR_F_DSNO, x, Float, "y-coordinaat"),
    SD_W(STR_F_DSNO, y, Float, "z-coordinaat"),
    SD_W(STR_F_DSNO, w1, Int, "eerste kenwoord van het punt"),
    SD_W(STR_F_DSNO, w2, Int, "tweede kenwoord van het punt"))

SD_RECORD(STR_SPONNING_AFM,
    SD_W(STR_SPONNING_AFM, b, Float, "breedte van de sponning"),
    SD_W(STR_SPONNING_AFM, h, Float, "hoogte van de sponning"))

SD_RECORD(STR_SPONNING,
    SD_REC(STR_SPONNING, sponning, STR_SPONNING_AFM, "4 sparingen met HOO en BRE, bijv. STFPROF.SPAR[ITB_LO].BRE"))

// The built-up profile as the profile library resolves it from its name.
SD_RECORD(SAMENGESTELD_PROFIEL_DATA,
    SD_W(SAMENGESTELD_PROFIEL_DATA, e2SamenType, Short, "profiel type van het samengestelde profiel"),
    SD_W(SAMENGESTELD_PROFIEL_DATA, nDeel1, Short, "aantal profielen naast elkaar (profiel A)"),
    SD_W(SAMENGESTELD_PROFIEL_DATA, szDeel1, Tekst, "profiel naam van de profiel A"),
    SD_W(SAMENGESTELD_PROFIEL_DATA, e2TypeDeel1, Short, "profiel type van profiel A"),
    SD_PAD("padding_1", 2),
    SD_REC(SAMENGESTELD_PROFIEL_DATA, Extra1, STRUCTPROFIELEXTRA, "extra info van profiel A"),
    SD_W(SAMENGESTELD_PROFIEL_DATA, nDeel2, Short, "aantal platen (profiel B)"),
    SD_PAD("padding_2", 2),
    SD_W(SAMENGESTELD_PROFIEL_DATA, dBreedteDeel2, Double, "breedte van de plaat B"),
    SD_W(SAMENGESTELD_PROFIEL_DATA, dDikteDeel2, Double, "dikte van de plaat B"),
    SD_W(SAMENGESTELD_PROFIEL_DATA, szDeel2, Tekst, "profiel naam van de profiel B"),
    SD_W(SAMENGESTELD_PROFIEL_DATA, e2TypeDeel2, Short, "profiel type van profiel B"),
    SD_PAD("padding_3", 2),
    SD_REC(SAMENGESTELD_PROFIEL_DATA, Extra2, STRUCTPROFIELEXTRA, "extra info van profiel B"))

SD_RECORD(STR_NAUWK_FILTER,
    SD_W(STR_NAUWK_FILTER, eDetailTestActief, Int, ""),
    SD_W(STR_NAUWK_FILTER, dPercAfwijkingOmlaag, Double, "bijv.  5 voor min.  5% toegestaan (indien nvt, dan 100 kiezen)"),
    SD_W(STR_NAUWK_FILTER, dPercAfwijkingOmhoog, Double, "bijv. 10 voor max. 10% toegestaan (indien nvt, dan 100\?\? kiezen)"),
    SD_W(STR_NAUWK_FILTER, dMinWaardeAfwijking, Double, "bijv. 40 (voor zoekwaarde 235, mag dan minimaal 195 worden gevonden)"),
    SD_W(STR_NAUWK_FILTER, dMaxWaardeAfwijking, Double, "bijv. 15 (voor zoekwaarde 235, mag dan maximaal 250 worden gevonden)"))

SD_RECORD(STR_BETON_DLL_INFO,
    SD_W(STR_BETON_DLL_INFO, Size, Int, "Size van het structure, zodat Desel_Beton_Dlls() zekerheid heeft over de grootte van het structure aangeboden vanuit KRVRB.exe"),
    SD_HWND(STR_BETON_DLL_INFO, hWnd, kHwnd_STR_BETON_DLL_INFO),
    SD_W(STR_BETON_DLL_INFO, e2NormType, Short, "Normtype: NT_GEEN, NT_TGB, etc."),
    SD_W(STR_BETON_DLL_INFO, profdir, Tekst, "toegevoegd ivm. nodig bij geintegreerde liggers en bepaling gereduceerde doorsnedegrootheden"),
    SD_PAD("padding_1", 2),
    SD_REC(STR_BETON_DLL_INFO, ZoekFilter, STR_PRFDBS_ZOEKFILTER, "Zoekfilters tbv QNPROFIEL.MDB"),
    SD_W(STR_BETON_DLL_INFO, bUnitTesting, Int, "Is het programma in UNIT-testing mode actief\? Zo ja, dan zoveel mogelijk lokale assert's negeren"))

