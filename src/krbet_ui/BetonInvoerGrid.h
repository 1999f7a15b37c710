// The input grids of the concrete pages: a keyboard-friendly grid on the kit's grid control, and
// the load table of the bending-with-normal-force loads page (15 rows of NEd, MEd, NEser, MEser).
#pragma once

#include "BetonInvoer.h"
#include "plat_bcg_grid.h"

class EasyInputGrid : public CBCGPGridCtrl {
public:
    EasyInputGrid();
    ~EasyInputGrid() override = default;

    BCGPGRID_ITEM_INFO EindeBewerking{};
    bool EigenMarges = true;
    int Marge;
    int EnterStartBewerking = 1;
    int TabEindigtBewerking = 1;
    int LinksRechtsEindigtBewerking = 1;
    int OpNeerEindigtBewerking = 1;
    int HomeEndEindigtBewerking = 1;
    int EnterNaarVolgendeRij = 1;
    int RijToevoegenAanEinde = 1;

    int GetTextMargin() const override { return EigenMarges ? Marge : 3; }
    int GetRowExtraHeight() const override { return EigenMarges ? Marge : 2; }
    int GetHeaderExtraHeight() const override { return EigenMarges ? Marge : 2; }
    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // A value scaled to the screen resolution.
    static int Schaal(int waarde);

protected:
    int OnCreate() override;
    BOOL CanBeginInplaceEditOnChar(UINT key) override;
    void OnAfterInplaceEditCreated(CBCGPGridItem* item, HWND editor, int column) override;
    BOOL OnInplaceEditKeyDown(UINT key) override;
    BOOL CanEndInplaceEditOnChar(UINT key, bool shift, bool ctrl) override;
    BOOL OnEndInplaceEdit(BCGPGRID_ITEM_INFO* info) override;
    void OnGridDestroy() override;
    // The end-of-edit message posted to itself.
    LRESULT OnEindeBewerking(WPARAM wParam, LPARAM lParam);
};

class BetonBelastingGrid : public EasyInputGrid {
public:
    explicit BetonBelastingGrid(const STR_BETON_BELASTING_BUIGING* belasting) : m_pBelasting(belasting) {}
    DWORD m_dwStijl = 0;  // the creation style, with the class style bit 0x400 added

protected:
    int OnCreate() override;
    UINT OnGetDlgCode() override { return EasyInputGrid::OnGetDlgCode() | DLGC_WANTALLKEYS; }

private:
    const STR_BETON_BELASTING_BUIGING* m_pBelasting;
};
