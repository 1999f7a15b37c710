// The table wrapper of the input pages: a table control whose rows are the records of a
// KrGlobalArray and whose columns are bound, through variable-table bindings, to the fields of
// one edit buffer holding the current row. Rows and buffer, showing rows, column widths and
// headings, the window of the control, its notifications, cell checks and the one pending cell
// edit of the library.
#pragma once

#include <cstdint>

#include "KrGlobalArray.h"
#include "VarTabDef.h"
#include "plat_ogrid.h"

// The records that the table control takes.
using QnTabelDefinitie = OgDefinition;
using QnTabelKolom = OgColumn;
using QnTabelKop = OgHeader;
using QnTabelCel = OgCell;

struct QnTabel;
typedef int (*QnTabelRijCallback)(QnTabel* tabel, int rij, int code, void* menu);
typedef int (*QnTabelCelCallback)(HWND venster, QnTabel* tabel, int rij, int kolom);
typedef int (*QnTabelRijWissel)(HWND venster, QnTabel* tabel, int rij, int kolom, int* nieuweRij, int* nieuweKolom);
typedef void (*QnTabelRijKeuze)(QnTabel* tabel, int rij);

struct QnTabel {
    int32_t nummer;
    KrGlobalArray* rijen;
    HWND venster;
    const char* titel;
    QnTabelKolom* kolommen;
    QnTabelDefinitie* definitie;
    QnTabelKop* kop;
    QnVarBinding* bindingen;
    int32_t instellingId;
    QnTabelRijCallback rijCallback;  // 1 about to remove (0 refuses), 2 removed, 6 about to show
    char koppen[512];                // title;header title;heading;heading;...
    int32_t plaatsId;
    int32_t kindId;
    int32_t bufferRij;
    void* buffer;
    QnTabelCelCallback celGewijzigd;
    QnTabelRijWissel rijWissel;
    int32_t modus;  // 2 hidden and read-only, 3 read-only
    QnTabelRijKeuze rijKeuze;
    int32_t wijzigVlaggen;
};

inline constexpr int QNTABEL_WEIGER = 3;

// ---- rows and buffer ----
void QnTabel_SetRij(QnTabel* t, int rij);
int QnTabel_SchrijfRij(QnTabel* t);
void QnTabel_KopieerKolom(void* doel, const void* bron, const QnTabel* t, int kolom);
int QnTabel_VerwijderRij(QnTabel* t, int rij);

// ---- showing ----
void QnTabel_VernieuwRij(QnTabel* t, int rij, bool toevoegen);
void QnTabel_VernieuwAlles(QnTabel* t);
void QnTabel_Toon(QnTabel* t, int rij, int kolom);
void QnTabel_ToonEx(QnTabel* t, int rij, int kolom, bool activeer);
void QnTabel_Activeer(HWND venster);
void QnTabel_ZetHuidigeCel(QnTabel* t, int rij, int kolom);
bool QnTabel_RijenAanpasbaar(const QnTabel* t);
bool QnTabel_IsVerborgen(const QnTabel* t);

// ---- cells ----
void QnTabel_SetCelWaarde(HWND venster, int rij, int kolom, QnVarBinding b, int* doel, int waarde);
void QnTabel_ZetCelWaarde(HWND venster, int rij, int kolom, QnVarBinding b, void* waarde);
void QnTabel_ZetCelTekst(HWND venster, int rij, int kolom, const char* tekst);
void QnTabel_WisCel(HWND venster, int rij, int kolom);
const char* QnTabel_GetCelTekst(HWND venster, int rij, int kolom);
void QnTabel_ZetCelTekstBehoudSelectie(HWND venster, QnTabelCel* cel);
void QnTabel_VernieuwCel(QnTabel* t, int kolom);

// ---- widths and headings ----
void QnTabel_ParseTitels(char* koppen, QnTabel* t);
void QnTabel_LaadKolombreedtes(QnTabel* t);
void QnTabel_BewaarKolombreedtes(const QnTabel* t);

// ---- the window ----
int QnTabel_Plaats(HWND dialoog, QnTabel* t);
bool QnTabel_Maak(HWND ouder, QnTabel* t, int links, int boven, int rechts, int onder, void* appData);
bool TableCtrl_Create(HWND ouder, QnTabel* t, int links, int boven, int rechts, int onder, int kindId, void* appData);
LRESULT QnTabel_VensterCallBack(HWND venster, UINT code, WPARAM wParam, LPARAM lParam, void* pointer);
LRESULT QnTabel_DefCallBack(HWND venster, UINT code, WPARAM wParam, LPARAM lParam, void* pointer);

// ---- checks and the pending edit ----
int QnTabel_CelGewijzigd(HWND venster, QnTabel* t, int rij, int kolom, int vlaggen);
int QnTabel_ControleerCel(HWND venster, int rij, int kolom, const QnVarBinding* b, char* tekst, int grootte,
                          long* geheel, double* getal, bool tekensToetsen, bool terugschrijven);
int QnTabel_CelInvoer(HWND venster, int rij, int kolom, const QnVarBinding* b, long* waarde);
void QnTabel_ZetOpenstaand(HWND venster, QnTabel* t, int rij, int kolom);
int QnTabel_BevestigOpenstaand();
void QnTabel_WisOpenstaand();
// The table with the pending edit, or null.
QnTabel* QnTabel_Openstaand();
bool QnTabel_StuurRijBericht(HWND venster, UINT bericht, const char* rijRecord, const QnTabel* t);
void QnTabel_VulKolomLijst(HWND venster, int kolom, const char* groep);
void QnTabel_VulLijst(HWND lijst, const char* groep);
// Tests start from no pending edit.
void QnTabel_ResetState();
