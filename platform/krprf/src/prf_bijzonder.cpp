// Profiles with their own dimensions in the name: beams, flats, bars, tubes, boxes, angles,
// tees, welded I-sections, integrated floor beams, castellated beams and Dividared; and the
// Deltabeam product data.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "prf_intern.h"

namespace krprf {
namespace {

// Prefix tests and fixed offsets in the readers below rely on this form: "ifb 200 - 300*20 +
// heb300" has to arrive as one unbroken upper-case text. Blanks go last, so the direction is split
// off while the name still has them.
std::string Kern(const std::string& naam) {  // canonical, upper case, without direction or blanks
    std::string basis;
    RichtingUitNaam(Normaliseer(naam), &basis);
    return Upper(ZonderSpaties(basis));
}

// Two numbers "a*b" or "a/b*b" of a plate: width (or left/right widths) and thickness.
bool Plaat(const std::string& s, double& links, double& rechts, double& t, bool& asym) {
    size_t ster = s.find('*');
    if (ster == std::string::npos) return false;
    std::string breedte = s.substr(0, ster);
    auto tg = Getallen(s.substr(ster + 1));
    if (tg.size() != 1) return false;
    t = tg[0];
    size_t slash = breedte.find('/');
    auto b1 = Getallen(breedte.substr(0, slash));
    if (b1.size() != 1) return false;
    if (slash == std::string::npos) {
        // A single width is the whole plate, so it is halved here; callers that need the full
        // width double it again.
        links = rechts = b1[0] / 2;
        asym = false;
    } else {
        auto b2 = Getallen(breedte.substr(slash + 1));
        if (b2.size() != 1) return false;
        links = b1[0], rechts = b2[0];
        asym = true;
    }
    // The numbers were picked out of the text above without looking at what surrounds them; this
    // pass refuses a plate with letters or signs left in it.
    for (char c : s)
        if (!IsCijfer(c) && c != '.' && c != '*' && c != '/') return false;
    return links > 0 && rechts > 0 && t > 0;
}

// Reads the positive number in the half-open range van to tot. A separator that was not found
// comes in as npos and is refused here, so callers may pass the result of find directly.
bool GetalVoor(const std::string& s, size_t van, size_t tot, double& v) {
    if (tot == std::string::npos || tot <= van) return false;
    std::string deel = s.substr(van, tot - van);
    for (char c : deel)
        if (!IsCijfer(c) && c != '.') return false;
    auto g = Getallen(deel);
    if (g.size() != 1) return false;
    v = g[0];
    return v > 0;
}

// The parent must be a database I-section of a regular kind, because the callers take m[0] to m[4]
// as h, b, tw, tf and r. A null result makes the composed section fail.
const Profiel* IOuder(const std::string& naam) {
    const Profiel* p = Zoek(naam);
    if (!p || p->familie != Familie::I || !KRPRF_IsRegulierIvormigProfiel(p->type)) return nullptr;
    return p;
}

// Rounds up to whole millimetres: t = 10 gives 5 and t = 7.1 gives 4. The 1e-9 keeps a product a
// hair above a whole number from going up one size.
double Keel(double t) { return std::ceil(0.5 * t - 1e-9); }  // throat of the fillet welds, a = 0.5 t

// Mirroring turns the direction of a ring around, so the points are walked backwards to keep an
// outer part an outer part. With zas = -225 a point at z = 0 lands at -450.
Vorm Gespiegeld(const Vorm& v, double zas) {  // mirrored about z = zas
    Vorm r;
    for (const auto& p : v.delen) {
        Poly q;
        for (auto it = p.rbegin(); it != p.rend(); ++it) q.push_back({it->y, 2 * zas - it->z});
        r.delen.push_back(q);
    }
    return r;
}

// ---- integrated floor beams -----------------------------------------------------------------
Vorm VormIFB(double d1, double b, double tw, double tf, double r, double bu1, double bu2, double tu, int p) {
    // z = 0 lies at the top face and z runs negative downwards; d1 is the part of the parent kept
    // above the plate. The ring starts at the bottom left and runs counter-clockwise, and the
    // third value of a corner is its rounding radius, used only where the web meets the top
    // flange.
    double H = d1 + tu;
    std::vector<Hoek> k = {{-bu1, -H, 0},      {bu2, -H, 0},     {bu2, -d1, 0},     {tw / 2, -d1, 0},
                           {tw / 2, -tf, r},   {b / 2, -tf, 0},  {b / 2, 0, 0},     {-b / 2, 0, 0},
                           {-b / 2, -tf, 0},   {-tw / 2, -tf, r}, {-tw / 2, -d1, 0}, {-bu1, -d1, 0}};
    return {{RondHoeken(k, p)}};
}

Vorm VormSFB(double h, double b, double tw, double tf, double r, double bu1, double bu2, double tp, int p) {
    // The whole parent stands on the plate here, so both flanges are drawn and all four root
    // corners take r. The step from bu2 in to b / 2 supposes a plate at least as wide as the
    // flange, which BerekenSFB checks first.
    double H = h + tp;
    std::vector<Hoek> k = {{-bu1, -H, 0},        {bu2, -H, 0},          {bu2, -h, 0},         {b / 2, -h, 0},
                           {b / 2, -h + tf, 0},  {tw / 2, -h + tf, r},  {tw / 2, -tf, r},     {b / 2, -tf, 0},
                           {b / 2, 0, 0},        {-b / 2, 0, 0},        {-b / 2, -tf, 0},     {-tw / 2, -tf, r},
                           {-tw / 2, -h + tf, r}, {-b / 2, -h + tf, 0}, {-b / 2, -h, 0},      {-bu1, -h, 0}};
    return {{RondHoeken(k, p)}};
}

// THQ: webs of height h beside the top plate bo x to, on the bottom plate.
Vorm VormTHQ(double h, double tw, double bo, double to, double bu1, double bu2, double tu) {
    // w is the distance from the centre line to the outer face of a web: bo = 200 and tw = 10 give
    // 110.
    double H = h + tu, w = bo / 2 + tw;
    Vorm v{{{{-bu1, -H}, {bu2, -H}, {bu2, -h}, {w, -h}, {w, 0}, {-w, 0}, {-w, -h}, {-bu1, -h}}}};
    // The cell between the webs, from the bottom plate up to the underside of the top plate. Its
    // ring runs against the outer one, which makes it an opening.
    v.delen.push_back(Omgekeerd(Rechthoek(-bo / 2, -h, bo / 2, -to)));
    return v;
}

}  // namespace

// Splits the name only; whether the parent exists and the sizes fit is left to the Bereken
// functions. The record is cleared first, yet can be partly filled when the result is false, so
// use it only after true.
bool LeesIntLig(const std::string& naam, IntLigNaam& uit) {
    std::string s = Kern(naam);
    uit = IntLigNaam{};
    if (s.compare(0, 3, "IFB") == 0) {  // IFB d1-bu*tu+parent
        size_t streep = s.find('-'), plus = s.find('+');
        // The order of the separators is tested before the text between them is cut out: with the
        // '+' in front of the '-' the unsigned length plus - streep - 1 would wrap around.
        if (!GetalVoor(s, 3, streep, uit.d1) || plus == std::string::npos || plus < streep) return false;
        // "IFB200-300*20+HEB300" gives d1 = 200, bu1 = bu2 = 150, tu = 20 and parent HEB300.
        if (!Plaat(s.substr(streep + 1, plus - streep - 1), uit.bu1, uit.bu2, uit.tu, uit.asymmetrisch)) return false;
        uit.ouder = s.substr(plus + 1);
        uit.type = PRF_IFB;
        return !uit.ouder.empty();
    }
    if (s.compare(0, 3, "SFB") == 0) {  // SFB h-parent+bu*tp
        size_t streep = s.find('-'), plus = s.find('+');
        // For this kind d1 takes the height written in the name; BerekenSFB takes the depth of the
        // section from the parent.
        if (!GetalVoor(s, 3, streep, uit.d1) || plus == std::string::npos || plus < streep) return false;
        uit.ouder = s.substr(streep + 1, plus - streep - 1);
        if (!Plaat(s.substr(plus + 1), uit.bu1, uit.bu2, uit.tu, uit.asymmetrisch)) return false;
        uit.type = PRF_SFB;
        return !uit.ouder.empty();
    }
    if (s.compare(0, 3, "THQ") == 0) {  // THQ h*tw-bo*to-bu*tu
        size_t s1 = s.find('-');
        if (s1 == std::string::npos) return false;
        size_t s2 = s.find('-', s1 + 1);
        if (s2 == std::string::npos) return false;
        double l, r;
        bool a;
        // Plaat serves here to read height*thickness, so its halves are added up again below. A
        // split width with a slash has no meaning for the webs or the top plate and is refused;
        // only the bottom plate may have one.
        if (!Plaat(s.substr(3, s1 - 3), l, r, uit.tw, a) || a) return false;
        uit.d1 = 2 * l;
        if (!Plaat(s.substr(s1 + 1, s2 - s1 - 1), l, r, uit.to, a) || a) return false;
        uit.bo = 2 * l;
        if (!Plaat(s.substr(s2 + 1), uit.bu1, uit.bu2, uit.tu, uit.asymmetrisch)) return false;
        uit.type = PRF_THQ;
        return true;
    }
    return false;
}

// Reads RAAT, an optional dash, the parent and up to three numbers a, hs and sn in that order.
// "RAAT-IPE300-75-0-150" gives a = 75, hs = 0 and sn = 150. The Gegeven flags tell a size that was
// written from one left out, whose default needs the parent's height and is chosen by the caller.
bool LeesRaat(const std::string& naam, RaatNaam& uit) {
    std::string s = Kern(naam);
    uit = RaatNaam{};
    if (s.compare(0, 4, "RAAT") != 0) return false;
    std::string rest = s.substr(4);
    if (!rest.empty() && rest[0] == '-') rest = rest.substr(1);
    size_t streep = rest.find('-');
    uit.ouder = rest.substr(0, streep);
    // The dash is put back so that names written with and without it get their kind from the same
    // text.
    uit.type = KRPRF_nrProfVanNaam(("RAAT-" + uit.ouder).c_str());
    if (!KRPRF_IsRaatProfiel(uit.type)) return false;
    std::vector<double> maten;
    // Each dash must be followed by exactly one plain number; a trailing dash leaves an empty
    // part, which has no number, and refuses the name.
    while (streep != std::string::npos) {
        size_t volgend = rest.find('-', streep + 1);
        double v = 0;
        std::string deel = rest.substr(streep + 1, volgend == std::string::npos ? std::string::npos : volgend - streep - 1);
        auto g = Getallen(deel);
        if (g.size() != 1) return false;
        for (char c : deel)
            if (!IsCijfer(c) && c != '.') return false;
        v = g[0];
        maten.push_back(v);
        streep = volgend;
    }
    if (maten.size() > 3) return false;
    if (maten.size() > 0) uit.a = maten[0], uit.aGegeven = true;
    if (maten.size() > 1) uit.hs = maten[1], uit.hsGegeven = true;
    if (maten.size() > 2) uit.sn = maten[2], uit.snGegeven = true;
    return true;
}

namespace {

bool BerekenIFB(const IntLigNaam& n, Doorsnede& d, Vorm* vorm, int prec) {
    const Profiel* o = IOuder(n.ouder);
    if (!o) return false;
    double h0 = o->m[0], b = o->m[1], tw = o->m[2], tf = o->m[3], r = o->m[4];
    // The cut has to run through the web: below the root fillet and no lower than the top of the
    // bottom flange. A parent with h0 = 300, tf = 19 and r = 27 allows d1 above 46 up to 281. The
    // plate must also stick out beyond the web on both sides.
    if (n.d1 <= tf + r || n.d1 > h0 - tf || n.bu1 <= tw / 2 || n.bu2 <= tw / 2) return false;
    d = Doorsnede{};
    // The values come from an outline at the fixed PRECISIE_WAARDEN and the caller's outline is
    // built separately, so the precision asked for a drawing does not change the section values.
    VulUitVorm(d, VormIFB(n.d1, b, tw, tf, r, n.bu1, n.bu2, n.tu, PRECISIE_WAARDEN));
    if (vorm) *vorm = VormIFB(n.d1, b, tw, tf, r, n.bu1, n.bu2, n.tu, prec);
    d.h = n.d1 + n.tu, d.b = std::max(b, n.bu1 + n.bu2), d.tw = tw, d.tf = tf, d.r = r;
    d.It = KRPRF_IFB_It(n.d1, b, tf, tw, r, n.bu1 + n.bu2, n.tu);
    d.Wt = d.It / std::max({tw, tf, n.tu});
    // The lever arm runs between the mid-planes of top flange and plate: d1 = 200, tf = 19 and tu
    // = 20 give 200 - 9.5 + 10 = 200.5.
    d.Iw = IwMonoI(n.d1 - tf / 2 + n.tu / 2, b, tf, n.bu1 + n.bu2, n.tu);
    d.Avz = (n.d1 - tf) * tw + (tw + 2 * r) * tf / 2;
    d.Avy = b * tf + (n.bu1 + n.bu2) * n.tu;
    d.bo1 = d.bo2 = b / 2, d.to = tf, d.ao = 0;
    // Only the cut edge of the web is welded to the plate, so au gets a throat while ao above
    // stays 0: the top flange is one piece with the web.
    d.bu1 = n.bu1, d.bu2 = n.bu2, d.tu = n.tu, d.au = Keel(tw), d.bpr = b;
    return true;
}

bool BerekenSFB(const IntLigNaam& n, Doorsnede& d, Vorm* vorm, int prec) {
    const Profiel* o = IOuder(n.ouder);
    if (!o) return false;
    double h = o->m[0], b = o->m[1], tw = o->m[2], tf = o->m[3], r = o->m[4];
    // The plate must reach at least to the flange tips on both sides, as the outline steps inwards
    // from plate to flange.
    if (n.bu1 < b / 2 || n.bu2 < b / 2) return false;
    d = Doorsnede{};
    VulUitVorm(d, VormSFB(h, b, tw, tf, r, n.bu1, n.bu2, n.tu, PRECISIE_WAARDEN));
    if (vorm) *vorm = VormSFB(h, b, tw, tf, r, n.bu1, n.bu2, n.tu, prec);
    d.h = h + n.tu, d.b = std::max(b, n.bu1 + n.bu2), d.tw = tw, d.tf = tf, d.r = r;
    d.It = KRPRF_SFB_It(h, b, tf, tw, r, n.bu1 + n.bu2, n.tu);
    d.Wt = d.It / std::max({tw, tf, n.tu});
    double bu = n.bu1 + n.bu2;
    double i2 = tf * b * b * b / 12 + n.tu * bu * bu * bu / 12;
    // Bottom flange and plate are replaced by one plate of thickness tf + tu with the same second
    // moment about the vertical axis. For b = 300, bu = 500 and both 20 thick, beq is the cube
    // root of 76e6, about 424.
    double beq = i2 > 0 ? std::cbrt(12 * i2 / (tf + n.tu)) : 0;
    d.Iw = IwMonoI(h - tf / 2 + n.tu / 2, b, tf, beq, tf + n.tu);
    // The shear area is the total less the flanges and the plate, plus the strip of flange around
    // the web; it is not allowed to drop below the bare web between the flanges.
    d.Avz = std::max(d.A - 2 * b * tf - bu * n.tu + (tw + 2 * r) * tf, (h - 2 * tf) * tw);
    d.Avy = 2 * b * tf + bu * n.tu;
    d.bo1 = d.bo2 = b / 2, d.to = tf;
    d.bu1 = n.bu1, d.bu2 = n.bu2, d.tu = n.tu, d.au = 0, d.bpr = b;
    return true;
}

bool BerekenTHQ(const IntLigNaam& n, Doorsnede& d, Vorm* vorm) {
    double w = n.bo / 2 + n.tw;
    // The cell needs height under the top plate, and both webs have to stand on the bottom plate,
    // so each side must reach the outer web face w.
    if (n.d1 <= n.to || n.bu1 < w || n.bu2 < w) return false;
    d = Doorsnede{};
    Vorm v = VormTHQ(n.d1, n.tw, n.bo, n.to, n.bu1, n.bu2, n.tu);
    VulUitVorm(d, v);
    if (vorm) *vorm = v;
    d.h = n.d1 + n.tu, d.b = std::max(2 * w, n.bu1 + n.bu2), d.tw = n.tw, d.tf = n.to;
    // The top width passed here is measured over the webs, bo + 2 * tw, whereas n.bo is the plate
    // between them.
    d.It = KRPRF_THQ_It(n.d1, n.tw, n.bo + 2 * n.tw, n.to, n.bu1, n.bu2, n.tu);
    d.Wt = d.It / std::max({n.tw, n.to, n.tu});
    d.Iw = 0;  // closed cell
    d.Avz = 2 * n.d1 * n.tw;
    d.Avy = n.bo * n.to + (n.bu1 + n.bu2) * n.tu;
    d.bo1 = d.bo2 = n.bo / 2, d.to = n.to, d.ao = Keel(n.tw);
    d.bu1 = n.bu1, d.bu2 = n.bu2, d.tu = n.tu, d.au = Keel(n.tw), d.bpr = 0;
    return true;
}

Vorm VormRaat(double h0, double b, double tw, double tf, double r, double a, double hs, int p) {
    // Depth of the finished beam: the parent is cut in a zigzag, so each half is h0 - a deep at a
    // post, with the plate hs in between. h0 = 300, a = 75 and hs = 0 give 450, leaving an opening
    // of 300 between two tees of 75.
    double hc = 2 * (h0 - a) + hs;
    Vorm boven = VormT(b, a, tw, tf, r, 0, 0, p);
    // The tee is symmetric in y, so a mirror about mid-depth gives the lower one. The section is
    // taken through an opening, which is why two loose parts remain.
    Vorm onder = Gespiegeld(boven, -hc / 2);
    boven.delen.push_back(onder.delen[0]);
    return boven;
}

bool BerekenRaat(const std::string& naam, KRPRF_TYPE type, Doorsnede& d, Vorm* vorm, int prec) {
    RaatNaam n;
    // The kind in the name must agree with the kind asked for; otherwise an IPE name could be
    // worked out as an HEA beam.
    if (!LeesRaat(naam, n) || n.type != type) return false;
    const Profiel* o = IOuder(n.ouder);
    if (!o) return false;
    double h0 = o->m[0], b = o->m[1], tw = o->m[2], tf = o->m[3], r = o->m[4];
    // Sizes left out follow the parent: a = h0 / 4 and a net length sn of twice a. For h0 = 300
    // that is 75 and 150. A written sn of 0 also takes the default.
    double a = n.aGegeven ? n.a : h0 / 4;
    double hs = n.hs, sn = n.snGegeven && n.sn > 0 ? n.sn : 2 * a;
    // The cut may not touch the flange or its fillet, and a beyond half the parent's height would
    // leave no zigzag.
    if (a <= tf + r || a > h0 / 2 || hs < 0) return false;
    d = Doorsnede{};
    VulUitVorm(d, VormRaat(h0, b, tw, tf, r, a, hs, PRECISIE_WAARDEN));
    if (vorm) *vorm = VormRaat(h0, b, tw, tf, r, a, hs, prec);
    // The pitch s holds an opening and a post, each sn long at its narrow side, and two slopes of
    // length a: sn = 150 and a = 75 give 450.
    double hc = 2 * (h0 - a) + hs, s = 2 * (sn + a);
    double Ap = SectieI(h0, b, tw, tf, r).A;
    d.h = hc, d.b = b, d.tw = tw, d.tf = tf, d.r = r;
    // The zigzag cut loses no steel, so the parent's area is the mean and only the plates are
    // added, spread over the pitch. hs = 100, tw = 7, sn = 150 and s = 450 add 233.3. d.A itself
    // stays the area at an opening.
    d.Agem = Ap + hs * tw * sn / s;  // the steel of the parent and of the plates over one pitch
    d.It = KRPRF_Raat_It(a, b, tf, tw, r);
    d.Wt = d.It / std::max(tw, tf);
    d.Iw = IwI(hc, b, tf);
    d.Avz = std::max(d.A - 2 * b * tf + (tw + 2 * r) * tf, 0.0);
    d.Avy = 2 * b * tf;
    // Perimeter of a full I-section of depth hc with rounded roots; the flange tips drop out of
    // the sum, and the openings are not taken off.
    d.Averf = 4 * b + 2 * hc - 2 * tw - 8 * r + 2 * PI * r;
    d.bo1 = d.bo2 = b / 2, d.to = tf;
    d.aT = a, d.hsT = hs, d.snT = sn;
    return true;
}

}  // namespace

// ---- Dividared ------------------------------------------------------------------------------
namespace {

// Gives the size text behind the word DIVIDARED, with an optional KP in front of it. An empty
// result means another kind of name or one without sizes, and DividaredData refuses both.
std::string DividaredKern(const std::string& naam, bool& versterking) {
    std::string u = Upper(Trim(naam));
    versterking = false;
    // The suffixes are recognised by their leading blank, so they are cut off before the blanks
    // are removed. Their order in the name does not matter: the text is cut at whichever comes
    // first, and versterking is set when an " A=" part is present.
    for (const char* sleutel : {" A=", " D="}) {
        size_t p = u.find(sleutel);
        if (p != std::string::npos) {
            if (sleutel[1] == 'A') versterking = true;
            u = u.substr(0, p);
        }
    }
    std::string nb = ZonderSpaties(u);
    if (nb.compare(0, 2, "KP") == 0) nb = nb.substr(2);
    if (nb.compare(0, 9, "DIVIDARED") != 0) return {};
    return nb.substr(9);
}

}  // namespace

// Two spellings are read: a series "H height/bottom plate/top plate" and the plates written out.
// What the name leaves open comes from the product record in the database, so the database must be
// available. data is written only after all checks pass; a refused name leaves it as it was.
bool DividaredData(const std::string& naam, STRUCTPROFIELEXTRA_KP_DIVIDARED& data, int32_t& err) {
    err = KRPRF_DIVIDARED_ONBEKEND;
    bool versterking = false;
    std::string s = DividaredKern(naam, versterking);
    if (s.empty()) return false;
    const Database& db = Db();
    const STRUCTPROFIELEXTRA_KP_DIVIDARED& c = db.dividaredProduct;
    double hv = 0, tw = c.dtw, bo = c.dbo, to = 0, bu = c.dbu, tu = 0, hs = 0, ts = 0;
    bool schot = false;
    if (s[0] == 'H') {  // series H floor height / bottom plate / top plate
        auto g = Getallen(s.substr(1));
        if (g.size() != 3) return false;
        bool bekend = false;
        // A series is accepted only when its three numbers occur together in the database list.
        // Web thickness and plate widths then keep the product values set above.
        for (const auto& r : db.dividaredSeries)
            bekend = bekend || (std::fabs(r.hv - g[0]) < 1e-6 && std::fabs(r.tu - g[1]) < 1e-6 && std::fabs(r.to - g[2]) < 1e-6);
        if (!bekend) return false;
        hv = g[0], tu = g[1], to = g[2];
    } else {  // plates h*tw-bo*to-bu*tu[+hs*ts | +ts]
        size_t plus = s.find('+');
        // Without a '+' plus is npos and substr takes the whole text. "260*20-200*20-400*15" gives
        // hv = 260, tw = 20, bo = 200, to = 20, bu = 400 and tu = 15.
        std::string platen = s.substr(0, plus);
        size_t s1 = platen.find('-'), s2 = s1 == std::string::npos ? s1 : platen.find('-', s1 + 1);
        if (s2 == std::string::npos) return false;
        auto a = Getallen(platen.substr(0, s1)), b = Getallen(platen.substr(s1 + 1, s2 - s1 - 1)),
             o = Getallen(platen.substr(s2 + 1));
        if (a.size() != 2 || b.size() != 2 || o.size() != 2) return false;
        hv = a[0], tw = a[1], bo = b[0], to = b[1], bu = o[0], tu = o[1];
        if (plus != std::string::npos) {
            auto st = Getallen(s.substr(plus + 1));
            // Two numbers behind the '+' are the height and thickness of the stiffener; a single
            // one is the thickness of a stiffener over the full height hv - to, here 240 for hv =
            // 260 and to = 20.
            if (st.size() == 2) hs = st[0], ts = st[1];
            else if (st.size() == 1) hs = hv - to, ts = st[0];
            else return false;
            schot = true;
        }
    }
    if (hv <= to || tw <= 0 || bo <= 0 || bu <= 0 || tu <= 0 || to <= 0) return false;
    // Some web must remain below its slot, and a stiffener may not rise above the underside of the
    // top plate; the 1e-9 lets a full-height one pass despite rounding.
    if (hv - to - c.dBreedteSlobgatLijf <= 0 || hs > hv - to + 1e-9) return false;
    double dar = c.dar;
    // The outer web faces lie bo - 2 * dar apart and each leg is tw / 2 thick, so at tw or less
    // the legs would touch and the space between them would be gone.
    if (bo - 2 * dar <= tw) return false;
    // The weld sizes, the settings and the bar list of the record stay as the caller has them.
    data.dh_vloer = hv, data.dtw = tw, data.dbo = bo, data.dto = to, data.dbu = bu, data.dtu = tu;
    data.dar = dar, data.dz = bo - 2 * dar;
    data.dBreedteSlobgatFlens = c.dBreedteSlobgatFlens, data.dLengteSlobgatFlens = c.dLengteSlobgatFlens;
    data.dHohSlobgatFlens = c.dHohSlobgatFlens;
    data.dBreedteSlobgatLijf = c.dBreedteSlobgatLijf, data.dLengteSlobgatLijf = c.dLengteSlobgatLijf;
    data.dHohSlobgatLijf = c.dHohSlobgatLijf;
    data.dPositieCentrumSlobgatLijfVanafOnderplaat = c.dPositieCentrumSlobgatLijfVanafOnderplaat;
    // The web height is derived from the floor height and the top plate, so it has to be set again
    // whenever either of them changes.
    data.dhw = hv - to;
    data.eDoorsnedeMetSchotGewenst = schot ? 1 : 0;
    data.dHoogteSchot = hs, data.dDikteSchot = ts;
    data.eDoorsnedeMetGatBovenBerekend = 1;
    data.eVersterking = versterking ? 1 : 0;
    err = 0;
    return true;
}

namespace {

// Section through the slotted holes: bottom plate, two web legs of dtw/2 whose outer faces lie dz
// apart (ending a web slot below the top plate), an optional stiffener and the top plate on both
// sides of its slot.
Vorm VormDividared(const STRUCTPROFIELEXTRA_KP_DIVIDARED& c) {
    // tl is the thickness of one web leg, yl its outer face and zt the level where it stops, one
    // web slot below the top plate. That gap makes the bottom part and the top plate separate
    // rings.
    double hv = c.dh_vloer, H = hv + c.dtu, tl = c.dtw / 2, yl = c.dz / 2, zt = -(c.dto + c.dBreedteSlobgatLijf);
    Poly onder = {{-c.dbu / 2, -H}, {c.dbu / 2, -H}, {c.dbu / 2, -hv}, {yl, -hv}, {yl, zt}, {yl - tl, zt}, {yl - tl, -hv}};
    if (c.dHoogteSchot > 0 && c.dDikteSchot > 0) {
        double ts = c.dDikteSchot / 2, hs = c.dHoogteSchot;
        // The stiffener is spliced into the ring between the right and the left leg, on the centre
        // line; points inserted elsewhere would make the ring cross itself.
        onder.insert(onder.end(), {{ts, -hv}, {ts, -hv + hs}, {-ts, -hv + hs}, {-ts, -hv}});
    }
    onder.insert(onder.end(), {{-yl + tl, -hv}, {-yl + tl, zt}, {-yl, zt}, {-yl, -hv}, {-c.dbu / 2, -hv}});
    Vorm v{{onder}};
    // Half the slot width. When it is 0, or the slot is not to be counted, the top plate is one
    // rectangle instead of two.
    double sf = c.eDoorsnedeMetGatBovenBerekend ? c.dBreedteSlobgatFlens / 2 : 0;
    if (sf > 0) {
        v.delen.push_back(Rechthoek(-c.dbo / 2, -c.dto, -sf, 0));
        v.delen.push_back(Rechthoek(sf, -c.dto, c.dbo / 2, 0));
    } else {
        v.delen.push_back(Rechthoek(-c.dbo / 2, -c.dto, c.dbo / 2, 0));
    }
    return v;
}

// Outer ring counter-clockwise, the trapezoidal cell clockwise as an opening. t.h is measured to
// the top of the bottom plate, so tb comes on top of it.
Vorm VormDeltabeam(const STRUCTPROFIELEXTRA_DELTABEAM& t) {
    double yb = t.B / 2 - t.b1, yt = t.b2 / 2;
    // The webs lean, so their horizontal width is larger than tw: a run of 90 over a rise of 120
    // has a cosine of 0.8, and tw = 8 then takes dw = 10.
    double theta = std::atan2(yb - yt, t.h - t.tt), dw = t.tw / std::cos(theta);
    Vorm v{{{{-t.B / 2, -t.h - t.tb}, {t.B / 2, -t.h - t.tb}, {t.B / 2, -t.h}, {yb, -t.h}, {yt, -t.tt}, {yt, 0},
             {-yt, 0}, {-yt, -t.tt}, {-yb, -t.h}, {-t.B / 2, -t.h}}}};
    v.delen.push_back({{-(yb - dw), -t.h}, {-(yt - dw), -t.tt}, {yt - dw, -t.tt}, {yb - dw, -t.h}});
    return v;
}

}  // namespace

// Works from the record alone, so callers may change sizes after DividaredData and calculate
// again. The outline has straight sides only, hence the ignored precision.
Doorsnede SectieDividared(const STRUCTPROFIELEXTRA_KP_DIVIDARED& c, Vorm* vorm, int) {
    Doorsnede d;
    Vorm v = VormDividared(c);
    VulUitVorm(d, v);
    if (vorm) *vorm = v;
    d.type = PRF_KP_DIVIDARED;
    d.h = c.dh_vloer + c.dtu, d.b = std::max(c.dbo, c.dbu), d.tw = c.dtw, d.tf = c.dto;
    d.It = KRPRF_KP_Dividared_It(c.dh_vloer, c.dtw, c.dbo, c.dto, c.dbu / 2, c.dbu / 2, c.dtu);
    d.Wt = d.It / std::max({c.dtw, c.dto, c.dtu});
    d.Iw = 0;
    // Only the web below its slot carries shear; the slot height is taken off together with the
    // top plate.
    d.Avz = c.dtw * (c.dh_vloer - c.dto - c.dBreedteSlobgatLijf);
    d.Avy = (c.dbo - 2 * (c.eDoorsnedeMetGatBovenBerekend ? c.dBreedteSlobgatFlens / 2 : 0)) * c.dto + c.dbu * c.dtu;
    // The weld sizes come from the record as the caller filled it. DividaredData does not set
    // them, so a record that started at zero gives ao = au = 0.
    d.bo1 = d.bo2 = c.dbo / 2, d.to = c.dto, d.ao = c.dLasdikteLijfBoven;
    d.bu1 = d.bu2 = c.dbu / 2, d.tu = c.dtu, d.au = c.dLasdikteLijfOnder;
    return d;
}

Doorsnede SectieDeltabeam(const STRUCTPROFIELEXTRA_DELTABEAM& t, Vorm* vorm, int) {
    Doorsnede d;
    Vorm v = VormDeltabeam(t);
    VulUitVorm(d, v);
    if (vorm) *vorm = v;
    d.type = PRF_DELTABEAM;
    d.h = t.h + t.tb, d.b = t.B, d.tw = t.tw, d.tf = t.tt;
    // Closed trapezoidal cell after Bredt, with the outstands of the bottom plate.
    double yb = t.B / 2 - t.b1, yt = t.b2 / 2, theta = std::atan2(yb - yt, t.h - t.tt), dw = t.tw / std::cos(theta);
    // The cell is measured on the mid-planes of its plates: h = 200, tb = 10 and tt = 20 give hm =
    // 195, and each width loses half a web at both ends.
    double hm = t.h + t.tb / 2 - t.tt / 2, wt = 2 * yt - dw, wb = 2 * yb - dw;
    // s is the sum of length over thickness around the cell. Bredt's formula 4 * am² / s gives the
    // torsion constant, to which the two free strips b1 of the bottom plate add b1 * tb³ / 3 each.
    double am = (wt + wb) / 2 * hm, s = wt / t.tt + wb / t.tb + 2 * (hm / std::cos(theta)) / t.tw;
    d.It = 4 * am * am / s + 2 * t.b1 * t.tb * t.tb * t.tb / 3;
    // The thinnest wall governs, as the shear flow is the same all around the cell.
    d.Wt = 2 * am * std::min({t.tw, t.tt, t.tb});
    d.Iw = 0;
    d.Avz = 2 * (t.h - t.tt) * t.tw;
    d.Avy = t.b2 * t.tt + t.B * t.tb;
    d.bo1 = d.bo2 = (t.b2 - 2 * t.tw) / 2, d.to = t.tt;
    d.bu1 = d.bu2 = t.B / 2, d.tu = t.tb;
    return d;
}

// ---- the parametric kinds -------------------------------------------------------------------
bool BerekenParametrisch(const std::string& canoniek, KRPRF_TYPE type, Doorsnede& d, Vorm* vorm, int prec) {
    std::string s = Kern(canoniek);
    // Skips the letters of the kind, given as an offset. The min keeps substr from throwing when
    // the name is shorter than its prefix.
    auto getallen = [&](size_t van) { return Getallen(s.substr(std::min(van, s.size()))); };
    auto positief = [](const std::vector<double>& g, size_t n) {
        if (g.size() != n) return false;
        for (double v : g)
            if (!(v > 0)) return false;
        return true;
    };
    bool ok = false;
    switch (type) {
        case PRF_BALK: case PRF_B_H: case PRF_H_B: {
            auto g = getallen(type == PRF_BALK ? 4 : 3);
            if (!positief(g, 2)) return false;
            // When both sizes are below 10 they are read as metres: 0.3*0.5 becomes 300 by 500.
            // One size of 10 or more makes both millimetres.
            double schaal = std::max(g[0], g[1]) < 10 ? 1000 : 1;  // dimensions in metres
            // B_H and BALK give the width first, H_B the height first.
            double b = (type == PRF_H_B ? g[1] : g[0]) * schaal, h = (type == PRF_H_B ? g[0] : g[1]) * schaal;
            d = SectieRechthoek(b, h);
            if (vorm) *vorm = VormRechthoek(b, h);
            ok = true;
            break;
        }
        case PRF_STRIP: {
            auto g = getallen(5);
            if (!positief(g, 2)) return false;
            d = SectieRechthoek(g[0], g[1]);
            if (vorm) *vorm = VormRechthoek(g[0], g[1]);
            ok = true;
            break;
        }
        case PRF_ROND: {
            auto g = getallen(4);
            if (!positief(g, 1)) return false;
            d = SectieRond(g[0]);
            if (vorm) *vorm = VormRond(g[0], prec);
            ok = true;
            break;
        }
        case PRF_BUIS: case PRF_CC_B: {
            auto g = getallen(0);
            // A wall of exactly half the diameter is still accepted and gives a solid bar.
            if (!positief(g, 2) || 2 * g[1] > g[0]) return false;
            d = SectieBuis(g[0], g[1]);
            if (vorm) *vorm = VormBuis(g[0], g[1], prec);
            ok = true;
            break;
        }
        case PRF_KOKER: case PRF_CC_K: {
            auto g = getallen(0);
            if (g.size() != 3 && g.size() != 5) return false;
            if (!(g[0] > 0 && g[1] > 0 && g[2] > 0) || 2 * g[2] >= std::min(g[0], g[1])) return false;
            double ri, ro;
            if (g.size() == 5) ri = g[3], ro = g[4];
            else KokerStralen(ProdMethodeUitNaam(canoniek), g[2], ri, ro);
            if (ri < 0 || ro < 0 || 2 * ro > std::min(g[0], g[1])) return false;
            d = SectieKoker(g[0], g[1], g[2], ri, ro);
            if (vorm) *vorm = VormKoker(g[0], g[1], g[2], ri, ro, prec);
            ok = true;
            break;
        }
        case PRF_HOEK: {
            auto g = getallen(1);
            if (!positief(g, 3) || g[2] >= std::min(g[0], g[1])) return false;
            d = SectieL(g[0], g[1], g[2], 0, 0);
            if (vorm) *vorm = VormL(g[0], g[1], g[2], 0, 0, prec);
            ok = true;
            break;
        }
        case PRF_T: {
            auto g = getallen(1);
            if (!positief(g, 3) || g[2] >= std::min(g[0], g[1])) return false;
            d = SectieT(g[0], g[1], g[2], g[2], 0, 0, 0);
            if (vorm) *vorm = VormT(g[0], g[1], g[2], g[2], 0, 0, 0, prec);
            ok = true;
            break;
        }
        case PRF_IPE: {
            // In this function only the written-out "I=" form belongs to the kind; an ordinary IPE
            // name has no sizes to calculate from and is refused.
            if (s.compare(0, 2, "I=") != 0) return false;
            auto g = getallen(2);
            if (g.size() != 5 || !(g[0] > 0 && g[1] > 0 && g[2] > 0 && g[3] > 0 && g[4] >= 0)) return false;
            // Flanges may not meet, and the web with the fifth size on both sides must stay
            // narrower than the flange. That fifth size may be 0.
            if (2 * g[3] >= g[0] || g[2] + 2 * g[4] >= g[1]) return false;
            d = SectieI(g[0], g[1], g[2], g[3], g[4]);
            if (vorm) *vorm = VormI(g[0], g[1], g[2], g[3], g[4], prec);
            ok = true;
            break;
        }
        case PRF_IFB: case PRF_SFB: case PRF_THQ: {
            IntLigNaam n;
            if (!LeesIntLig(s, n) || n.type != type) return false;
            ok = type == PRF_IFB ? BerekenIFB(n, d, vorm, prec) : type == PRF_SFB ? BerekenSFB(n, d, vorm, prec)
                                                                                   : BerekenTHQ(n, d, vorm);
            break;
        }
        case PRF_RAAT_IPE: case PRF_RAAT_HEA: case PRF_RAAT_HEB: case PRF_RAAT_HEM:
            ok = BerekenRaat(s, type, d, vorm, prec);
            break;
        case PRF_KANAALPLAAT: {
            auto g = getallen(3);
            if (!positief(g, 4)) return false;
            const double h = g[0], b = g[1], dk = g[3];
            const int n = static_cast<int>(std::lround(g[2]));
            // The third number is a count and must be whole, from 1 to 100. The voids have to
            // leave concrete above and below (dk < h) and between them (n * dk < b).
            if (std::fabs(g[2] - n) > 1e-9 || n < 1 || n > 100 || dk >= h || n * dk >= b) return false;
            Vorm v = VormRechthoek(b, h);
            // The width is divided into n equal fields with a void in the middle of each: b = 1200
            // and n = 6 put the first centre at -500 and the next at -300.
            for (int i = 0; i < n; ++i) v.delen.push_back(Cirkel(-b / 2 + (i + 0.5) * b / n, -h / 2, dk / 2, prec, false));
            VulUitVorm(d, v);
            d.h = h, d.b = b;
            d.It = 0;  // not given for floor elements
            if (vorm) *vorm = v;
            ok = true;
            break;
        }
        case PRF_BREEDPLAAT: case PRF_MASSIEVE_PLAAT: {
            auto g = getallen(3);
            if (!positief(g, 2)) return false;
            // These names give the thickness first and the width second, so the two are swapped
            // for the rectangle.
            d = SectieRechthoek(g[1], g[0]);
            if (vorm) *vorm = VormRechthoek(g[1], g[0]);
            ok = true;
            break;
        }
        case PRF_KP_DIVIDARED: {
            STRUCTPROFIELEXTRA_KP_DIVIDARED data{};
            int32_t err = 0;
            // The full name is passed, not s: the " a=" and " d=" suffixes are recognised by their
            // blank, which Kern has removed.
            if (!DividaredData(canoniek, data, err)) return false;
            d = SectieDividared(data, vorm, prec);
            ok = true;
            break;
        }
        default:
            return false;
    }
    if (!ok) return false;
    // Set after the switch, since several cases replace the whole record. db 0 and record -1 mark
    // a section that does not come from a database.
    d.type = type;
    d.db = 0;
    d.record = -1;
    d.SGmean = 78.5;
    // The concrete floor kinds override the material and the SGmean set just above, so this has to
    // stay behind the general values.
    if (type == PRF_KANAALPLAAT || type == PRF_BREEDPLAAT || type == PRF_MASSIEVE_PLAAT) {
        d.mts = MAT_BETON;
        d.SGmean = 25.0;
    }
    return d.A > 0;
}

// Calculates the values of a database profile once and keeps them in the profile; later calls
// return the same object. The reference therefore lives only as long as the profile keeps its
// cache, and a change to m, contour or delta after the first call is not picked up.
const Doorsnede& WaardenVan(const Profiel& p) {
    if (p.waarden) return *p.waarden;
    const double* m = p.m;
    Doorsnede d;
    switch (p.familie) {
        case Familie::I: d = SectieI(m[0], m[1], m[2], m[3], m[4]); break;
        // m[6] holds the flange slope in percent, so 14 becomes 0.14.
        case Familie::ITaps: d = SectieITaps(m[0], m[1], m[2], m[3], m[4], m[5], m[6] / 100); break;
        case Familie::U: d = SectieU(m[0], m[1], m[2], m[3], m[4], m[5], m[6] / 100); break;
        case Familie::L: d = SectieL(m[0], m[1], m[2], m[3], m[4]); break;
        // One thickness m[2] serves both web and flange, and 0.02 is the fixed taper; VormVan must
        // use the same values.
        case Familie::T: d = SectieT(m[0], m[1], m[2], m[2], m[3], m[4], m[5], 0.02); break;
        // A tee cut from an I-section: m keeps the sizes of the whole section, so the height is
        // halved here and the width comes from m[1].
        case Familie::TUitI: d = SectieT(m[1], m[0] / 2, m[2], m[3], m[4], 0, 0); break;
        case Familie::Buis: d = SectieBuis(m[0], m[1]); break;
        case Familie::Koker: {
            double ri, ro;
            KokerStralen(static_cast<int>(m[3]), m[2], ri, ro);
            d = SectieKoker(m[0], m[1], m[2], ri, ro);
            break;
        }
        case Familie::Strip: d = SectieRechthoek(m[0], m[1]); break;
        case Familie::Deltabeam: d = SectieDeltabeam(p.delta, nullptr, PRECISIE_WAARDEN); break;
        case Familie::Contour: {
            const Eigenschappen e = VulUitVorm(d, p.contour);
            // A drawn contour has no nominal sizes, so height and width are taken from its
            // extremes.
            d.h = e.zmax - e.zmin, d.b = e.ymax - e.ymin;
            d.mts = p.mts;
            // A drawn outline gives no torsion constant: It stays 0, as for the floor elements.
            break;
        }
    }
    d.type = p.type;
    d.db = p.familie == Familie::Contour ? KRPRF_DBS_GEBRUIKER : KRPRF_DBS_PAKKET;
    d.record = p.record;
    d.SGmean = 78.5;
    p.waarden = std::make_unique<Doorsnede>(d);
    return *p.waarden;
}

// The outline of a database profile with the given precision.
Vorm VormVan(const Profiel& p, int prec) {
    const double* m = p.m;
    switch (p.familie) {
        case Familie::I: return VormI(m[0], m[1], m[2], m[3], m[4], prec);
        case Familie::ITaps: return VormITaps(m[0], m[1], m[2], m[3], m[4], m[5], m[6] / 100, prec);
        case Familie::U: return VormU(m[0], m[1], m[2], m[3], m[4], m[5], m[6] / 100, prec);
        case Familie::L: return VormL(m[0], m[1], m[2], m[3], m[4], prec);
        case Familie::T: return VormT(m[0], m[1], m[2], m[2], m[3], m[4], m[5], prec, 0.02);
        case Familie::TUitI: return VormT(m[1], m[0] / 2, m[2], m[3], m[4], 0, 0, prec);
        case Familie::Buis: return VormBuis(m[0], m[1], prec);
        case Familie::Koker: {
            double ri, ro;
            KokerStralen(static_cast<int>(m[3]), m[2], ri, ro);
            return VormKoker(m[0], m[1], m[2], ri, ro, prec);
        }
        case Familie::Strip: return VormRechthoek(m[0], m[1]);
        case Familie::Deltabeam: return VormDeltabeam(p.delta);
        case Familie::Contour: return p.contour;
    }
    return {};
}

}  // namespace krprf

using namespace krprf;

extern "C" {

// The outputs are cleared first and each may be null. A name that is not castellated leaves them
// at zero. With an unknown parent the name of that parent and the written sizes are still given,
// but the result is 0.
int32_t KRPRF_raat_afm(const char* szProfiel, double* a, double* hs, double* sn, char* szUitgangsProfiel,
                       int32_t dimUitgangsProfiel, double* h) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (a) *a = 0;
    if (hs) *hs = 0;
    if (sn) *sn = 0;
    if (h) *h = 0;
    if (szUitgangsProfiel && dimUitgangsProfiel > 0) *szUitgangsProfiel = '\0';
    RaatNaam n;
    if (!LeesRaat(szProfiel ? szProfiel : "", n)) return 0;
    Kopieer(szUitgangsProfiel, dimUitgangsProfiel, n.ouder);
    const Profiel* o = DbBeschikbaar() ? Zoek(n.ouder) : nullptr;
    double h0 = o ? o->m[0] : 0, tf = o ? o->m[3] : 0;
    // With no parent h0 is 0, so a left out of the name also becomes 0, and sn with it.
    double av = n.aGegeven ? n.a : h0 / 4;
    if (a) *a = av;
    if (hs) *hs = n.hs;
    if (sn) *sn = n.snGegeven && n.sn > 0 ? n.sn : 2 * av;
    if (h) *h = h0;
    // a is compared with tf alone here, while BerekenRaat also asks room for the fillet r; a
    // result of 1 does not yet mean that the section can be calculated.
    return o && av > tf && av <= h0 / 2 ? 1 : 0;
    });
}

int32_t KRPRF_Raatligger_Steek_Gaten(KRPRF_TYPE ePrfType, double a_Tstuk, double sn_Tstuk, double* s_netto, double* s) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (s_netto) *s_netto = 0;
    if (s) *s = 0;
    if (!KRPRF_IsRaatProfiel(ePrfType) || a_Tstuk <= 0) return 0;
    // Same default and pitch as in BerekenRaat; keep the two equal. a = 75 without sn gives a net
    // length of 150 and a pitch of 450.
    double sn = sn_Tstuk > 0 ? sn_Tstuk : 2 * a_Tstuk;
    if (s_netto) *s_netto = sn;
    if (s) *s = 2 * (sn + a_Tstuk);
    return 1;
    });
}

// The plate hs lies in the posts of a beam of depth h and does not change the mean area here.
float KRPRF_raat_ber_Agemiddeld(float h, float b, float tf, float tw, float r, float A, float) noexcept {
    // A and the I-section of depth h weigh equally: 4000 and 6000 give 5000.
    return static_cast<float>((A + KRPRF_I_Opp(h, b, tf, tw, r)) / 2.0);
}

// Symmetric is also the answer for a name that cannot be read, so look at error to tell the two
// apart; the widths stay 0 then. A kind that is not an integrated beam counts as symmetric without
// an error.
int32_t KRPRF_Intlig_IsRandligNameType(const char* profiel, KRPRF_TYPE ePrfType, double* bu1, double* bu2,
                                       int32_t* error) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (bu1) *bu1 = 0;
    if (bu2) *bu2 = 0;
    if (error) *error = KRPRF_ERR_GEINT_OK;
    if (!KRPRF_IsGeintegreerdProfiel(ePrfType)) return KRPRF_SYMMETRISCH;
    double l = 0, r = 0;
    std::string naam = profiel ? profiel : "";
    bool ok = false;
    if (ePrfType == PRF_KP_DIVIDARED) {
        STRUCTPROFIELEXTRA_KP_DIVIDARED d{};
        int32_t e = 0;
        ok = DbBeschikbaar() && DividaredData(naam, d, e);
        // These beams, like the Deltabeam below, have a centred bottom plate, so they come out as
        // symmetric whenever the name is known.
        l = r = d.dbu / 2;
    } else if (ePrfType == PRF_DELTABEAM) {
        const Profiel* p = DbBeschikbaar() ? Zoek(naam) : nullptr;
        ok = p && p->familie == Familie::Deltabeam;
        if (ok) l = r = p->delta.B / 2;
    } else {
        IntLigNaam n;
        ok = LeesIntLig(naam, n) && n.type == ePrfType;
        l = n.bu1, r = n.bu2;
    }
    if (!ok) {
        if (error) *error = KRPRF_ERR_GEINT_FOUT;
        return KRPRF_SYMMETRISCH;
    }
    if (bu1) *bu1 = l;
    if (bu2) *bu2 = r;
    if (std::fabs(l - r) < 1e-6) return KRPRF_SYMMETRISCH;
    return l > r ? KRPRF_LINKS_GROTER : KRPRF_RECHTS_GROTER;
    });
}

}  // extern "C"

namespace {

// Top and bottom plates of an integrated beam: width, thickness; false when the name gives none.
struct Platen {
    // bo is the full top width, while bu1 and bu2 are the bottom widths on either side of the
    // centre line; their sum is the whole plate.
    double bo = 0, to = 0, bu1 = 0, bu2 = 0, tu = 0;
};

// p is filled only on success. Callers that ignore the result thus read the zeros they started
// with.
bool PlatenVan(const std::string& naam, Platen& p) {
    KRPRF_TYPE t = KRPRF_nrProfVanNaam(naam.c_str());
    if (t == PRF_IFB || t == PRF_SFB || t == PRF_THQ) {
        IntLigNaam n;
        if (!LeesIntLig(naam, n)) return false;
        if (t == PRF_THQ) {
            // For THQ the top width is taken over the webs: bo = 200 and tw = 10 give 220.
            p.bo = n.bo + 2 * n.tw, p.to = n.to;
        } else {
            const Profiel* o = DbBeschikbaar() ? Zoek(n.ouder) : nullptr;
            if (!o || o->familie != Familie::I) return false;
            p.bo = o->m[1], p.to = o->m[3];
        }
        p.bu1 = n.bu1, p.bu2 = n.bu2, p.tu = n.tu;
        return true;
    }
    if (t == PRF_KP_DIVIDARED) {
        STRUCTPROFIELEXTRA_KP_DIVIDARED d{};
        int32_t e = 0;
        if (!DbBeschikbaar() || !DividaredData(naam, d, e)) return false;
        p.bo = d.dbo, p.to = d.dto, p.bu1 = p.bu2 = d.dbu / 2, p.tu = d.dtu;
        return true;
    }
    if (t == PRF_DELTABEAM) {
        const Profiel* o = DbBeschikbaar() ? Zoek(naam) : nullptr;
        if (!o || o->familie != Familie::Deltabeam) return false;
        p.bo = o->delta.b2, p.to = o->delta.tt, p.bu1 = p.bu2 = o->delta.B / 2, p.tu = o->delta.tb;
        return true;
    }
    return false;
}

}  // namespace

extern "C" {

void KRPRF_Intlig_Get_BovenEnOnderplaatBreedte(const char* profiel, double* botw, double* bu1, double* bu2) {
    PlatGuardVoid(krprf::kFout, [&] {
    Platen p;
    PlatenVan(profiel ? profiel : "", p);
    if (botw) *botw = p.bo;
    if (bu1) *bu1 = p.bu1;
    if (bu2) *bu2 = p.bu2;
    });
}

// Replaces only the text of the bottom plate in the caller's own spelling of the name. The
// thickness is kept from the name, and the buffer is left unchanged when the result is 0.
int32_t KRPRF_Intlig_SetName_OnderplaatBreedte(char* profiel, int32_t dimProfiel, double bu1, double bu2) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (!profiel || dimProfiel <= 0 || bu1 <= 0 || bu2 <= 0) return 0;
    const std::string naam = profiel;
    IntLigNaam n;
    if (!LeesIntLig(naam, n)) return 0;
    // Equal halves are written as one width, 150 and 150 as "300*20"; unequal ones with a slash,
    // "100/200*20". This is the notation Plaat reads back.
    const std::string plaat = (std::fabs(bu1 - bu2) < 1e-6 ? Getal(2 * bu1, 3) : Getal(bu1, 3) + "/" + Getal(bu2, 3)) +
                              "*" + Getal(n.tu, 3);
    // The bottom plate's name text follows the first '-' (IFB), the '+' (SFB) or the
    // second '-' (THQ), up to the next '+' or the end.
    size_t begin = std::string::npos, eind = std::string::npos;
    if (n.type == PRF_IFB) {
        begin = naam.find('-');
        eind = naam.find('+', begin);
    } else if (n.type == PRF_SFB) {
        begin = naam.find('+');
    } else {
        begin = naam.find('-');
        if (begin != std::string::npos) begin = naam.find('-', begin + 1);
    }
    // The name was parsed in its normalised form, but the separators are searched in the text as
    // typed, so they may still be absent here.
    if (begin == std::string::npos) return 0;
    std::string nieuw = naam.substr(0, begin + 1) + plaat + (eind == std::string::npos ? "" : naam.substr(eind));
    // One byte must remain for the closing zero; a name that would be cut off is refused.
    if (static_cast<int32_t>(nieuw.size()) >= dimProfiel) return 0;
    Kopieer(profiel, dimProfiel, nieuw);
    return 1;
    });
}

// Brings the narrow side of an asymmetric bottom plate to half the top width. The result is 1 only
// when the name was rewritten; a symmetric name, one that already fits and one too long for the
// buffer all give 0.
int32_t KRPRF_Intlig_ChkRandtypeName(char* profiel, int32_t dimProfiel) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (!profiel || dimProfiel <= 0) return 0;
    // The length is bounded by the buffer, so a text without a closing zero is not read past its
    // end.
    const std::string naam(profiel, strnlen(profiel, static_cast<size_t>(dimProfiel)));
    IntLigNaam n;
    Platen p;
    if (!LeesIntLig(naam, n) || !PlatenVan(naam, p) || std::fabs(n.bu1 - n.bu2) < 1e-6) return 0;
    // The top width as the dialog's edge-beam widths take it.
    const double rand = (p.bo + (n.type == PRF_THQ ? 1.8 * n.tw : 0.0)) / 2;
    double bu1 = n.bu1, bu2 = n.bu2;
    (bu1 < bu2 ? bu1 : bu2) = rand;
    if (std::fabs(bu1 - n.bu1) < 1e-6 && std::fabs(bu2 - n.bu2) < 1e-6) return 0;
    return KRPRF_Intlig_SetName_OnderplaatBreedte(profiel, dimProfiel, bu1, bu2);
    });
}

// This and the three functions below parse the name again on every call and give 0 when it yields
// no plates.
double KRPRF_Intlig_Breedte_Bovenplaat(const char* profiel) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    Platen p;
    return PlatenVan(profiel ? profiel : "", p) ? p.bo : 0;
    });
}
double KRPRF_Intlig_Dikte_Bovenplaat(const char* profiel) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    Platen p;
    return PlatenVan(profiel ? profiel : "", p) ? p.to : 0;
    });
}
double KRPRF_Intlig_Breedte_Onderplaat(const char* profiel) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    Platen p;
    return PlatenVan(profiel ? profiel : "", p) ? p.bu1 + p.bu2 : 0;
    });
}
double KRPRF_Intlig_Dikte_Onderplaat(const char* profiel) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    Platen p;
    return PlatenVan(profiel ? profiel : "", p) ? p.tu : 0;
    });
}

int32_t KRPRF_KP_Dividared_GetData(const char* szProfiel, STRUCTPROFIELEXTRA_KP_DIVIDARED* data, int32_t* err) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    int32_t e = KRPRF_DIVIDARED_ONBEKEND;
    // The database is tested first because DividaredData reads the product record from it. On
    // failure the caller's data is unchanged.
    bool ok = data && DbBeschikbaar() && DividaredData(szProfiel ? szProfiel : "", *data, e);
    if (err) *err = ok ? 0 : KRPRF_DIVIDARED_ONBEKEND;
    return ok ? 1 : 0;
    });
}

// Only the first number behind "A=" decides: "a=2/1/0" gives true and "a=0/1/0" false.
bool KRPRF_KP_Dividared_IsVersterkingAanwezig(const char* szProfiel) {
    return PlatGuard(krprf::kFout, false, [&]() -> bool {
    std::string u = Upper(szProfiel ? szProfiel : "");
    size_t p = u.find("A=");
    if (p == std::string::npos) return false;
    auto g = Getallen(u.substr(p + 2));
    return !g.empty() && g[0] > 0;
    });
}

// Cuts the name at the first place where the key occurs, in either case, and trims the rest; an
// empty key keeps the whole name. The result is the length that fits in the buffer.
int32_t KRPRF_KP_Dividared_GetStripteNaam(const char* szProfiel, const char* szSleutel, char* szUit, int32_t dimUit) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    // The name is copied before anything is written, so szUit may be the same buffer as szProfiel;
    // KRPRF_GetSimplifiedName depends on that.
    std::string naam = szProfiel ? szProfiel : "", sleutel = Upper(szSleutel ? szSleutel : "");
    size_t p = sleutel.empty() ? std::string::npos : Upper(naam).find(sleutel);
    std::string r = Trim(p == std::string::npos ? naam : naam.substr(0, p));
    Kopieer(szUit, dimUit, r);
    return static_cast<int32_t>(std::min(r.size(), static_cast<size_t>(dimUit > 0 ? dimUit - 1 : 0)));
    });
}

int32_t KRPRF_KP_Dividared_GetBetonStaalDiameters(int32_t max, float* diameters, int32_t* aantal) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    int32_t n = 0;
    for (float d : Db().dividaredStaven) {
        // A null array or a full one ends the loop, so the count is that of the values stored, not
        // of the diameters in the database.
        if (n >= max || !diameters) break;
        diameters[n++] = d;
    }
    if (aantal) *aantal = n;
    return n;
    });
}

int32_t KRPRF_KP_Dividared_GetSimpeleAfmetingen(const char* szProfiel, const char* szVoorvoegsel,
                                                const char* szScheiding, char* szUit, int32_t dimUit) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    STRUCTPROFIELEXTRA_KP_DIVIDARED d{};
    int32_t e = 0;
    if (!DividaredData(szProfiel ? szProfiel : "", d, e)) {
        Kopieer(szUit, dimUit, "");
        return 0;
    }
    std::string s = std::string(szVoorvoegsel ? szVoorvoegsel : "") + Getal(d.dh_vloer, 1) + "*" + Getal(d.dtw, 1) + "-" +
                    Getal(d.dbo, 1) + "*" + Getal(d.dto, 1) + "-" + Getal(d.dbu, 1) + "*" + Getal(d.dtu, 1);
    std::string scheiding = szScheiding ? szScheiding : "";
    // A separator text from the caller leaves the stiffener out; without one it is added as
    // "+height*thickness".
    if (scheiding.empty() && d.eDoorsnedeMetSchotGewenst)
        s += "+" + Getal(d.dHoogteSchot, 1) + "*" + Getal(d.dDikteSchot, 1);
    Kopieer(szUit, dimUit, s);
    // This is the length of the complete text, also when the buffer is too small to hold it.
    return static_cast<int32_t>(s.size());
    });
}

void KRPRF_KP_Dividared_ber(STR_PROFIELWAARDEN* waarden, const STRUCTPROFIELEXTRA_KP_DIVIDARED* data,
                            int32_t eEenheid) {
    PlatGuardVoid(krprf::kFout, [&] {
    if (!waarden || !data) return;
    char naam[48];
    // The name is saved around the clearing, so the record keeps its identity while all old values
    // disappear. With sizes that give no section it is returned with the name and zeros.
    std::memcpy(naam, waarden->naam, sizeof naam);
    std::memset(waarden, 0, sizeof *waarden);
    std::memcpy(waarden->naam, naam, sizeof naam);
    waarden->naam[47] = '\0';
    if (data->dh_vloer <= data->dto || data->dtw <= 0 || data->dbo <= 0 || data->dbu <= 0) return;
    NaarWaarden(SectieDividared(*data, nullptr, PRECISIE_WAARDEN), waarden, false);
    KRPRF_ProfDim(waarden, eEenheid);
    });
}

// Gives the number of counts read (3 or 6), 0 without an "A=" part and -1 for one that is
// malformed. The two fields are cleared first and filled only on success: "a=2/1/0" gives 3 with
// eAnkerrails 2 and eWapeningstaven 1.
int32_t KRPRF_KP_Dividared_AantallenVersterkingenUitParameters(const char* szProfiel,
                                                               STRUCTPROFIELEXTRA_KP_DIVIDARED* data) {
    return PlatGuard(krprf::kFout, -1, [&]() -> int32_t {
    if (data) data->eAnkerrails = data->eWapeningstaven = 0;
    const std::string naam = Upper(szProfiel ? szProfiel : "");
    const size_t p = naam.find("A=");
    if (p == std::string::npos) return 0;
    // The counts run up to a blank or the next part; each is a whole number.
    const size_t eind = naam.find_first_of(" $", p + 2);
    const std::string deel = naam.substr(p + 2, eind == std::string::npos ? std::string::npos : eind - p - 2);
    std::vector<int> tellen;
    size_t begin = 0;
    // The <= matters: after a trailing slash begin equals the length, and the extra pass finds the
    // empty part and refuses it.
    while (begin <= deel.size()) {
        const size_t streep = std::min(deel.find('/', begin), deel.size());
        const std::string getal = Trim(deel.substr(begin, streep - begin));
        // At most three digits, so stoi cannot overflow or meet a sign.
        if (getal.empty() || getal.size() > 3 || getal.find_first_not_of("0123456789") != std::string::npos) return -1;
        tellen.push_back(std::stoi(getal));
        begin = streep + 1;
    }
    if ((tellen.size() != 3 && tellen.size() != 6) || tellen[0] > 2 || tellen[1] > 2) return -1;
    if (data) data->eAnkerrails = tellen[0], data->eWapeningstaven = tellen[1];
    return static_cast<int32_t>(tellen.size());
    });
}

int32_t KRPRF_DeltaBeam_GetData(const char* szProfiel, STRUCTPROFIELEXTRA_DELTABEAM* data) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    const Profiel* p = DbBeschikbaar() ? Zoek(szProfiel ? szProfiel : "") : nullptr;
    if (!p || p->familie != Familie::Deltabeam || !data) return 0;
    // The two strengths belong to the caller and are put back after the copy, which would
    // otherwise overwrite them.
    double fy = data->FyStaal, fck = data->FckBeton;
    *data = p->delta;
    data->FyStaal = fy, data->FckBeton = fck;
    return 1;
    });
}

}  // extern "C"

// Writes a name that DividaredData can read back, with sizes to one decimal. The two unnamed
// arguments have no influence.
CString KRPRF_MakeProfNameDividared(const STRUCTPROFIELEXTRA_KP_DIVIDARED* data, int32_t bMetSchot, int32_t, int32_t) {
    if (!data) return CString();
    std::string s = "Dividared " + Getal(data->dh_vloer, 1) + "*" + Getal(data->dtw, 1) + "-" + Getal(data->dbo, 1) + "*" +
                    Getal(data->dto, 1) + "-" + Getal(data->dbu, 1) + "*" + Getal(data->dtu, 1);
    if (bMetSchot && data->dDikteSchot > 0) {
        // A stiffener without a height gets the full height under the top plate, the same meaning
        // DividaredData gives to a lone thickness.
        double hs = data->dHoogteSchot > 0 ? data->dHoogteSchot : data->dh_vloer - data->dto;
        s += "+" + Getal(hs, 1) + "*" + Getal(data->dDikteSchot, 1);
    }
    // The third count is always written as 0, which gives the three-part form that
    // KRPRF_KP_Dividared_AantallenVersterkingenUitParameters accepts.
    if (data->eAnkerrails > 0 || data->eWapeningstaven > 0)
        s += " a=" + std::to_string(data->eAnkerrails) + "/" + std::to_string(data->eWapeningstaven) + "/0";
    return CString(s);
}

// Drops the "a=" and "d=" parts of a Dividared name and reduces each run of blanks to one. Other
// names only have their blanks tidied; a Dividared name is limited to the 95 characters that fit
// in buf.
CString KRPRF_GetSimplifiedName(const char* szProfiel) {
    std::string naam = szProfiel ? szProfiel : "";
    if (KRPRF_nrProfVanNaam(naam.c_str()) == PRF_KP_DIVIDARED) {
        char buf[96];
        KRPRF_KP_Dividared_GetStripteNaam(naam.c_str(), "a=", buf, sizeof buf);
        KRPRF_KP_Dividared_GetStripteNaam(buf, "d=", buf, sizeof buf);
        naam = buf;
    }
    std::string r;
    for (char c : Trim(naam)) {
        if (c == ' ' && !r.empty() && r.back() == ' ') continue;
        r += c;
    }
    return CString(r);
}
