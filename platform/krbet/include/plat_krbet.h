// Stand-in for the concrete library: EN 1992-1-1 with the national annexes (code variant 2 the
// Dutch annex, 3 the Belgian annex, 4 the recommended values) and the library's own services.
// The records are in plat_krbet_records.h, the clause functions in plat_krbet_en2*.h (one
// header per group of chapters), the services in plat_krbet_hulp.h.
#pragma once

#include "plat_krbet_en1992_4.h"
#include "plat_krbet_en1992_4_groep.h"
#include "plat_krbet_en1992_4_staal.h"
#include "plat_krbet_afschuiving.h"
#include "plat_krbet_buiging.h"
#include "plat_krbet_dekking.h"
#include "plat_krbet_en2.h"
#include "plat_krbet_h67.h"
#include "plat_krbet_h812.h"
#include "plat_krbet_hulp.h"
#include "plat_krbet_meldingen.h"
#include "plat_krbet_pons.h"
#include "plat_krbet_mnk.h"
#include "plat_krbet_records.h"
#include "plat_krbet_samengesteld.h"
#include "plat_krbet_staalnamen.h"
#include "plat_krbet_torsie.h"
#include "plat_krbet_verankering.h"
#include "plat_krbet_voorspanstaal.h"
