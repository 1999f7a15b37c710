/*
 * Device contexts, pens, bitmaps and image lists are plain records in memory here, and drawing
 * calls append to a log instead of producing pixels. A handle is the address of its record cast to
 * the handle type, so lookups compare addresses and do not follow a handle they don't know.
 * Contexts live in one list, while the other objects and the log share one Drawing. Bitmap
 * resources go through BitmapResource and BitmapSize, which read the measurements and leave the
 * pixels alone. Rectangle and ImageList_Draw need a live context from GetDC, and their log entries
 * stay until ClearDrawn or ResetDrawing.
 */
#include <cstring>
#include <list>
#include <map>
#include <memory>

#include "plat_win32_gdi.h"

namespace {

struct Context {
    HWND wnd;
    COLORREF text = 0;
    int bkMode = OPAQUE;
    // Either null or a key of Drawing::pens. Rectangle dereferences the map entry without a check,
    // so whatever removes a pen must clear this field first.
    HGDIOBJ pen = nullptr;
    int mapMode = MM_TEXT;
};

std::list<Context>& Contexts() {
    // A list keeps its elements in place when others come and go. With a vector, growth would move
    // the contexts and change the handles already given out.
    static std::list<Context> c;
    return c;
}

Context* Of(HDC dc) {
    for (Context& c : Contexts())
        if (reinterpret_cast<HDC>(&c) == dc) return &c;
    return nullptr;
}

}  // namespace

HDC WINAPI GetDC(HWND wnd) {
    if (wnd && wnd != GetDesktopWindow() && !IsWindow(wnd)) return nullptr;  // the desktop has a context too
    // Every call adds a context with default settings, even for a window that already has one, so
    // each needs its own ReleaseDC.
    Contexts().push_back(Context{wnd});
    return reinterpret_cast<HDC>(&Contexts().back());
}

int WINAPI ReleaseDC(HWND, HDC dc) {
    // The result comes from comparing sizes before and after: 1 when a context was removed, 0 for
    // an unknown or already released handle. The window argument plays no part.
    const size_t before = Contexts().size();
    Contexts().remove_if([&](Context& c) { return reinterpret_cast<HDC>(&c) == dc; });
    return Contexts().size() < before ? 1 : 0;
}

int WINAPI GetDeviceCaps(HDC dc, int index) {
    if (!Of(dc)) return 0;
    constexpr int kDpi = 96;
    const int breed = GetSystemMetrics(SM_CXSCREEN), hoog = GetSystemMetrics(SM_CYSCREEN);
    switch (index) {
        case HORZRES: return breed;
        case VERTRES: return hoog;
        // Pixels to millimetres at 96 dots per inch, rounded to nearest: 1080 pixels give 285.75,
        // plus 0.5 is 286.25, cut to 286.
        case HORZSIZE: return static_cast<int>(breed * 25.4 / kDpi + 0.5);
        case VERTSIZE: return static_cast<int>(hoog * 25.4 / kDpi + 0.5);
        case LOGPIXELSX:
        case LOGPIXELSY: return kDpi;
        default: return 0;
    }
}

int WINAPI SetMapMode(HDC dc, int mode) {
    Context* c = Of(dc);
    // The valid modes start at MM_TEXT, which is 1, so a result of 0 can't be mistaken for a
    // previous mode.
    if (!c || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    const int old = c->mapMode;
    c->mapMode = mode;
    return old;
}

int WINAPI GetMapMode(HDC dc) {
    const Context* c = Of(dc);
    return c ? c->mapMode : 0;
}

COLORREF WINAPI SetTextColor(HDC dc, COLORREF colour) {
    Context* c = Of(dc);
    // Zero is black, a valid previous colour, so failure needs a value of its own.
    if (!c) return CLR_INVALID;
    COLORREF old = c->text;
    c->text = colour;
    return old;
}

COLORREF WINAPI GetTextColor(HDC dc) {
    Context* c = Of(dc);
    return c ? c->text : CLR_INVALID;
}

int WINAPI SetBkMode(HDC dc, int mode) {
    Context* c = Of(dc);
    if (!c) return 0;
    int old = c->bkMode;
    c->bkMode = mode;
    return old;
}

int WINAPI GetBkMode(HDC dc) {
    Context* c = Of(dc);
    return c ? c->bkMode : 0;
}

// ---- pens, rectangles and image lists -------------------------------------------------------
namespace {

struct Pen {
    int style, width;
    COLORREF colour;
};
struct ImageList {
    int cx = 0, cy = 0, count = 0, grow = 0;
    COLORREF mask = 0;
};
struct Bitmap {
    int width = 0, height = 0, bits = 0;
    // The resource number the bitmap was loaded from, or 0 when it was loaded by a string name.
    UINT source = 0;
};
struct Drawing {
    // The maps own the records through unique_ptr, so a record's address, which is also its key,
    // holds until the entry is erased.
    std::map<HPEN, std::unique_ptr<Pen>> pens;
    std::map<HBITMAP, std::unique_ptr<Bitmap>> bitmaps;
    std::map<HIMAGELIST, std::unique_ptr<ImageList>> lists;
    std::vector<win32::DrawnImage> images;
    std::vector<win32::DrawnShape> shapes;
};
Drawing& D() {
    static Drawing d;
    return d;
}

uint32_t Le(const unsigned char* p, int n) {
    uint32_t v = 0;
    // Reads n little-endian bytes, highest first, with n at most 4 to fit the result: the bytes 18
    // 00 (hex) give 0, then 0x18, which is 24.
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// The width, height and colour depth of a bitmap resource whose header and pixel rows lie inside
// its data; false for anything else.
bool BitmapSize(const unsigned char* p, size_t size, int& width, int& height, int* depth = nullptr) {
    // A leading 14-byte file header is skipped when present, so that p and size both count from
    // the info header in either form.
    if (size >= 14 && p[0] == 'B' && p[1] == 'M') {
        p += 14;
        size -= 14;
    }
    if (size < 40) return false;
    const uint32_t header = Le(p, 4);
    const int32_t w = static_cast<int32_t>(Le(p + 4, 4)), h = static_cast<int32_t>(Le(p + 8, 4));
    const uint32_t planes = Le(p + 12, 2), bits = Le(p + 14, 2), compression = Le(p + 16, 4);
    if (header < 40 || header > size || planes != 1 || (bits != 24 && bits != 32) || compression != 0) return false;
    // A negative height means rows stored top down; its absolute value is used below, computed in
    // 64 bits so that the negation can't overflow.
    if (w <= 0 || h == 0 || h == INT32_MIN || w > 65536) return false;
    const uint64_t rows = static_cast<uint64_t>(h < 0 ? -static_cast<int64_t>(h) : h);
    // Rows are padded to whole groups of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) /
    // 32 is 4, so 16 bytes.
    const uint64_t stride = (static_cast<uint64_t>(w) * bits + 31) / 32 * 4;
    if (rows > 65536 || header + stride * rows > size) return false;
    width = w;
    height = static_cast<int>(rows);
    if (depth) *depth = static_cast<int>(bits);
    return true;
}

// The bitmap resource's data, locked, with its size; null when the module has none of that name.
const unsigned char* BitmapResource(HINSTANCE module, LPCSTR name, size_t& size, HGLOBAL& g) {
    HRSRC r = FindResourceA(module, name, RT_BITMAP);
    // When g is not 0 the caller must unlock it after its last read through the returned pointer,
    // also if it then rejects the data.
    g = r ? LoadResource(module, r) : 0;
    size = r ? SizeofResource(module, r) : 0;
    return static_cast<const unsigned char*>(g ? LockResource(g) : nullptr);
}

}  // namespace

HPEN WINAPI CreatePen(int style, int width, COLORREF colour) {
    auto pen = std::make_unique<Pen>(Pen{style, width, colour});
    // The address is taken before the move. Moving the unique_ptr leaves the Pen itself where it
    // is, so the handle stays right.
    HPEN h = reinterpret_cast<HPEN>(pen.get());
    D().pens[h] = std::move(pen);
    return h;
}

HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object) {
    Context* c = Of(dc);
    // Only pens can be selected. Null means refusal here, but it is also the result of a first
    // successful selection, as a context starts without a pen.
    if (!c || !object || !D().pens.count(static_cast<HPEN>(object))) return nullptr;
    HGDIOBJ old = c->pen;
    c->pen = object;
    return old;
}

BOOL WINAPI DeleteObject(HGDIOBJ object) {
    if (D().bitmaps.erase(static_cast<HBITMAP>(object))) return TRUE;
    auto it = D().pens.find(static_cast<HPEN>(object));
    if (it == D().pens.end()) return FALSE;
    // Contexts still holding this pen fall back to the default one. Otherwise Rectangle's map
    // lookup would insert an empty entry and dereference null.
    for (Context& c : Contexts())
        if (c.pen == object) c.pen = nullptr;
    D().pens.erase(it);
    return TRUE;
}

BOOL WINAPI Rectangle(HDC dc, int left, int top, int right, int bottom) {
    Context* c = Of(dc);
    if (!c) return FALSE;
    // Without a pen of its own the context draws with the black pen of width 1.
    Pen pen{PS_SOLID, 1, RGB(0, 0, 0)};
    if (c->pen) pen = *D().pens[static_cast<HPEN>(c->pen)];
    // The pen's values are copied into the log, so deleting the pen later does not alter shapes
    // already drawn.
    D().shapes.push_back(win32::DrawnShape{dc, RECT{left, top, right, bottom}, pen.style, pen.width, pen.colour});
    return TRUE;
}

HIMAGELIST WINAPI ImageList_LoadImageA(HINSTANCE module, LPCSTR name, int cx, int grow, COLORREF mask, UINT type,
                                       UINT) {
    if (type != IMAGE_BITMAP || cx <= 0) return nullptr;
    size_t size = 0;
    HGLOBAL g = 0;
    const unsigned char* p = BitmapResource(module, name, size, g);
    int w = 0, h = 0;
    // Requiring w >= cx guarantees at least one image. A strip 100 wide with cx 16 holds 100 / 16
    // = 6 images, and the last 4 columns belong to none.
    const bool ok = p && BitmapSize(p, size, w, h) && w >= cx;
    if (g) GlobalUnlock(g);
    if (!ok) return nullptr;
    auto list = std::make_unique<ImageList>(ImageList{cx, h, w / cx, grow, mask});
    HIMAGELIST l = reinterpret_cast<HIMAGELIST>(list.get());
    D().lists[l] = std::move(list);
    return l;
}

int WINAPI ImageList_GetImageCount(HIMAGELIST list) {
    auto it = D().lists.find(list);
    return it == D().lists.end() ? 0 : it->second->count;
}

BOOL WINAPI ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
    auto it = D().lists.find(list);
    if (it == D().lists.end() || !cx || !cy) return FALSE;
    *cx = it->second->cx;
    *cy = it->second->cy;
    return TRUE;
}

BOOL WINAPI ImageList_Draw(HIMAGELIST list, int i, HDC dc, int x, int y, UINT style) {
    auto it = D().lists.find(list);
    if (it == D().lists.end() || i < 0 || i >= it->second->count || !Of(dc)) return FALSE;
    D().images.push_back(win32::DrawnImage{dc, i, x, y, style});
    return TRUE;
}

BOOL WINAPI ImageList_Destroy(HIMAGELIST list) { return D().lists.erase(list) ? TRUE : FALSE; }

HBITMAP WINAPI LoadBitmapA(HINSTANCE module, LPCSTR name) {
    size_t size = 0;
    HGLOBAL g = 0;
    const unsigned char* p = BitmapResource(module, name, size, g);
    Bitmap b;
    const bool ok = p && BitmapSize(p, size, b.width, b.height, &b.bits);
    if (g) GlobalUnlock(g);
    if (!ok) return nullptr;
    b.source = IS_INTRESOURCE(name) ? static_cast<UINT>(reinterpret_cast<uintptr_t>(name)) : 0;
    auto bitmap = std::make_unique<Bitmap>(b);
    HBITMAP h = reinterpret_cast<HBITMAP>(bitmap.get());
    D().bitmaps[h] = std::move(bitmap);
    return h;
}

int WINAPI GetObjectA(HGDIOBJ object, int size, void* out) {
    auto it = D().bitmaps.find(static_cast<HBITMAP>(object));
    if (it == D().bitmaps.end() || !out || size < static_cast<int>(sizeof(BITMAP))) return 0;
    const Bitmap& b = *it->second;
    BITMAP bm{};
    bm.bmWidth = b.width;
    bm.bmHeight = b.height;
    // Differs from the 4-byte padding in the resource: 3 pixels of 24 bits give (72 + 15) / 16 * 2
    // = 10 bytes here, against 12 there.
    bm.bmWidthBytes = (b.width * b.bits + 15) / 16 * 2;  // rows of whole words
    bm.bmPlanes = 1;
    bm.bmBitsPixel = static_cast<WORD>(b.bits);
    std::memcpy(out, &bm, sizeof bm);
    return static_cast<int>(sizeof bm);
}

namespace win32 {
const std::vector<DrawnImage>& DrawnImages() { return D().images; }
const std::vector<DrawnShape>& DrawnShapes() { return D().shapes; }
void ClearDrawn() {
    D().images.clear();
    D().shapes.clear();
}
void ResetDrawing() {
    // Contexts outlive the reset, so their pens are cleared before the records behind them are
    // freed.
    for (Context& c : Contexts()) c.pen = nullptr;
    D() = Drawing{};
}
size_t ImageListCount() { return D().lists.size(); }
size_t BitmapCount() { return D().bitmaps.size(); }
UINT BitmapSource(HBITMAP bitmap) {
    auto it = D().bitmaps.find(bitmap);
    return it == D().bitmaps.end() ? 0 : it->second->source;
}
}  // namespace win32
