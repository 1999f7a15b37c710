// The first page of the beam-family and punching modules: the picture of the member being
// entered, drawn by a static control through the graphics library on every paint.
#pragma once

#include "BetonPaginas.h"

class CKrgPagina;

// The drawing control (1179 of the page): finds the library's one container and draws its
// section work record (modules 0 to 3) or its punching record (5); nothing for other modules.
class CBetonDrawingInDlg : public CBCGPStatic {
public:
    void OnPaint() override;
    // Draws on a prepared context within the given size (drawing units); also used by tests.
    static void Teken(CKrgPagina* dc, float breedte, float hoogte);
};

class CBetonFiguur : public CBetonPagina {
public:
    explicit CBetonFiguur(CWnd* ouder);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    CBetonDrawingInDlg m_tekening;  // 1179
};

// Registers template 11154 (once).
void BetonFiguur_RegistreerSjabloon();
