// Queries on the frame model that the engine asks while it checks a steel member: Dividared and
// Deltabeam members, the Dividared members that meet at a node, the Dividared joints of a member,
// whether the steel module's profile is a Dividared, and whether a member end is held against
// rotation. None changes the model. Node, member and profile numbers count from 1, indexes
// from 0.
#pragma once

struct STR_REK_MODEL;

// The member's profile index: the profile number of its part record, minus 1 (no range check).
int ProcesStaal_StaafProfielIndex(const STR_REK_MODEL* model, int staaf);
// The profile index lies in the model and its kind is the Dividared (50).
bool ProcesStaal_IsDividaredProfiel(const STR_REK_MODEL* model, int profiel);
// The member's profile is a Dividared; false for no model.
bool ProcesStaal_IsDividaredStaaf(const STR_REK_MODEL* model, int staaf);
// The member's profile lies in the model and the profile library calls its kind a Deltabeam;
// false for no model.
bool ProcesStaal_IsDeltabeamProfiel(const STR_REK_MODEL* model, int staaf);
// The profiles of the Dividared members left and right of the node (-1 for none; a later member
// overwrites an earlier one on its side; a vertical member counts on the right). The row, when
// given, is -1: no node has bulkhead rows. True when a side has one.
bool ProcesStaal_DividaredBuren(const STR_REK_MODEL* model, int knoop, int* links, int* rechts, int* rij = nullptr);
// For a Dividared member: the number of sides with a Dividared member at its start and at its end
// node (itself included), and the rows 0 (begin zone) and 1 (end zone). 0 with both counts 0 for
// another member.
int ProcesStaal_DividaredAansluitingen(const STR_REK_MODEL* model, int staaf, int* beginRij, int* beginAantal,
                                       int* eindRij, int* eindAantal);
// The steel module's profile is a Dividared (never when bit 0x10 of the calculation type is set).
bool ProcesStaal_HeeftDividaredProfiel();
// 1 when the end of the member at the node is held against rotation: its rotational connection is
// at least 1.0 and a rotational support holds it, or another member joins it rigidly, or nothing
// else joins it.
int ProcesStaal_EindIngeklemd(const STR_REK_MODEL* model, int staaf, int knoop);
// Both ends; both 1 when the model is missing or a number lies outside it.
void ProcesStaal_EindenIngeklemd(const STR_REK_MODEL* model, int staaf1, int knoop1, int staaf2, int knoop2,
                                 int* ingeklemd1, int* ingeklemd2);
