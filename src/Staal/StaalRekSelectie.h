// The steel modules' clearing of the frame kernel's result selection.
#pragma once

struct STR_REK_MODEL;

// Sets the current result selection to none and the second selection entry to -1, in the model
// and in its linked models; answers the model.
STR_REK_MODEL* Rek_WisSelectie(STR_REK_MODEL* model);
