// Small services of the dialog kit: message boxes from named texts and with the product name,
// the answer a box gives when boxes are not allowed, memory checks with the out-of-memory stop,
// and the window property "APPDATA".
#pragma once

#include "plat_win32.h"

// Shows the named text of the text module (first line the caption, the rest a printf format
// filled with the arguments, at most 1023 characters); answers the button, or 1 when the text
// is missing or has no line break.
int MessageResText(HWND owner, HMODULE textModule, const char* textName, UINT type, ...);
// Shows the box when questions are allowed or boxes are forced on, else answers the default
// of its type; frees the caption copy (from malloc) in both cases.
int ShowMessageBoxAndFree(HWND owner, UINT type, const char* text, char* captionCopy);
// The same rule; a null caption is the product name.
int MessageBoxProduct(HWND owner, const char* text, const char* caption, UINT type);
// The button a box of this type answers when it may not be shown.
int MessageBoxDefaultAnswer(UINT type);

// 1 when the bytes can be had now and virtual memory is not short; 0 after an abort, or after
// the out-of-memory stop.
int IsMemoryAvailable(int bytes);
// 1 when the available virtual memory is not more than the bytes; 0 also when unknown.
int IsVirtualMemoryShort(int bytes);
// The out-of-memory stop: tells the user and aborts the running calculation; answers 0.
int OutOfMemoryAbort();

// The window's "APPDATA" property; a missing one is reported in a box owned by the window.
void* AppDataProp_Get(HWND window);
void AppDataProp_Set(HWND window, void* data);
void AppDataProp_Remove(HWND window);
