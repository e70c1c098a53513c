// The plan view of one aircraft, nose up, drawn from its configuration: the parts are first laid
// out as paint codes on a grid (symmetric about the middle of the box), then painted in the
// nation's livery of the era with a darker edge so that the picture reads over any ground, and
// the national markings go on the wings last.
#include "plane_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plane_liveries.h"

namespace datakit {

namespace {

// BODY: wings and tailplanes; HULL: fuselage, nacelles and booms, edged where they meet a wing.
enum Code : uint8_t { EMPTY, BODY, HULL, GLASS, DARK, PROP, EXHAUST, FLOAT, LINE, INTAKE, DOME };

constexpr double PI = 3.14159265358979;

struct Grid {
  int w, h;
  double axis;
  std::vector<uint8_t> px;
  Grid(int w_, int h_) : w(w_), h(h_), axis(w_ / 2.0), px(static_cast<size_t>(w_) * h_, EMPTY) {}
  uint8_t get(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return EMPTY;
    return px[static_cast<size_t>(y) * w + x];
  }
  void put(int x, int y, uint8_t c) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<size_t>(y) * w + x] = c;
  }
  // Every pixel whose centre lies inside, at offset dx from the axis: both sides.
  template <typename F>
  void both(F inside, uint8_t c) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double dx = std::fabs(x + 0.5 - axis), yy = y + 0.5;
        if (inside(dx, yy)) put(x, y, c);
      }
  }
  // A polygon given on the right side (dx >= 0), mirrored.
  void poly(const std::vector<std::pair<double, double>>& p, uint8_t c) {
    both(
        [&](double dx, double yy) {
          bool in = false;
          for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            const auto [xi, yi] = p[i];
            const auto [xj, yj] = p[j];
            if ((yi > yy) != (yj > yy) && dx < (xj - xi) * (yy - yi) / (yj - yi) + xi) in = !in;
          }
          return in;
        },
        c);
  }
  // An ellipse centred dx from the axis (both sides, or only the axis when dx is 0).
  void ell(double dx0, double cy, double rx, double ry, uint8_t c) {
    both(
        [&](double dx, double yy) {
          const double a = (dx - dx0) / rx, b = (yy - cy) / ry;
          return a * a + b * b <= 1.0;
        },
        c);
  }
  // The middle line (two pixels wide, the box being even) from y0 to y1.
  void centre_line(int y0, int y1, uint8_t c) {
    const int x = static_cast<int>(axis);
    for (int y = y0; y <= y1; ++y) put(x - 1, y, c), put(x, y, c);
  }
};

struct Geometry {
  double span2;       // half span
  double hw;          // fuselage half width
  double len;         // fuselage length (y 0 .. len)
  double wing_y;      // leading edge at the root
  double root, tip;   // chords
  double tail_span2;  // half span of the tailplane
  double mark_r;      // radius of the wing markings
};

Geometry geometry(const PlaneShape& s, int w) {
  Geometry g{};
  switch (s.size) {
    case SizeClass::FIGHTER: g = {14.5, 2.6, 27, 9, 7.5, 4.5, 5.5, 2.1}; break;
    case SizeClass::TWO_SEAT: g = {15.5, 2.6, 29, 9.5, 8, 4.5, 6, 2.3}; break;
    case SizeClass::MEDIUM: g = {24, 3, 30, 10, 8.5, 4, 8, 3.2}; break;
    case SizeClass::LARGE: g = {31, 3.3, 30.5, 10, 9, 4, 10, 3.6}; break;
  }
  // A large aircraft crosses the battle views in a box no wider than a fighter's span: its
  // wings are drawn shorter, and its markings no bigger than a fighter's.
  if (g.span2 > w / 2.0 - 0.5) {
    g.span2 = w / 2.0 - 0.5;
    g.mark_r = std::min(g.mark_r, 2.3);
  }
  if (s.jet) {
    g.wing_y = 12;
    g.tip = g.root * 0.4;
    if (s.size == SizeClass::FIGHTER) g.span2 = std::min(g.span2, 12.0);
  }
  if (s.floats == Floats::HULL) g.hw += 1.2;
  return g;
}

// The leading and trailing edge of the wing at dx from the axis, or false beyond the tip.
struct Wing {
  const PlaneShape& s;
  const Geometry& g;
  double delta_apex = 0, delta_te = 0;
  Wing(const PlaneShape& s_, const Geometry& g_) : s(s_), g(g_) {
    if (s.wing == WingPlan::DELTA) {
      delta_te = g.len - 2;
      const double t = std::tan(std::max(30, s.sweep) * PI / 180);
      delta_apex = std::max(6.0, delta_te - (g.span2 - g.hw) * t);
    }
  }
  bool edges(double dx, double& le, double& te) const {
    if (dx > g.span2) return false;
    const double f = std::clamp((dx - g.hw) / (g.span2 - g.hw), 0.0, 1.0);
    switch (s.wing) {
      case WingPlan::ELLIPSE: {
        const double c = g.root * std::sqrt(std::max(0.0, 1 - f * f));
        le = g.wing_y + (g.root - c) * 0.3;
        te = le + c;
        return c > 0.6;
      }
      case WingPlan::DELTA:
        le = delta_apex + (delta_te - delta_apex) * f;
        te = delta_te;
        return te - le > 0.6;
      default: break;
    }
    // A variable wing is shown half spread; any sweep keeps the tips ahead of the tail.
    const int sweep = s.wing == WingPlan::SWEPT ? s.sweep : s.wing == WingPlan::SWING ? 40 : 2;
    const double back =
        std::min((g.span2 - g.hw) * std::tan(sweep * PI / 180), g.len - 7 - g.wing_y - g.tip);
    double wing_y = g.wing_y;
    if (s.wing == WingPlan::SWING || s.sweep >= 40) wing_y -= std::min(4.0, back * 0.4);
    le = wing_y + back * f;
    const double c = g.root + (g.tip - g.root) * f;
    te = le + c;
    if (s.wing == WingPlan::ROUND && f > 0.82) {  // round tips
      const double k = (f - 0.82) / 0.18;
      const double cut = c * 0.5 * (1 - std::sqrt(std::max(0.0, 1 - k * k)));
      le += cut;
      te -= cut;
    }
    return te - le > 0.5;
  }
};

void wing_draw(Grid& gr, const Wing& wing) {
  gr.both(
      [&](double dx, double yy) {
        double le, te;
        return wing.edges(dx, le, te) && yy >= le && yy <= te;
      },
      BODY);
  if (wing.s.wing == WingPlan::GULL) {  // the crease of the bent wing
    const double dx = wing.g.hw + (wing.g.span2 - wing.g.hw) * 0.35;
    double le, te;
    if (wing.edges(dx, le, te))
      for (int y = static_cast<int>(le + 1); y < static_cast<int>(te); ++y) {
        gr.put(static_cast<int>(gr.axis + dx), y, LINE);
        gr.put(static_cast<int>(gr.axis - dx), y, LINE);
      }
  }
  if (wing.s.wing == WingPlan::BIPLANE) {
    // The lower wing shows behind the upper one, a little shorter and in its shadow, with the
    // struts between them.
    const double span = wing.g.span2 * 0.86;
    gr.both(
        [&](double dx, double yy) {
          double le, te;
          if (dx > span || !wing.edges(dx, le, te) || yy <= te) return false;
          return yy <= te + (te - le) * 0.55;
        },
        LINE);
    double le, te;
    const double strut = wing.g.hw + (span - wing.g.hw) * 0.8;
    if (wing.edges(strut, le, te)) {
      gr.put(static_cast<int>(gr.axis + strut), static_cast<int>(te), DARK);
      gr.put(static_cast<int>(gr.axis - strut), static_cast<int>(te), DARK);
    }
  }
  if (wing.s.wing == WingPlan::SWING) {  // the fixed glove ahead of the moving panel
    const Geometry& g = wing.g;
    gr.poly({{g.hw, g.wing_y - 5}, {g.hw + 3.5, g.wing_y + 1}, {g.hw, g.wing_y + 3}}, BODY);
  }
}

void fuselage_draw(Grid& gr, const PlaneShape& s, const Geometry& g, double tail_end) {
  // Half width along the length: the nose, the full body, the taper to the tail.
  const double nose_len = s.nose == NoseKind::CONE || s.nose == NoseKind::CHIN ? 9
                          : s.nose == NoseKind::INLINE                         ? 5
                          : s.nose == NoseKind::RADIAL                         ? 1.5
                                                                               : 4;
  const double end = s.booms ? g.wing_y + g.root + 3 : tail_end;
  const double taper_from = s.jet ? end : g.wing_y + g.root;
  const double tail_hw = s.jet ? g.hw * 0.8 : 0.7;
  gr.both(
      [&](double dx, double yy) {
        if (yy < 0.3 || yy > end) return false;
        double hw = g.hw;
        if (yy < nose_len) {
          const double t = yy / nose_len;
          hw *= s.nose == NoseKind::RADIAL ? 0.9 : std::sqrt(t) * (s.jet ? 1 : 0.85) + 0.15;
        } else if (yy > taper_from) {
          const double t = (yy - taper_from) / std::max(1.0, end - taper_from);
          hw = g.hw + (tail_hw - g.hw) * t;
        }
        return dx <= hw;
      },
      HULL);
  const int cx = static_cast<int>(gr.axis);
  switch (s.nose) {
    case NoseKind::RADIAL:
      gr.poly({{0, 0.3}, {g.hw * 0.9, 0.3}, {g.hw * 0.9, 2.2}, {0, 2.2}}, DARK);
      break;
    case NoseKind::INLINE: gr.centre_line(0, 1, DARK); break;
    case NoseKind::GLASS: gr.ell(0, 2.6, g.hw * 0.8, 2.6, GLASS); break;
    case NoseKind::SOLID: gr.centre_line(0, 0, DARK); break;
    case NoseKind::INTAKE: gr.ell(0, 1, g.hw * 0.6, 1.2, INTAKE); break;
    case NoseKind::CHIN: gr.centre_line(9, 12, INTAKE); break;
    case NoseKind::CONE:
      if (s.place == EnginePlace::BODY) {
        gr.put(cx - static_cast<int>(g.hw) - 1, 10, INTAKE);
        gr.put(cx + static_cast<int>(g.hw), 10, INTAKE);
        gr.put(cx - static_cast<int>(g.hw) - 1, 11, INTAKE);
        gr.put(cx + static_cast<int>(g.hw), 11, INTAKE);
      }
      break;
    case NoseKind::DOME: break;
  }
  // Cockpit glazing.
  const bool big = s.wide();
  if (s.jet)
    gr.ell(0, big ? 4.5 : 6.5, 1.1, big ? 1.5 : 2.2, GLASS);
  else if (s.size == SizeClass::TWO_SEAT)
    gr.ell(0, 10.5, 1.1, 3.8, GLASS);
  else if (!big && !s.booms)
    gr.ell(0, 9.5, 1.1, 1.8, GLASS);
  else
    gr.ell(0, s.nose == NoseKind::GLASS ? 6.5 : 4.5, 1.3, 1.4, GLASS);
  if (s.floats == Floats::HULL) gr.centre_line(4, static_cast<int>(end) - 3, LINE);
}

void tail_draw(Grid& gr, const PlaneShape& s, const Geometry& g, double end, double boom_dx) {
  const double span = s.booms ? boom_dx : g.tail_span2;
  const double y0 = s.tail == TailKind::T_TAIL ? end - 3.2 : end - 4.5;
  const double sweep = s.jet ? 2.5 : 0.8;
  if (s.tail != TailKind::FIN && s.tail != TailKind::NONE) {
    if (s.tail == TailKind::V_TAIL)
      gr.poly({{0, y0 - 2}, {span, y0 + 3}, {span, y0 + 5}, {0, y0 + 3}}, BODY);
    else
      gr.poly({{0, y0}, {span * 0.95, y0 + sweep}, {span, y0 + sweep + 2.2}, {0, y0 + 3.8}}, BODY);
  }
  const int cx = static_cast<int>(gr.axis);
  switch (s.tail) {
    case TailKind::TWIN: {
      const int d = static_cast<int>(span);
      for (int y = static_cast<int>(y0) - 1; y <= static_cast<int>(y0 + 3); ++y)
        gr.put(cx + d - 1, y, LINE), gr.put(cx - d, y, LINE);
      break;
    }
    case TailKind::V_TAIL: break;
    case TailKind::NONE: break;
    default:
      gr.centre_line(static_cast<int>(y0) - (s.tail == TailKind::FIN ? 5 : 2),
                     static_cast<int>(end) - 1, LINE);
  }
}

// Engines: nacelles with propellers, pods, intakes and exhausts.
void engines_draw(Grid& gr, const PlaneShape& s, const Geometry& g, const Wing& wing, double end,
                  double& boom_dx) {
  const bool big = s.wide();
  const int cx = static_cast<int>(gr.axis);
  auto prop = [&](double dx, double y) {
    const double r = big ? 4.5 : 3.5;
    for (int x = static_cast<int>(gr.axis + dx - r); x <= static_cast<int>(gr.axis + dx + r); ++x)
      gr.put(x, static_cast<int>(y), PROP), gr.put(2 * cx - 1 - x, static_cast<int>(y), PROP);
  };
  switch (s.place) {
    case EnginePlace::NOSE: {
      const double r = s.size == SizeClass::FIGHTER ? 4.5 : 5;
      for (int x = static_cast<int>(gr.axis - r); x < static_cast<int>(gr.axis + r); ++x)
        gr.put(x, 0, PROP);
      break;
    }
    case EnginePlace::WING: {
      const int per_side = s.booms ? 1 : s.engines / 2;
      for (int k = 0; k < per_side; ++k) {
        double dx = s.booms ? g.span2 * 0.36
                            : g.hw + 2 + (g.span2 - g.hw) * (per_side == 1 ? 0.3 : 0.18 + 0.3 * k);
        if (!big && !s.booms && per_side == 1) dx = std::max(dx, 6.5);
        if (s.booms) boom_dx = dx;
        double le, te;
        if (!wing.edges(dx, le, te)) continue;
        const double rx = big ? 2.3 : 1.9, front = le - (s.jet ? 3 : 3.5);
        const double back = s.booms ? end : te + (s.jet ? 2 : 1);
        gr.ell(dx, (front + back) / 2, rx, (back - front) / 2, HULL);
        if (s.booms)
          gr.poly({{dx - rx * 0.7, (front + back) / 2},
                   {dx + rx * 0.7, (front + back) / 2},
                   {dx + 0.7, end},
                   {dx - 0.7, end}},
                  HULL);
        if (s.jet) {
          gr.ell(dx, front + 0.8, rx * 0.7, 0.9, INTAKE);
          gr.ell(dx, back - 0.5, rx * 0.6, 0.7, EXHAUST);
        } else {
          gr.ell(dx, front + 0.9, rx * 0.9, 1.1, DARK);
          prop(dx, front - 0.5);
        }
      }
      break;
    }
    case EnginePlace::PODS: {
      const int pods = s.engines <= 4 ? s.engines / 2 : s.engines / 4;
      for (int k = 0; k < std::max(1, pods); ++k) {
        const double dx = g.hw + 1.5 + (g.span2 - g.hw) * (pods == 1 ? 0.32 : 0.22 + 0.32 * k);
        double le, te;
        if (!wing.edges(dx, le, te)) continue;
        const double rx = s.engines > 4 ? 1.6 : big ? 1.4 : 1.2;
        gr.ell(dx, le + 0.5, rx, 3.2, DARK);
        gr.ell(dx, le - 2.2, rx * 0.7, 0.8, INTAKE);
        gr.ell(dx, le + 3.3, rx * 0.6, 0.7, EXHAUST);
      }
      break;
    }
    case EnginePlace::ROOT: {
      double le, te;
      if (wing.edges(g.hw + 1.2, le, te)) {
        gr.poly({{g.hw, le - 0.3}, {g.hw + (big ? 4 : 2.5), le + 1.2}, {g.hw, le + 1.2}}, INTAKE);
        gr.ell(g.hw + 0.8, te + 0.3, 1.0, 0.8, EXHAUST);
      }
      break;
    }
    case EnginePlace::REAR: {
      const double y = end - 9;
      gr.ell(g.hw + 1.8, y, 1.6, 2.8, DARK);
      gr.ell(g.hw + 1.8, y - 2.6, 1.1, 0.7, INTAKE);
      gr.ell(g.hw + 1.8, y + 2.9, 1.0, 0.6, EXHAUST);
      break;
    }
    case EnginePlace::BODY: {
      const int y = static_cast<int>(end);
      if (s.engines >= 2)
        gr.put(cx - 2, y, EXHAUST), gr.put(cx + 1, y, EXHAUST), gr.put(cx - 2, y - 1, EXHAUST),
            gr.put(cx + 1, y - 1, EXHAUST);
      else
        gr.centre_line(y - 1, y, EXHAUST);
      break;
    }
  }
}

void floats_draw(Grid& gr, const PlaneShape& s, const Geometry& g) {
  switch (s.floats) {
    case Floats::TWIN: gr.ell(g.span2 * 0.25, 11, 1.3, 9, FLOAT); break;
    case Floats::SINGLE: gr.ell(0, 9, 1.6, 8, FLOAT); [[fallthrough]];
    case Floats::HULL: gr.ell(g.span2 - 1.5, g.wing_y + g.root * 0.5, 0.9, 2, FLOAT); break;
    case Floats::NONE: break;
  }
}

// The picture's finish in its nation's colours of the era (the nation's usual finish where it
// wore no such one), and plain grey for a picture of no nation.
Livery livery_of(int nation, int era, Finish finish) {
  Livery l;
  if (livery_find(nation, era, finish, l) || livery_find(nation, era, Finish::NATION, l)) return l;
  return Livery{col(120, 120, 120), col(120, 120, 120), LiveryPattern::PLAIN};
}

uint32_t body_colour(const Livery& l, int x, int y) {
  bool second = false;
  if (l.pattern == LiveryPattern::WAVES)
    second = std::sin(x * 0.55 + std::sin(y * 0.45) * 1.6) + std::sin(y * 0.38 - x * 0.2) > 0.3;
  else if (l.pattern == LiveryPattern::SPLINTER)
    second = ((x + 2 * y) / 7 + (3 * x - y + 64) / 9) % 2 != 0;
  return second ? l.b : l.a;
}

}  // namespace

// The national markings. On an aircraft picture (r below 5) every band is one pixel; on a
// larger picture the bands, bars and borders grow with the radius.
void national_marking(Canvas& c, int nation, int era, double x, double y, double r) {
  auto disc = [&](double rr, uint32_t colour) {
    for (int j = static_cast<int>(y - rr - 1); j <= static_cast<int>(y + rr + 1); ++j)
      for (int i = static_cast<int>(x - rr - 1); i <= static_cast<int>(x + rr + 1); ++i) {
        const double dx = i + 0.5 - x, dy = j + 0.5 - y;
        if (dx * dx + dy * dy <= rr * rr) c.set(i, j, colour);
      }
  };
  auto star = [&](double ro, uint32_t colour) { c.star(x, y, ro, colour); };
  const uint32_t white = col(240, 240, 236), red = col(206, 24, 30), blue = col(24, 44, 150);
  const int k = static_cast<int>(r / 5);  // 0 on an aircraft picture
  const int cx = static_cast<int>(x), cy = static_cast<int>(y),
            a = static_cast<int>(std::lround(r));
  switch (nation) {
    case 1:  // the red disc, edged white
      disc(r + 0.8 + k * 0.6, white);
      disc(r, red);
      break;
    case 2: {  // the black cross, edged white
      const int hb = k, e = 1 + k / 2;
      c.rect(cx - a - e, cy - hb - e, 2 * (a + e) + 1, 2 * (hb + e) + 1, white);
      c.rect(cx - hb - e, cy - a - e, 2 * (hb + e) + 1, 2 * (a + e) + 1, white);
      c.rect(cx - a, cy - hb, 2 * a + 1, 2 * hb + 1, col(16, 16, 16));
      c.rect(cx - hb, cy - a, 2 * hb + 1, 2 * a + 1, col(16, 16, 16));
      break;
    }
    case 3: {  // the white star on a blue disc with bars; the jets' bars carry a red stripe
      const int bar = a + 2 + 5 * k, half = 1 + k;
      c.rect(cx - bar, cy - half, 2 * bar + 1, 2 * half + 1, blue);
      c.rect(cx - bar + 1 + k, cy - half + 1 + k / 2, 2 * (bar - 1 - k) + 1,
             2 * (half - 1 - k / 2) + 1, white);
      if (era != 0 && k >= 2)
        c.rect(cx - bar + 1 + k, cy - k / 3, 2 * (bar - 1 - k) + 1, 2 * (k / 3) + 1, red);
      disc(r + 0.4, blue);
      star(r, white);
      break;
    }
    case 4:  // the roundel, ringed yellow on the war's fuselages
      if (era == 0 && k > 0) disc(r + 0.4 + k, col(236, 196, 40));
      disc(r + 0.4, blue);
      disc(r - 0.5 - k * 0.6, white);
      disc(r * 0.5, red);
      break;
    case 5:  // the red star, edged white and, after the war, red again
      if (era != 0 && k > 0) star(r + 1.1 + k, red);
      star(r + 1.1 + k * 0.6, white);
      star(r + 0.5, red);
      break;
    case 6:  // the roundel, blue at its heart
      disc(r + 0.4, red);
      disc(r - 0.5 - k * 0.6, white);
      disc(r * 0.5, blue);
      break;
    default: break;
  }
}

void plane_art_draw(Canvas& c, const PlaneShape& s, int nation, int era) {
  const int w = c.w, h = c.h;
  Grid gr(w, h);
  const Geometry g = geometry(s, w);
  const Wing wing(s, g);
  const double end = std::min(static_cast<double>(h) - 0.6, g.len);
  double boom_dx = 0;
  floats_draw(gr, s, g);
  wing_draw(gr, wing);
  engines_draw(gr, s, g, wing, end, boom_dx);
  tail_draw(gr, s, g, end, boom_dx);
  fuselage_draw(gr, s, g, end);
  if (s.place == EnginePlace::WING && !s.jet) {  // props over the wing drawn again on top
    Grid props(w, h);
    double unused = 0;
    engines_draw(props, s, g, wing, end, unused);
    for (size_t i = 0; i < props.px.size(); ++i)
      if (props.px[i] == PROP || props.px[i] == DARK) gr.px[i] = props.px[i];
  }
  if (s.nose == NoseKind::DOME) gr.ell(0, g.len * 0.62, g.span2 * 0.28, 3.2, DOME);

  const Livery l = livery_of(nation, era, s.finish);
  const uint32_t edge = col(28, 30, 30);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t code = gr.get(x, y);
      if (code == EMPTY) continue;
      // The edge: towards the empty box, and a fuselage or nacelle towards the wing under it.
      auto outside = [&](int i, int j) {
        const uint8_t n = gr.get(i, j);
        return n == EMPTY || (code == HULL && n == BODY);
      };
      const bool rim =
          outside(x - 1, y) || outside(x + 1, y) || outside(x, y - 1) || outside(x, y + 1);
      uint32_t p = 0;
      switch (code) {
        case BODY: p = body_colour(l, x, y); break;
        case HULL: p = mix(body_colour(l, x, y), col(200, 200, 190), 12); break;
        case GLASS: p = col(120, 176, 214); break;
        case DARK: p = col(44, 44, 44); break;
        case PROP: p = col(150, 150, 150); break;
        case EXHAUST: p = col(236, 130, 40); break;
        case FLOAT: p = mix(l.a, col(220, 220, 210), 35); break;
        case LINE: p = shade(l.a, 55); break;
        case INTAKE: p = col(16, 16, 16); break;
        default: p = (x + y) % 3 ? col(226, 226, 222) : col(40, 40, 40); break;
      }
      if (rim && code != PROP && code != EXHAUST && code != INTAKE) p = mix(p, edge, 60);
      c.set(x, y, p);
    }
  // Markings on both wings, halfway out.
  // Outboard of the engines on the wings.
  const bool wing_engines = s.place == EnginePlace::WING;
  const double dx = g.hw + (g.span2 - g.hw) * (!wing_engines ? 0.58 : s.wide() ? 0.8 : 0.7);
  double le, te;
  if (wing.edges(dx, le, te)) {
    const double r = std::min(g.mark_r, (te - le) / 2 + 0.3);
    national_marking(c, nation, era, gr.axis + dx, (le + te) / 2, r);
    national_marking(c, nation, era, gr.axis - dx, (le + te) / 2, r);
  }
}

}  // namespace datakit
