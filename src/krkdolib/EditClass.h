// Numbers in plain dialog items: the input edit class "QN-EDIT-CLASS" that refuses characters
// which cannot belong to the value being typed, reading and writing numbers with the Windows
// decimal separator (a comma always read as well), printf with that separator, combo fillers
// from text lists and ";"-lists, and the dialog background colour.
#pragma once

#include "plat_win32.h"

// Registers "QN-EDIT-CLASS" for the instance on the system edit class; 1 when registered.
int EditClass_Register(HINSTANCE instance);
// Loads the five texts of "EDITCLAS" once the class is registered.
void EditClass_LoadTexts(HMODULE textModule);
void EditClass_Unregister(HINSTANCE instance);
LRESULT CALLBACK EditClass_WndProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Text i of "EDITCLAS" (0 caption, 1 range message); read from the language library when the
// texts were not loaded; "" when missing.
const char* EditClass_Tekst(int i);

// 1 read, 0 no number, -1 empty; the double is unchanged unless a number was read.
int GetDlgItemDouble(HWND dialog, int id, double* value);
int GetDlgItemFloat(HWND dialog, int id, float* value);
// 1 when a number was read.
int GetDlgItemLong(HWND dialog, int id, int32_t* value);
void SetDlgItemDoubleF(HWND dialog, int id, double value, const char* format);
void SetDlgItemFloatF(HWND dialog, int id, float value, const char* format);
void SetDlgItemLong(HWND dialog, int id, int32_t value);
void EnableDlgItem(HWND dialog, int id, BOOL enable);

// printf into the buffer (cut to its size), every '.' then the Windows separator; answers the
// printed length.
int SprintfDec(char* buffer, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));
int FormatDoubleDec(char* buffer, int size, const char* format, double value);
void FormatFloatDec(char* buffer, int size, const char* format, float value);
void SprintfF3(char* buffer, int size, double value);

// 1 when the whole text (blanks around it allowed) is one number, read with a point.
bool Tekst_IsGetal(const char* text, double* value);
bool Tekst_IsGeheelGetal(const char* text, long* value);

void Combo_VulUitResTeksten(HWND combo, HMODULE textModule, const char* list, BOOL withData, int first);
void Combo_VulUitLijst(HWND dialog, int id, const char* list);
void Combo_VulUitLijstMetTeksten(HWND dialog, int id, const char* list, const LPARAM* data, int count);

void InitDialogColours();
HBRUSH GetDialogBrush();
COLORREF GetDialogColour();
