// Device contexts of the headless window model: a context of a window keeps its text colour and
// background mode until it is released; nothing is drawn.
#pragma once

#include "plat_win32.h"

#define TRANSPARENT 1
#define OPAQUE 2
#define CLR_INVALID 0xFFFFFFFFu

HDC WINAPI GetDC(HWND wnd);
int WINAPI ReleaseDC(HWND wnd, HDC dc);
COLORREF WINAPI SetTextColor(HDC dc, COLORREF colour);
COLORREF WINAPI GetTextColor(HDC dc);
int WINAPI SetBkMode(HDC dc, int mode);
int WINAPI GetBkMode(HDC dc);

// The capabilities of a context: the primary monitor of the display model at 96 dots per inch
// (sizes in whole millimetres); 0 for another index or an unknown context.
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define LOGPIXELSX 88
#define LOGPIXELSY 90
int WINAPI GetDeviceCaps(HDC dc, int index);
// The mapping mode of a context (MM_TEXT when made); the previous mode, or 0 for an unknown
// context or a mode outside MM_TEXT..MM_ANISOTROPIC.
#define MM_TEXT 1
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8
int WINAPI SetMapMode(HDC dc, int mode);
int WINAPI GetMapMode(HDC dc);

// ---- pens, rectangles and image lists -------------------------------------------------------
// A pen is its style, width and colour; a rectangle drawn on a context is recorded with the pen
// selected into it (see win32::DrawnShapes).
#define PS_SOLID 0
struct HPEN__;
typedef HPEN__* HPEN;
typedef void* HGDIOBJ;
HPEN WINAPI CreatePen(int style, int width, COLORREF colour);
// Selects a pen made by CreatePen into the context; answers the one selected before (null for none).
HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object);
BOOL WINAPI DeleteObject(HGDIOBJ object);
BOOL WINAPI Rectangle(HDC dc, int left, int top, int right, int bottom);

// Image lists from a bitmap resource (type RT_BITMAP, folder BITMAP of a resource module, a
// device-independent bitmap of 24 or 32 bits without compression, with or without its file
// header). The images are the bitmap cut into strips of the image width, left to right.
#define RT_BITMAP MAKEINTRESOURCE(2)
#define IMAGE_BITMAP 0
#define ILD_NORMAL 0x0000u
#define ILD_TRANSPARENT 0x0001u
struct HIMAGELIST__;
typedef HIMAGELIST__* HIMAGELIST;
// Null when the resource is missing, is no such bitmap, its sizes do not fit its data, or it is
// narrower than one image. The mask colour marks the transparent pixels; grow is kept.
HIMAGELIST WINAPI ImageList_LoadImageA(HINSTANCE module, LPCSTR name, int cx, int grow, COLORREF mask, UINT type,
                                       UINT flags);
int WINAPI ImageList_GetImageCount(HIMAGELIST list);  // 0 for an invalid list
BOOL WINAPI ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
// Draws image i at (x, y) of the context: recorded (see win32::DrawnImages); FALSE for an image
// the list does not hold or an invalid list or context.
BOOL WINAPI ImageList_Draw(HIMAGELIST list, int i, HDC dc, int x, int y, UINT style);
BOOL WINAPI ImageList_Destroy(HIMAGELIST list);

// Bitmaps from a bitmap resource (as the image lists take them), kept with their size and
// colour depth until DeleteObject; GetObjectA fills a BITMAP for one.
struct HBITMAP__;
typedef HBITMAP__* HBITMAP;
struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    void* bmBits;
};
// Null when the resource is missing or is no such bitmap.
HBITMAP WINAPI LoadBitmapA(HINSTANCE module, LPCSTR name);
// The bytes written (sizeof(BITMAP)), 0 for anything but a bitmap or a smaller buffer.
int WINAPI GetObjectA(HGDIOBJ object, int size, void* out);

// Owner-drawn list items.
#define ODT_COMBOBOX 3
#define ODA_DRAWENTIRE 0x0001u
#define ODA_SELECT 0x0002u
#define ODA_FOCUS 0x0004u
#define ODS_SELECTED 0x0001u
#define ODS_FOCUS 0x0010u
struct MEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    ULONG_PTR itemData;
};
struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    ULONG_PTR itemData;
};

namespace win32 {
struct DrawnImage {
    HDC dc;
    int image;
    int x, y;
    UINT style;
};
struct DrawnShape {
    HDC dc;
    RECT rect;
    int penStyle, penWidth;
    COLORREF penColour;
};
// What was drawn since the last reset, in order.
const std::vector<DrawnImage>& DrawnImages();
const std::vector<DrawnShape>& DrawnShapes();
// Forgets what was drawn.
void ClearDrawn();
// Forgets the drawings and destroys the pens, image lists and bitmaps.
void ResetDrawing();
size_t ImageListCount();
size_t BitmapCount();
// The number of the bitmap resource a bitmap was loaded from (0 for a name or no bitmap).
UINT BitmapSource(HBITMAP bitmap);
}  // namespace win32
