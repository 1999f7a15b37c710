/*
 * Walks the static binding tables up to the entry whose id is -1 and reaches the tab definition
 * through a window's user data. Lookups go through the index search, so both forms accept a null
 * table and find nothing in it. The read lock is stored in whatever definition the window or its
 * parent supplies; without one the call does nothing.
 */
#include "VarTabDef.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "QnWinServices.h"
#include "plat_krlib.h"

QnVarBinding* VarDlg_FindBinding(int id, QnVarBinding* table) {
    int i = VarDlg_FindBindingIndex(id, table);
    return i >= 0 ? &table[i] : nullptr;
}

int VarDlg_FindBindingIndex(int id, const QnVarBinding* table) {
    if (!table || id == -1) return -1;
    for (int i = 0; table[i].id != -1; ++i)
        if (table[i].id == id) return i;
    return -1;
}

void VarDlg_SetAllEnableStates(QnVarBinding* table) {
    if (!table) return;
    for (QnVarBinding* b = table; b->id != -1; ++b) b->enable = 2;
}

QnVarTabDef* VarDlg_TabDefOf(HWND window) {
    if (!window) return nullptr;
    if (auto* d = reinterpret_cast<QnVarTabDef*>(GetWindowLongPtrA(window, GWLP_USERDATA))) return d;
    return reinterpret_cast<QnVarTabDef*>(GetWindowLongPtrA(GetParent(window), GWLP_USERDATA));
}

void VarDlg_SetUserData(HWND window, int value) {
    if (QnVarTabDef* d = VarDlg_TabDefOf(window)) d->readLock = value;
}

void VulNamenUitResTeksten(HMODULE module, const char* list, QnVarBinding* table, QnVarExtra* extra, int count) {
    if (!table || count <= 0) return;
    std::vector<const char*> texts;
    try {
        texts.assign(static_cast<size_t>(count), nullptr);
    } catch (const std::bad_alloc&) {
        OutOfMemoryAbort();
        return;
    }
    void* handle = nullptr;
    int n = GetResTeksten(module, list, texts.data(), count, &handle);
    // Stops at the shortest of three: the texts loaded, the table's end, or a null text. At most
    // 39 characters are copied, because a binding's name holds 40 with its terminator; a
    // 45-character text loses its last 6.
    for (int i = 0; i < n && table[i].id != -1 && texts[static_cast<size_t>(i)]; ++i) {
        const char* t = texts[static_cast<size_t>(i)];
        size_t len = std::min<size_t>(std::strlen(t), 39);
        std::memcpy(table[i].name, t, len);
        table[i].name[len] = '\0';
        if (extra) {
            std::memcpy(extra[i].name, t, len);
            extra[i].name[len] = '\0';
        }
    }
    FreeResTeksten(handle);
}
