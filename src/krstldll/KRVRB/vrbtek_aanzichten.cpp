// The two side views of a beam-to-column connection as the drawing pass calls them: the view along
// a connected member (the column behind, then the face view of the side) and the view along the
// continuous member (the top view: the column section, then both sides).
#include "vrbstruct.h"
#include "vrbtek_hulp.h"

void Vrb_TekenZijAanslProf(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m) {
    Vrb_TekenKolomInAanzicht(a, la, m);
    Vrb_TekenZijdeInAanzicht(a, la, m);
}

void Vrb_TekenZijDoorgProf(const VrbTekenArgs& a, const STR_LOKASS* la) {
    Vrb_TekenKolomInBovenaanzicht(a, la);
    Vrb_TekenZijdeInBovenaanzicht(a, la, 1);
    Vrb_TekenZijdeInBovenaanzicht(a, la, 2);
}
