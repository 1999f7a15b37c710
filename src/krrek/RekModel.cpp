// The frame model: creation, the building interface, the global mirror lists.
#include "RekModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "CombinatieLijst.h"
#include "KrConRekModel.h"
#include "ProfielKeuzeRecord.h"
#include "PtrArray.h"
#include "QnLibServices.h"
#include "QnWinServices.h"
#include "RekCodes.h"
#include "RekOpslag.h"
#include "RekProfielBibliotheek.h"
#include "StaalProfielVerwijzing.h"
#include "TTAssert.h"
#include "krutl.h"
#include "plat_krlib.h"
#include "QnString.h"

namespace {

// Builds the frame model record by record and manages its life from creation to release. Each add
// function makes room in a table, fills the record behind the last one and then raises the count
// in the shared counts record, so a count doubles as the index of the next free place. Materials,
// profiles and combinations are also written to global mirror lists at the same position. Load
// cases, nodes and members must exist before loads refer to them, and combinations before their
// factors. Once the model is filled, Rek_AllocResults creates the result records and checks that
// the tables and the references of the member parts are complete.
constexpr size_t kGroepBlok = 16384;

template <class T>
T* Nieuw(const char* tag, size_t count) {
    return static_cast<T*>(KRLIB_calloc(tag, count, sizeof(T), __FILE__, __LINE__));
}

// A text into a field of the given room, cut to room - 1 characters, the rest zero.
void Kopieer(char* doel, const char* bron, size_t ruimte) {
    std::memset(doel, 0, ruimte);
    if (bron) std::memcpy(doel, bron, strnlen(bron, ruimte - 1));
}

// Grows a table of per-load-case pointers by one entry.
template <class T>
bool GroeiPerGeval(T*** tabel, int n) {
    // With a chunk of 1 the table is resized for each case. The new pointer is not set here;
    // Rek_AddLoadCase makes it null.
    return Rek_GrowArray(tabel, n, 1) != 0;
}

// Raises a global mirror list to at least n records and hands out record n - 1 cleared.
void* SpiegelRecord(KrGlobalArray* lijst, int n, int recordSize) {
    if (!lijst) return nullptr;
    // n counts from 1. The list does not shrink: when it already holds 8 records and a new model
    // writes its first, record 0 is cleared and the count stays 8.
    const int lengte = std::max(lijst->count, n);
    if (lijst->capacity < lengte || lengte == 0) {
        if (lijst->recordSize == 0) lijst->recordSize = recordSize;
        if (lijst->limit == 0) lijst->limit = 65000;
        const bool hadData = lijst->data != nullptr;
        // Ten spare records are taken up to the limit: a length of 12 gives capacity 22, a length
        // of 64,995 gives 65,000. A length already beyond the limit still gets its own size.
        const int capaciteit = std::max(lengte, std::min(lengte + 10, lijst->limit));
        if (KrGlobalArray_Resize(lijst, capaciteit, 0) != 0) {
            if (hadData) OutOfMemoryAbort();  // without data the resize has stopped already
            return nullptr;
        }
    }
    lijst->count = lengte;
    // The step is the record size held by the list, which is the argument only when the list had
    // none yet. The pointer handed out lasts until the list is resized, so callers fill the record
    // at once.
    char* record = static_cast<char*>(lijst->data) + static_cast<size_t>(n - 1) * lijst->recordSize;
    std::memset(record, 0, lijst->recordSize);
    return record;
}

// The material lookup shared by Rek_AddMaterial and Rek_AddProfile.
bool ZoekMateriaal(const char* soort, int16_t norm, const char* kwaliteit, RekPrfMateriaal* mat) {
    const RekProfielBibliotheek& prf = Rek_PrfBibliotheek();
    char normNaam[16] = {0};
    if (prf.GetNormNaam) prf.GetNormNaam(norm, normNaam, sizeof normNaam);
    *mat = RekPrfMateriaal{};
    // Any quality other than "Handmatig", a null one included, is looked up by name, with the
    // steel grade as a second chance. "Handmatig" takes the standard material of the first quality
    // that the library gives for this kind and norm.
    if (!kwaliteit || std::strcmp(kwaliteit, "Handmatig") != 0) {
        int status = prf.GetMateriaalData ? prf.GetMateriaalData(soort, normNaam, kwaliteit, mat) : 1;
        const double selectie[5] = {1, 0.0, 100.0, 0.0, 10000.0};
        Rek_SteelGradeFromName(kwaliteit, normNaam, selectie, mat, &status);
        return status == 0;
    }
    char eerste[16] = {0};
    if (!prf.EersteKwaliteit || !prf.EersteKwaliteit(soort, normNaam, eerste, sizeof eerste)) eerste[0] = '\0';
    return prf.GetStdMateriaal && prf.GetStdMateriaal(soort, normNaam, eerste, mat) != 0;
}

// Adds group record n - 1, keeping the records before it: the table grows by one element
// pointer, and by one chunk of 16,384 bytes when the last chunk is full.
bool GroeiGroepen(STR_REK_MODEL* m, int n) {
    const int perBlok = std::max<int>(1, static_cast<int>(kGroepBlok / sizeof(STR_REK_STAAFGROEP)));
    const int i = n - 1;
    // The records live in chunks that are not resized, so pointers to them stay valid while the
    // two pointer tables grow. With 50 records to a chunk, n = 51 gives i = 50: a new chunk is
    // made, and the record is number 0 of chunk 1.
    if (i % perBlok == 0) {
        void* blok = KRLIB_calloc("PtrArrayChunk", perBlok, sizeof(STR_REK_STAAFGROEP), __FILE__, __LINE__);
        if (!blok) return false;
        void* tabel = KRLIB_realloc("PtrArrayChunks", m->groepBlokken, m->nGroepBlokken + 1, sizeof(void*),
                                    __FILE__, __LINE__);
        if (!tabel) {
            // The new chunk is not yet in any table, so it has to be released here or it would be
            // lost.
            KRLIB_Free("PtrArrayChunk", &blok, sizeof(STR_REK_STAAFGROEP), __FILE__, __LINE__);
            return false;
        }
        m->groepBlokken = static_cast<void**>(tabel);
        m->groepBlokken[m->nGroepBlokken++] = blok;
    }
    void* el = KRLIB_realloc("PtrArray", m->groepen, n, sizeof(void*), __FILE__, __LINE__);
    if (!el) return false;
    m->groepen = static_cast<STR_REK_STAAFGROEP**>(el);
    m->groepen[i] = static_cast<STR_REK_STAAFGROEP*>(m->groepBlokken[i / perBlok]) + i % perBlok;
    return true;
}

// Appends one support entry for a node number counted from 1. The node's record must already stand
// in the table, though it need not be counted yet, because its supported mark is set here.
bool VoegOplegToe(STR_REK_MODEL* m, int knoop, int soort, int richting, double waarde, int diagram) {
    STR_REK_AANTALLEN* a = m->aantallen;
    // Room for every entry: a node can receive six (three supports or springs and three
    // prescribed displacements).
    if (!Rek_GrowArray(&m->opleggingen, a->nOpleggingen, 10)) return false;
    STR_REK_OPLEGGING& o = m->opleggingen[a->nOpleggingen];
    o = STR_REK_OPLEGGING{};
    o.knoop = knoop;
    o.soort = soort;
    o.richting = richting;
    o.waarde = waarde;
    o.diagram = diagram;
    ++a->nOpleggingen;
    m->knopen[knoop - 1].ondersteund = 1;
    return true;
}

// The node's moment-rotation diagram; its number, or -1 when a new one would exceed 100 rows
// or memory ran out.
int Diagram(STR_REK_MODEL* m, double kr, double Mmin, double Mplus) {
    // The limits are pushed at least 0.001 away from zero on their own side, so that Mmin stays
    // negative, Mplus positive and the two corner rotations apart. The caller passes kr above
    // zero, which the divisions need.
    Mmin = std::min(Mmin, -static_cast<double>(0.001f));
    Mplus = std::max(Mplus, static_cast<double>(0.001f));
    const double p = Mmin / kr;
    const double q = Mplus / kr;
    // The outer points extend the two plateaus far past the corners. With kr = 1000, Mmin = -50
    // and Mplus = 80 the rotations are -1000, -0.05, 0.08, 1000 and the moments -50, -50, 80, 80.
    // For a soft spring the second term takes over: p = -500 gives -5500.
    const double phi0 = std::min(-1000.0, p - 10 * std::fabs(p));
    const double phi3 = std::max(1000.0, q + 10 * std::fabs(q));
    const double rot[4] = {phi0, p, q, phi3};
    const double mom[4] = {Mmin, Mmin, Mplus, Mplus};
    // Nodes with an equal diagram share it. The search returns the first row, and four rows to a
    // diagram make row 8 diagram 2.
    const int gelijk = Rek_SameDiagram(m, rot, mom);
    if (gelijk >= 0) return gelijk / 4;
    STR_REK_AANTALLEN* a = m->aantallen;
    if (a->nDiagramRijen + 4 > kRekMaxDiagramRijen) return -1;
    if (!Rek_GrowArray(&m->diagrammen, a->nDiagramRijen, 4)) return -1;
    const int nummer = a->nDiagramRijen / 4;
    for (int r = 0; r < 4; ++r) {
        STR_REK_VEERDIAGRAM& d = m->diagrammen[a->nDiagramRijen + r];
        d.diagram = nummer;
        d.rij = r;
        d.rotatie = rot[r];
        d.moment = mom[r];
    }
    a->nDiagramRijen += 4;
    return nummer;
}

}  // namespace

// Makes room for the record at index count, to be called before that record is written. Memory is
// resized only when count is a multiple of chunk: with chunk 10, count 0 gives 10 places, counts 1
// to 9 change nothing and count 10 gives 20. A table must therefore keep the same chunk in all
// calls and must not step over a multiple. On failure the result is 0 and the old array pointer is
// kept.
int Rek_GrowArray(void** array, int count, int chunk, int recordSize) {
    if (chunk <= 0 || count % chunk != 0) return 1;
    const size_t n = static_cast<size_t>(count) + static_cast<size_t>(chunk);
    void* p = KRLIB_realloc("RekArray", *array, n, static_cast<size_t>(recordSize), __FILE__, __LINE__);
    if (!p) return 0;
    *array = p;
    return 1;
}

int Rek_CreateModel(STR_REK_MODEL** slot) {
    // A model still in the slot is reset first, so the slot can be used again without a separate
    // release.
    if (*slot) {
        Rek_ResetModel(*slot, 0);
        *slot = nullptr;
    }
    STR_REK_MODEL* m = Nieuw<STR_REK_MODEL>("STR_REK_MODEL", 1);
    if (!m) return REK_GEHEUGEN;
    SetHuidigRekModel(m);
    *slot = m;
    Rek_ResetStore();
    m->huidigeSelectie = -10;
    m->tweedeSelectie = -1;
    m->extremenSoort = -1;
    m->aantallen = Nieuw<STR_REK_AANTALLEN>("STR_REK_AANTALLEN", 1);
    // When the counts record cannot be made, the slot already holds the new model, so the caller
    // still has it to release.
    return m->aantallen ? REK_OK : REK_GEHEUGEN;
}

int Rek_FreeModel(STR_REK_MODEL** slot) {
    // Without a model the reset is skipped, but the store is ended all the same. The slot is null
    // afterwards, so a second call does not touch the old model.
    if (*slot) {
        Rek_ResetModel(*slot, 0);
        SetHuidigRekModel(nullptr);
    }
    *slot = nullptr;
    Rek_EndStore();
    return 1;
}

void Rek_SteelGradeFromName(const char* kwaliteit, const char* /*normNaam*/, const double selectie[5],
                            RekPrfMateriaal* mat, int* status) {
    const RekProfielBibliotheek& prf = Rek_PrfBibliotheek();
    // Steps in only for status 600 with a name the library takes for steel; in other cases status
    // and material stay as the first lookup left them.
    if (*status != 600 || !kwaliteit || !prf.IsStaal || !prf.IsStaal(kwaliteit)) return;
    float sterkte = 0.0f;
    // The first character is skipped and the number behind it read, so S235 gives 235. A name
    // without a number, or with one of 1 or less, leaves the status at 600 and the lookup fails.
    if (kwaliteit[0] == '\0' || std::sscanf(kwaliteit + 1, "%f", &sterkte) != 1 || !(sterkte > 1.0f)) return;
    if (prf.GetMateriaalVanKwaliteit && prf.GetMateriaalVanKwaliteit("Staal", sterkte, selectie, mat) == 0) {
        mat->m_RekenwaardeVloeispanning = sterkte;
        *status = 0;
    }
}

int Rek_AddMaterial(STR_REK_MODEL* model, const char* soort, int16_t norm, const char* kwaliteit, double sterkte) {
    STR_REK_AANTALLEN* a = model->aantallen;
    RekPrfMateriaal mat;
    // The lookup comes before any growth, so an unknown quality leaves the model unchanged.
    if (!ZoekMateriaal(soort, norm, kwaliteit, &mat)) return 0;
    if (!Rek_GrowArray(&model->materialen, a->nMaterialen, 5)) return 0;
    STR_REK_MATERIAAL& r = model->materialen[a->nMaterialen];
    r = STR_REK_MATERIAAL{};
    Kopieer(r.naam, kwaliteit, sizeof r.naam);
    r.poisson = mat.m_PoissonFactor;
    r.E = r.E2 = mat.m_ElasticiteitsModulusMechanica;
    r.alpha = mat.m_UitzettingcoefficientAlpha;
    // The argument sterkte is used as the specific weight here, but just for material kind 3, a
    // norm other than 1 and a positive value. Otherwise the library's weight holds.
    r.gamma = (mat.m_e2MatSoort == 3 && norm != 1 && sterkte > 0) ? sterkte : mat.m_SoortelijkGewicht;
    r.fy = r.fy2 = mat.m_RekenwaardeVloeispanning;
    ++a->nMaterialen;

    // The count has been raised already, so it serves as the record number from 1 that
    // SpiegelRecord expects.
    auto* s = static_cast<MateriaalKeuzeRecord*>(
        SpiegelRecord(StaalModule_Materialen(), a->nMaterialen, sizeof(MateriaalKeuzeRecord)));
    if (!s) return 0;
    // The leading fields take the record's name, five doubles, four doubles and the low half of
    // its first zero 32-bit field; the kind is steel.
    std::memcpy(s, &r, offsetof(MateriaalKeuzeRecord, MatSoort));
    s->MatSoort = 1;
    s->Sterkte = r.fy;
    s->Waarde14 = r.gamma;
    return 1;
}

int Rek_AddProfile(STR_REK_MODEL* model, const char* naam, const char* soort, int16_t norm, const char* kwaliteit) {
    const RekProfielBibliotheek& prf = Rek_PrfBibliotheek();
    STR_REK_AANTALLEN* a = model->aantallen;
    char buf[48];
    Kopieer(buf, naam, sizeof buf);
    QN_TrimRight(buf);
    if (prf.ProfielNormalize) prf.ProfielNormalize(buf, sizeof buf);
    RekPrfProfiel p{};
    if (!prf.GetProfielData || prf.GetProfielData(buf, &p) != 0) return 0;
    RekPrfMateriaal mat;
    if (!ZoekMateriaal(soort, norm, kwaliteit, &mat)) return 0;
    // For kinds other than 1 the mass per metre follows from the chosen material: a specific
    // weight of 5 becomes 500 kg/m3, and with an area of 20,000 mm2 this gives 500 * 20,000 / 1e6
    // = 10 kg/m.
    if (mat.m_e2MatSoort != 1) p.m_G = p.m_GH = mat.m_SoortelijkGewicht / 10 * 1000 * p.m_A / 1e6;
    if (!Rek_GrowArray(&model->profielen, a->nProfielen, 5)) return 0;

    STR_REK_PROFIEL& r = model->profielen[a->nProfielen];
    r = STR_REK_PROFIEL{};
    r.type = p.m_e2ProfielType;
    Kopieer(r.naam, p.m_ProfielNaam, sizeof r.naam);
    const bool zwak = p.richt == 'Z';
    // Taken from the name before the direction letter is added. This type serves the letter alone;
    // r.type keeps the library's value.
    const int16_t type = prf.BepaalProfielTypeUitNaam ? prf.BepaalProfielTypeUitNaam(r.naam) : r.type;
    if (prf.AddRichtingLetter) prf.AddRichtingLetter(r.naam, sizeof r.naam, zwak ? REK_PRF_ZWAKKE_AS : REK_PRF_STERKE_AS, type);
    const double mm = 1e-3, mm2 = 1e-6, mm4 = 1e-12;
    r.h = (zwak ? p.m_b : p.m_h) * mm;
    r.b = (zwak ? p.m_h : p.m_b) * mm;
    r.I = (zwak ? p.m_I_z : p.m_I_y) * mm4;
    r.Iander = (zwak ? p.m_I_y : p.m_I_z) * mm4;
    r.zwaartepuntIn = (zwak ? p.m_y_z : p.m_z_z) * mm;
    r.zwaartepuntDwars = (zwak ? p.m_z_z : p.m_y_z) * mm;
    r.A = p.m_A * mm2;
    r.It = p.m_I_t * mm4;
    r.tf = p.m_tf * mm;
    r.tw = p.m_tw * mm;
    r.r = p.m_r * mm;
    // kg/m over kg/m3 is already m2
    const bool raat = prf.IsRaatProfiel && prf.IsRaatProfiel(r.type);
    // A castellated section gets the area that matches its mass: 31.4 kg/m with a specific weight
    // of 78.5 gives 31.4 / 7850 = 0.004 m2. Without a usable weight the plain area is taken.
    r.Aeg = raat && mat.m_SoortelijkGewicht > 0 ? p.m_G / (mat.m_SoortelijkGewicht / 10 * 1000) : r.A;
    ++a->nProfielen;

    auto* s = static_cast<ProfielKeuzeRecord*>(
        SpiegelRecord(StaalModule_Profielen(), a->nProfielen, sizeof(ProfielKeuzeRecord)));
    if (!s) return 0;
    s->Soort = static_cast<uint16_t>(r.type);
    // Eight doubles are copied in one go from Hoogte onward, so the order here must match the
    // order of the fields in the mirror record. The two shear values were cleared with r and are
    // not filled here.
    const double blok[8] = {r.h, r.b, r.A, r.It, r.I, r.Iander, r.afschuifUit, r.afschuif};
    std::memcpy(&s->Hoogte, blok, sizeof blok);
    std::memcpy(s->Maten, r.paren, sizeof s->Maten);
    s->tf = r.tf;
    s->tw = r.tw;
    s->r = r.r;
    s->Zs = r.zwaartepuntIn;
    s->Ys = r.zwaartepuntDwars;
    s->Reservekort = static_cast<int16_t>(r.res2 & 0xFFFF);
    s->MatNr = 1;
    s->VormType = -1;
    // 65536 is 0x00010000: in little-endian order the first half, StafTypeTrekDruk, becomes 0 and
    // the second, ElemType, becomes 1.
    const int32_t vast = 65536;  // one 32-bit write over StafTypeTrekDruk and ElemType
    std::memcpy(&s->StafTypeTrekDruk, &vast, sizeof vast);
    Kopieer(s->Naam, r.naam, sizeof s->Naam);
    s->AGemiddeld = r.Aeg;
    return 1;
}

// Refers to the profile added last, so it belongs directly after Rek_AddProfile; a second call for
// the same profile overwrites the first. materiaal is an index from 0 here, while the member parts
// hold material numbers from 1.
int Rek_AddProfileReference(STR_REK_MODEL* model, int materiaal, int /*notRead*/) {
    const STR_REK_AANTALLEN* a = model->aantallen;
    if (a->nProfielen < 1 || materiaal < 0 || materiaal >= a->nMaterialen) return 0;
    auto* v = static_cast<StaalProfielVerwijzing*>(
        SpiegelRecord(StaalProfielVerwijzingen(), a->nProfielen, sizeof(StaalProfielVerwijzing)));
    if (!v) return 0;
    StaalProfielVerwijzing_Init(v);
    v->fy = static_cast<float>(model->materialen[materiaal].fy);
    v->inGebruik = 1;
    // The stored profile is an index from 0: after three profiles it is 2.
    v->eersteProfiel = static_cast<int16_t>(a->nProfielen - 1);
    v->aantalProfielen = 1;
    v->laatste = 0;
    return 1;
}

// Returns the row index of the first matching diagram, not its number, or -1 when there is none.
// It steps by four rows, which holds as long as rows are added in whole diagrams. The tolerance of
// 1e-10 is absolute for both rotation and moment.
int Rek_SameDiagram(const STR_REK_MODEL* model, const double rotaties[4], const double momenten[4]) {
    const int n = model->aantallen->nDiagramRijen;
    for (int i = 0; i + 4 <= n; i += 4) {
        bool gelijk = true;
        for (int r = 0; r < 4 && gelijk; ++r) {
            const STR_REK_VEERDIAGRAM& d = model->diagrammen[i + r];
            gelijk = std::fabs(d.rotatie - rotaties[r]) <= 1e-10 && std::fabs(d.moment - momenten[r]) <= 1e-10;
        }
        if (gelijk) return i;
    }
    return -1;
}

int Rek_AddNode(STR_REK_MODEL* model, double x, double z, double kx, double kz, double kr, double Mmin, double Mplus,
                double ux, double uz, double ur) {
    STR_REK_AANTALLEN* a = model->aantallen;
    const int n = a->nKnopen;
    if (!Rek_GrowArray(&model->knopen, n, 10)) return 0;
    // A model without supports still needs this table, because Rek_AllocResults rejects a null
    // pointer.
    if (!model->opleggingen && !Rek_GrowArray(&model->opleggingen, 0, 10)) return 0;
    STR_REK_KNOOP& k = model->knopen[n];
    k = STR_REK_KNOOP{};
    k.nummer = n + 1;
    k.x = x;
    k.z = z;

    // A node that cannot be added takes its entries back, so that they do not pass to the
    // next node that is added.
    const int opl0 = a->nOpleggingen;
    auto mislukt = [&]() {
        // Only the support count goes back. Diagram rows made meanwhile stay and can be matched by
        // a later node.
        a->nOpleggingen = opl0;
        return 0;
    };
    const double veren[3] = {kx, kz, kr};
    for (int i = 0; i < 3; ++i) {
        const double v = veren[i];
        // Written as a negation so that zero, negative values and a NaN are all passed over as no
        // spring.
        if (!(v > 1e-15)) continue;
        // Directions are coded 1, 3 and 5 for x, z and rotation.
        const int richting = 2 * i + 1;
        // A rotation spring with a moment limit becomes a diagram; the others are rigid or elastic
        // supports, depending on whether the stiffness exceeds kRekStarGrens.
        if (richting == 5 && (std::fabs(Mmin) >= 1e-10 || std::fabs(Mplus) >= 1e-10)) {
            const int diagram = Diagram(model, v, Mmin, Mplus);
            if (diagram < 0) return mislukt();  // the node is not counted
            if (!VoegOplegToe(model, n + 1, REK_OPL_DIAGRAM, richting, 0.0, diagram)) return mislukt();
        } else if (!VoegOplegToe(model, n + 1, v > kRekStarGrens ? REK_OPL_STAR : REK_OPL_VEER, richting, v, -1)) {
            return mislukt();
        }
    }
    const double voorgeschreven[3] = {ux, uz, ur};
    for (int i = 0; i < 3; ++i) {
        // A prescribed displacement of zero gives no entry, so a fixed direction has to come in
        // through its stiffness.
        if (!(std::fabs(voorgeschreven[i]) > krutl::kDblEpsilon)) continue;
        if (!VoegOplegToe(model, n + 1, REK_OPL_VOORGESCHREVEN, 2 * i + 1, voorgeschreven[i], -1)) return mislukt();
    }
    a->nKnopen = n + 1;
    return 1;
}

// Adds the next member of a chain: member n + 1 runs from node n + 1 to node n + 2, whatever nodes
// are passed. Members must therefore be added in the order of the nodes. Each gets one part and a
// group of its own; profiel and materiaal are numbers from 1, not checked until Rek_AllocResults.
int Rek_AddMember(STR_REK_MODEL* model, int /*beginKnoop*/, int /*eindKnoop*/, int profiel, int materiaal,
                  double lengte) {
    STR_REK_AANTALLEN* a = model->aantallen;
    const int n = a->nElementen;
    // All tables grow before a record is written, and the counts rise at the very end, so after a
    // failure the counts still describe the old model.
    if (!Rek_GrowArray(&model->staafNamen, n, 1) || !Rek_GrowArray(&model->staven, n, 1) ||
        !Rek_GrowArray(&model->staafDelen, a->nStaafDelen, 1) || !Rek_GrowArray(&model->volgorde, n, 1) ||
        !Rek_GrowArray(&model->deelIndex, n, 1) || !GroeiGroepen(model, n + 1))
        return 0;

    STR_REK_STAAF& s = model->staven[n];
    s = STR_REK_STAAF{};
    s.soort = 1;
    s.nummer = s.nummer2 = s.nummer3 = n + 1;
    s.beginKnoop = n + 1;
    s.eindKnoop = n + 2;
    for (int i = 0; i < 12; ++i) s.veren[i] = kRekStar;
    s.nDelen = 1;
    s.een = 1;
    s.lengte = lengte;
    s.minEen = -1;

    STR_REK_STAAFDEEL& d = model->staafDelen[a->nStaafDelen];
    d = STR_REK_STAAFDEEL{};
    d.staaf = n + 1;
    d.een = 1;
    d.lengte = lengte;
    d.profiel = profiel;
    d.materiaal = materiaal;

    STR_REK_STAAFGROEP& g = *model->groepen[n];
    g = STR_REK_STAAFGROEP{};
    g.een = 1;
    g.groep = n + 1;
    g.eersteInVolgorde = n;
    g.nStaven = 1;
    g.lengte = lengte;
    g.beginKnoop = n + 1;
    g.eindKnoop = n + 2;

    model->volgorde[n] = n;
    // The parts have their own count, so the index of the member's part is stored separately.
    model->deelIndex[n] = a->nStaafDelen;
    ++a->nStaven;
    ++a->nElementen;
    ++a->nStaafDelen;
    ++model->staafTeller;
    return 1;
}

int Rek_AddLoadCase(STR_REK_MODEL* model, const char* naam, double eigenGewichtFactor) {
    STR_REK_AANTALLEN* a = model->aantallen;
    const int n = a->nBelastingGevallen;
    if (!Rek_GrowArray(&model->gevallen, n, 1) || !GroeiPerGeval(&model->knoopBel, n) ||
        !GroeiPerGeval(&model->staafBel, n) || !GroeiPerGeval(&model->tempBel, n))
        return 0;
    STR_REK_BELASTINGGEVAL& g = model->gevallen[n];
    g = STR_REK_BELASTINGGEVAL{};
    g.nummer = n + 1;
    Kopieer(g.naam, naam, sizeof g.naam);
    g.factor = 1.0;
    g.egZ = eigenGewichtFactor;
    // The pointers must be null, because the first load of the case hands them to Rek_GrowArray as
    // the old array.
    model->knoopBel[n] = nullptr;
    model->staafBel[n] = nullptr;
    model->tempBel[n] = nullptr;
    a->nBelastingGevallen = n + 1;
    return 1;
}

int Rek_AddNodeLoad(STR_REK_MODEL* model, int geval, int knoop, int soort, double waarde, double factor) {
    // A load without effect counts as done and takes no place. This comes before the range check,
    // so a zero load on an unknown node also returns 1.
    if (std::fabs(waarde * factor) < 1e-15) return 1;
    STR_REK_AANTALLEN* a = model->aantallen;
    if (geval < 1 || geval > a->nBelastingGevallen || knoop < 1 || knoop > a->nKnopen) return 0;
    STR_REK_BELASTINGGEVAL& g = model->gevallen[geval - 1];
    // The count of the case itself is the index, since each case has its own array; the total in
    // the counts record is kept beside it.
    if (!Rek_GrowArray(&model->knoopBel[geval - 1], g.nKnoopBel, 5)) return 0;
    STR_REK_KNOOPBELASTING& b = model->knoopBel[geval - 1][g.nKnoopBel];
    b = STR_REK_KNOOPBELASTING{};
    b.geval = geval;
    b.knoop = knoop;
    b.soort = soort;
    b.waarde = waarde;
    b.factor = factor;
    ++g.nKnoopBel;
    ++a->nKnoopBelastingen;
    return 1;
}

int Rek_AddMemberLoad(STR_REK_MODEL* model, int geval, int staaf, int soort, double waarde1, double waarde2,
                      double pos1, double pos2, double factor) {
    STR_REK_AANTALLEN* a = model->aantallen;
    // Numbers run from 1. Unlike a node load, a member load of zero is stored as well.
    if (geval < 1 || geval > a->nBelastingGevallen || staaf < 1 || staaf > a->nElementen) return 0;
    STR_REK_BELASTINGGEVAL& g = model->gevallen[geval - 1];
    if (!Rek_GrowArray(&model->staafBel[geval - 1], g.nStaafBel, 10)) return 0;
    STR_REK_STAAFBELASTING& b = model->staafBel[geval - 1][g.nStaafBel];
    b = STR_REK_STAAFBELASTING{};
    b.geval = geval;
    b.staaf = staaf;
    b.soort = soort;
    b.pos1 = pos1;
    b.pos2 = pos2;
    b.waarde1 = waarde1;
    b.waarde2 = waarde2;
    b.factor = factor;
    ++g.nStaafBel;
    ++a->nStaafBelastingen;
    return 1;
}

int Rek_AddCombination(STR_REK_MODEL* model, const char* naam, int type) {
    STR_REK_AANTALLEN* a = model->aantallen;
    const int n = a->nCombinaties;
    if (!Rek_GrowArray(&model->combinaties, n, 1) || !Rek_GrowArray(&model->eersteFactor, n, 1)) return 0;
    STR_REK_COMBINATIE& c = model->combinaties[n];
    c = STR_REK_COMBINATIE{};
    c.nummer = n + 1;
    c.type = type;
    c.een = 1;
    Kopieer(c.naam, naam, sizeof c.naam);
    // -1 marks a combination without factors until the first one is added.
    model->eersteFactor[n] = -1;
    a->nCombinaties = n + 1;

    auto* s = static_cast<STR_GLOBALE_COMBINATIE*>(
        SpiegelRecord(GetGlobaleCombinatieLijst(), n + 1, sizeof(STR_GLOBALE_COMBINATIE)));
    if (!s) return 0;
    Kopieer(s->naam, naam, sizeof s->naam);
    s->type = type;
    return 1;
}

int Rek_AddCombinationFactor(STR_REK_MODEL* model, int combinatie, int geval, double factor) {
    STR_REK_AANTALLEN* a = model->aantallen;
    if (combinatie < 1 || combinatie > a->nCombinaties || geval < 1 || geval > a->nBelastingGevallen) return 0;
    const int n = a->nCombinatieFactoren;
    if (!Rek_GrowArray(&model->factoren, n, 10)) return 0;
    STR_REK_COMBINATIEFACTOR& f = model->factoren[n];
    f = STR_REK_COMBINATIEFACTOR{};
    f.combinatie = combinatie;
    f.geval = geval;
    f.factor = factor;
    STR_REK_COMBINATIE& c = model->combinaties[combinatie - 1];
    // Just the position of the first factor and their number are kept. The factors of one
    // combination form an unbroken run only if they are added before those of the next.
    if (c.nFactoren == 0) model->eersteFactor[combinatie - 1] = n;
    ++c.nFactoren;
    a->nCombinatieFactoren = n + 1;

    KrGlobalArray* lijst = GetGlobaleCombinatieLijst();
    // The mirror is optional: without its list or entry the factor is still added to the model.
    if (lijst && lijst->data && combinatie <= lijst->count) {
        auto* s = static_cast<STR_GLOBALE_COMBINATIE*>(lijst->data) + (combinatie - 1);
        const int k = s->nFactoren;
        if (k < kMaxCombinatieFactoren) {  // the entry holds 26 factors; the model keeps every one
            s->factoren[k].belastingGeval = static_cast<int16_t>(geval);
            s->factoren[k].res = 0;
            s->factoren[k].factor = factor;
            s->nFactoren = static_cast<int16_t>(std::max(k + 1, static_cast<int>(s->nFactoren)));
        }
    }
    return 1;
}

int Rek_AllocResults(STR_REK_MODEL* model) {
    STR_REK_AANTALLEN* a = model->aantallen;
    // Earlier results are released first, so the call can be repeated after the model has grown.
    Rek_FreeResultRecords(model);
    model->resultaatBlok = KRLIB_calloc("RekResultaatBlok", 1, 64, __FILE__, __LINE__);
    model->kop = Nieuw<STR_REK_RESULTAATKOP>("STR_REK_RESULTAATKOP", 1);
    model->knoopRes[0] = Nieuw<STR_REK_KNOOPRESULTAAT>("STR_REK_KNOOPRESULTAAT", a->nKnopen);
    model->knoopRes[1] = Nieuw<STR_REK_KNOOPRESULTAAT>("STR_REK_KNOOPRESULTAAT", a->nKnopen);
    model->omhullende = Nieuw<STR_REK_KNOOPRESULTAAT>("STR_REK_KNOOPRESULTAAT", 2 * static_cast<size_t>(a->nKnopen));
    model->staafRes = Nieuw<STR_REK_STAAFRESULTAAT>("STR_REK_STAAFRESULTAAT", a->nElementen);
    // Every member part must name a profile and a material of the model.
    bool verwijzingen = true;
    for (int i = 0; i < a->nStaafDelen && model->staafDelen; ++i) {
        const STR_REK_STAAFDEEL& d = model->staafDelen[i];
        verwijzingen = verwijzingen && d.profiel >= 1 && d.profiel <= a->nProfielen && d.materiaal >= 1 &&
                       d.materiaal <= a->nMaterialen;
    }
    // The allocations above are checked together here. REK_GEHEUGEN therefore also stands for a
    // bad reference or a table that was not filled, such as a model without load cases. The
    // first-factor table counts only when there are combinations.
    const bool compleet = verwijzingen && model->knopen && model->opleggingen && model->staafNamen && model->staven &&
                          model->staafDelen && model->profielen && model->materialen && model->gevallen &&
                          model->knoopBel && model->staafBel && model->tempBel && model->groepen &&
                          model->volgorde && model->deelIndex && model->resultaatBlok && model->kop &&
                          model->knoopRes[0] && model->knoopRes[1] && model->omhullende && model->staafRes &&
                          (a->nCombinaties == 0 || model->eersteFactor);
    return compleet ? REK_OK : REK_GEHEUGEN;
}

// Lists for each node the members that meet there, as indices from 0, by walking over both ends of
// every member. The caller owns the table and releases it with Rek_FreeNodeMemberTable.
RekKnoopStaafTabel* Rek_NewNodeMemberTable(const STR_REK_MODEL* model) {
    const STR_REK_AANTALLEN* a = model->aantallen;
    auto* t = Nieuw<RekKnoopStaafTabel>("RekKnoopStaafTabel", 1);
    if (!t) {
        OutOfMemoryAbort();
        return nullptr;
    }
    t->nKnopen = a->nKnopen;
    t->knopen = Nieuw<RekKnoopStaven>("RekKnoopStaven", a->nKnopen);
    bool ok = t->knopen != nullptr;
    for (int i = 0; ok && i < a->nElementen; ++i) {
        const int eind[2] = {model->staven[i].beginKnoop, model->staven[i].eindKnoop};
        for (int k : eind) {
            if (k < 1 || k > a->nKnopen) continue;
            RekKnoopStaven& ks = t->knopen[k - 1];
            // Room is added five members at a time, so a node with six members has capacity 10.
            if (ks.aantal == ks.capaciteit) {
                void* p = KRLIB_realloc("RekKnoopStaven", ks.staven, ks.capaciteit + 5, sizeof(int32_t), __FILE__,
                                        __LINE__);
                if (!p) {
                    ok = false;
                    break;
                }
                ks.staven = static_cast<int32_t*>(p);
                ks.capaciteit += 5;
            }
            ks.staven[ks.aantal++] = i;
        }
    }
    if (!ok) {
        // Lists built so far are released too; the free function copes with a table whose node
        // array was not made.
        Rek_FreeNodeMemberTable(t);
        OutOfMemoryAbort();
        return nullptr;
    }
    return t;
}

void Rek_FreeNodeMemberTable(RekKnoopStaafTabel* tabel) {
    if (!tabel) return;
    // The lists per node go before the array that holds their pointers.
    if (tabel->knopen) {
        for (int i = 0; i < tabel->nKnopen; ++i)
            KRLIB_Free("RekKnoopStaven", &tabel->knopen[i].staven, sizeof(int32_t), __FILE__, __LINE__);
        KRLIB_Free("RekKnoopStaven", &tabel->knopen, sizeof(RekKnoopStaven), __FILE__, __LINE__);
    }
    KRLIB_Free("RekKnoopStaafTabel", &tabel, sizeof(RekKnoopStaafTabel), __FILE__, __LINE__);
}

void Init_of_Exit_KRREK(const char* caller, int flag) { KRAPP_Init_of_Exit_SignOn(caller, "KRREK", flag); }

float Rel_Info_KRREK() { return LibVersion(3, 82, 0, 0); }
