// The program's 18 WAVE resources. They are synthesized once, the first time one is looked
// up, into RIFF files in memory, and then read through wave_parse like any resource. They stay
// where they are until the program ends: the effect voices play straight from them.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <vector>

#include "engine/sound.h"

namespace vk {

namespace {

constexpr int RATE = 22050;
constexpr double PI = 3.14159265358979323846;

using Samples = std::vector<float>;

// Deterministic white noise of our own; the game's random sequence must not move.
struct Noise {
  uint32_t state;
  float next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(static_cast<int32_t>(state)) / 2147483648.0f;
  }
};

// One-pole low-pass whose cut-off may move per sample.
struct LowPass {
  float y = 0;
  float run(float x, double hz) {
    double a = 1.0 - std::exp(-2.0 * PI * hz / RATE);
    y += static_cast<float>(a) * (x - y);
    return y;
  }
};

Samples make(double seconds) {
  return Samples(static_cast<size_t>(seconds * RATE), 0.0f);
}

double t_of(size_t i) {
  return static_cast<double>(i) / RATE;
}

// Attack and exponential decay.
double env(double t, double attack, double decay) {
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Fade in and out at the ends of a sustained sound.
double ends(double t, double length, double fade) {
  double a = t < fade ? t / fade : 1.0;
  double b = length - t < fade ? (length - t) / fade : 1.0;
  return a * b;
}

void add_explosion(Samples& s, size_t start, double seconds, double cutoff, uint32_t seed,
                   double gain) {
  Noise n{seed};
  LowPass lp, lp2;
  size_t count = static_cast<size_t>(seconds * RATE);
  for (size_t i = 0; i < count && start + i < s.size(); ++i) {
    double t = t_of(i);
    double e = env(t, 0.004, seconds / 4);
    double hz = cutoff * (0.25 + 0.75 * std::exp(-t * 3));
    float v = lp2.run(lp.run(n.next(), hz), hz);
    double thump = std::sin(2 * PI * (55 * t - 30 * t * t)) * std::exp(-t * 6);
    s[start + i] += static_cast<float>(gain * e * (3.0 * v + 0.6 * thump));
  }
}

// A falling whistle from f0 to f1 over the given time.
void add_whistle(Samples& s, size_t start, double seconds, double f0, double f1, double gain) {
  double phase = 0;
  size_t count = static_cast<size_t>(seconds * RATE);
  for (size_t i = 0; i < count && start + i < s.size(); ++i) {
    double t = t_of(i);
    double f = f0 + (f1 - f0) * (t / seconds);
    phase += 2 * PI * f / RATE;
    s[start + i] += static_cast<float>(gain * ends(t, seconds, 0.05) * std::sin(phase));
  }
}

// Rapid fire: one sharp crack per shot. At a rotary cannon's rate the cracks overlap into a
// tearing roar, carried by the growl of the barrels' drive.
void add_gun(Samples& s, double rate, double shots, double pitch, double body, uint32_t seed) {
  Noise n{seed};
  for (int k = 0; k < static_cast<int>(shots); ++k) {
    size_t start = static_cast<size_t>(k / rate * RATE);
    LowPass lp;
    for (size_t i = 0; i < static_cast<size_t>(0.06 * RATE) && start + i < s.size(); ++i) {
      double t = t_of(i);
      double e = std::exp(-t / 0.012);
      float crack = lp.run(n.next(), pitch);
      double knock = std::sin(2 * PI * body * t) * std::exp(-t / 0.02);
      s[start + i] += static_cast<float>(e * (2.0 * crack) + 0.5 * knock);
    }
  }
}

Samples rotary_cannon(double seconds, double rate, double pitch, uint32_t seed) {
  Samples s = make(seconds);
  add_gun(s, rate, seconds * rate - 1, pitch, rate * 1.5, seed);
  Noise n{seed + 1};
  LowPass lp, lp2;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = t_of(i);
    float growl = lp2.run(lp.run(n.next(), 320), 320);
    double buzz = std::sin(2 * PI * rate * t) * 0.5 + std::sin(2 * PI * rate * 2 * t) * 0.25;
    s[i] += static_cast<float>(ends(t, seconds, 0.03) * (6.0 * growl + 0.6 * buzz));
  }
  return s;
}

// A piston engine flying past: the exhaust's firing beat and the propeller's blade rate over
// wind, swelling as the aircraft comes and fading as it goes, its pitch dropping as it passes
// (the Doppler fall a listener on the ground hears). The harmonics up to a few hundred hertz
// carry the sound on small speakers, which cannot play the firing rate itself.
Samples engine(double seconds, double firing, double beat, uint32_t seed) {
  Samples s = make(seconds);
  Noise n{seed};
  LowPass lp, air, crackle;
  double p1 = 0, p2 = 0, blade = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = t_of(i);
    double x = t / seconds;
    double pass = 0.15 + std::exp(-std::pow((x - 0.5) * 3.2, 2));
    double doppler = 1.0 + 0.09 * std::tanh((0.5 - x) * 7.0);
    double f = firing * doppler * (1.0 + 0.02 * std::sin(2 * PI * 0.7 * t));
    p1 += f / RATE;
    p2 += (f + beat) / RATE;
    blade += 3.0 * f / RATE;
    double saw = (p1 - std::floor(p1)) * 2 - 1 + (p2 - std::floor(p2)) - 0.5;
    double pulse = (blade - std::floor(blade)) < 0.3 ? 1.0 : -0.43;
    double prop = 0.75 + 0.25 * std::sin(2 * PI * f / 2 * t);
    float v = lp.run(static_cast<float>(saw * prop + 0.55 * pulse), 700 + 900 * pass);
    float pop = crackle.run(n.next(), 2400);
    float wind = air.run(n.next(), 900 + 1400 * pass);
    s[i] = static_cast<float>(ends(t, seconds, 0.1) * pass *
                              (v + 0.35 * wind + 0.5 * pop * std::fabs(saw)));
  }
  return s;
}

// A jet passing: roaring noise with a whine whose pitch falls as it goes by.
Samples jet(double seconds, double whine, double roar, uint32_t seed) {
  Samples s = make(seconds);
  Noise n{seed};
  LowPass lp, lp2;
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = t_of(i);
    double x = t / seconds;
    double pass = std::exp(-std::pow((x - 0.45) * 3.0, 2));
    double f = whine * (1.15 - 0.3 * x);
    phase += 2 * PI * f / RATE;
    float r = lp2.run(lp.run(n.next(), roar * (0.6 + 0.8 * pass)), roar);
    s[i] = static_cast<float>(ends(t, seconds, 0.1) * (0.25 + pass) *
                              (2.5 * r + 0.12 * std::sin(phase)));
  }
  return s;
}

Samples turn_chime() {
  Samples s = make(0.45);
  const double notes[2] = {880.0, 1318.5};
  for (int k = 0; k < 2; ++k) {
    size_t start = static_cast<size_t>(k * 0.11 * RATE);
    for (size_t i = 0; start + i < s.size(); ++i) {
      double t = t_of(i);
      double e = env(t, 0.003, 0.09);
      s[start + i] += static_cast<float>(
          e * (std::sin(2 * PI * notes[k] * t) + 0.3 * std::sin(2 * PI * notes[k] * 2 * t)));
    }
  }
  return s;
}

Samples click() {
  Samples s = make(0.03);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = t_of(i);
    s[i] = static_cast<float>(std::exp(-t / 0.004) * std::sin(2 * PI * 2400 * t));
  }
  return s;
}

// A shell bursting at altitude: a hard crack, a deep thump that is felt more than heard, and
// the rumble rolling away.
Samples flak() {
  Samples s = make(1.1);
  add_explosion(s, 0, 1.0, 1600, 7, 0.8);
  Noise n{9};
  LowPass roll;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = t_of(i);
    double thump = std::sin(2 * PI * (70 * t - 18 * t * t)) * std::exp(-t / 0.16);
    double crack = n.next() * std::exp(-t / 0.006);
    float rumble = roll.run(n.next(), 180);
    s[i] += static_cast<float>(2.2 * thump + 1.2 * crack + 4.0 * rumble * env(t, 0.05, 0.35));
  }
  return s;
}

Samples shot_down() {
  Samples s = make(1.9);
  add_whistle(s, 0, 1.2, 1400, 250, 0.35);
  add_explosion(s, static_cast<size_t>(1.15 * RATE), 0.75, 1600, 11, 1.0);
  return s;
}

Samples bomb() {
  Samples s = make(1.8);
  add_whistle(s, 0, 0.8, 900, 500, 0.3);
  add_explosion(s, static_cast<size_t>(0.78 * RATE), 1.0, 700, 23, 1.2);
  return s;
}

Samples explosion(double seconds, double cutoff, uint32_t seed) {
  Samples s = make(seconds);
  add_explosion(s, 0, seconds, cutoff, seed, 1.0);
  return s;
}

Samples gun(double seconds, double rate, double pitch, double body, uint32_t seed) {
  Samples s = make(seconds);
  add_gun(s, rate, seconds * rate - 1, pitch, body, seed);
  return s;
}

Samples missile() {
  Samples s = make(1.4);
  Noise n{31};
  LowPass lp, rumble;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = t_of(i);
    double hz = 400 + 3000 * (t / 1.4);
    float hiss = lp.run(n.next(), hz);
    float low = rumble.run(n.next(), 150);
    double e = env(t, 0.08, 0.6) * ends(t, 1.4, 0.08);
    s[i] = static_cast<float>(e * (1.5 * hiss + 3.0 * low));
  }
  return s;
}

// What a sound is for sets how loud it is: the interface's clicks and chimes sit well under
// the battle, whose explosions and guns are the loudest things the game plays.
enum class Role { INTERFACE, ENGINE, WEAPON, BLAST };

// The loudness (RMS over the whole sound, dB of full scale) each role is brought to, unless its
// peak would pass about -2 dB first.
double role_rms_db(Role role) {
  switch (role) {
    case Role::INTERFACE: return -30.0;
    case Role::ENGINE: return -22.0;
    case Role::WEAPON: return -20.0;
    case Role::BLAST: return -18.0;
  }
  return -30.0;
}

// Levelled by its role, faded out over its last 8 ms so that no sound ends in a click, and
// stored as 16-bit mono PCM in a RIFF file.
std::vector<uint8_t> riff_of(Samples s, Role role) {
  size_t fade = std::min<size_t>(s.size(), RATE / 125);
  for (size_t i = 0; i < fade; ++i)
    s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  float peak = 1e-6f;
  double sum = 0;
  for (float v : s) {
    peak = std::fmax(peak, std::fabs(v));
    sum += static_cast<double>(v) * v;
  }
  const double rms = std::sqrt(sum / static_cast<double>(std::max<size_t>(s.size(), 1))) + 1e-9;
  const double gain =
      std::min(26000.0 / peak, 32768.0 * std::pow(10.0, role_rms_db(role) / 20.0) / rms);
  uint32_t data_bytes = static_cast<uint32_t>(s.size() * 2);
  std::vector<uint8_t> out(44 + data_bytes);
  size_t at = 0;
  auto u32 = [&](uint32_t v) {
    for (int k = 0; k < 4; ++k) out[at++] = static_cast<uint8_t>(v >> (8 * k));
  };
  auto u16 = [&](uint32_t v) {
    out[at++] = static_cast<uint8_t>(v);
    out[at++] = static_cast<uint8_t>(v >> 8);
  };
  auto tag = [&](const char* t) {
    std::memcpy(&out[at], t, 4);
    at += 4;
  };
  tag("RIFF");
  u32(4 + 8 + 16 + 8 + data_bytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);
  u16(1);
  u32(RATE);
  u32(RATE * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(data_bytes);
  for (float v : s) {
    int q = static_cast<int>(std::lround(v * gain));
    u16(static_cast<uint16_t>(static_cast<int16_t>(q)));
  }
  return out;
}

struct Resource {
  const char* name;
  std::vector<uint8_t> riff;
};

std::vector<Resource> resources_make() {
  std::vector<Resource> t;
  t.push_back({"IDR_TURN", riff_of(turn_chime(), Role::INTERFACE)});
  t.push_back({"IDR_CLICK", riff_of(click(), Role::INTERFACE)});
  t.push_back({"IDR_KANI", riff_of(flak(), Role::BLAST)});
  t.push_back({"IDR_GEKITUI", riff_of(shot_down(), Role::BLAST)});
  t.push_back({"IDR_PLANE2", riff_of(engine(1.6, 48, 3.0, 41), Role::ENGINE)});
  t.push_back({"IDR_PLANE1", riff_of(engine(1.6, 70, 4.5, 43), Role::ENGINE)});
  t.push_back({"IDR_PLANE1B", riff_of(engine(1.6, 92, 6.0, 47), Role::ENGINE)});
  t.push_back({"IDR_BOMB", riff_of(bomb(), Role::BLAST)});
  t.push_back({"IDR_EXP", riff_of(explosion(1.0, 1800, 53), Role::BLAST)});
  t.push_back({"IDR_JET1", riff_of(jet(1.8, 2200, 2500, 59), Role::ENGINE)});
  t.push_back({"IDR_JET1B", riff_of(jet(1.8, 1700, 1800, 61), Role::ENGINE)});
  t.push_back({"IDR_JET2", riff_of(jet(2.2, 3000, 3500, 67), Role::ENGINE)});
  t.push_back({"IDR_EXP2", riff_of(explosion(1.6, 900, 71), Role::BLAST)});
  // The rotary cannons: 6,000 and 4,200 rounds a minute.
  t.push_back({"IDR_BALCAN", riff_of(rotary_cannon(0.7, 100, 4200, 73), Role::WEAPON)});
  t.push_back({"IDR_BALCAN2", riff_of(rotary_cannon(0.9, 70, 3200, 79), Role::WEAPON)});
  t.push_back({"IDR_MISSILE", riff_of(missile(), Role::WEAPON)});
  t.push_back({"IDR_MGUN", riff_of(gun(0.7, 12, 2800, 220, 83), Role::WEAPON)});
  t.push_back({"IDR_MGUN2", riff_of(gun(0.8, 9, 2000, 160, 89), Role::WEAPON)});
  return t;
}

// The making begun by wave_resources_prepare, until the first look-up takes it.
std::future<std::vector<Resource>> resources_pending;
bool resources_made = false;

std::vector<Resource>& resources() {
  static std::vector<Resource> table = [] {
    resources_made = true;
    return resources_pending.valid() ? resources_pending.get() : resources_make();
  }();
  return table;
}

}  // namespace

void wave_resources_prepare() {
  if (resources_made || resources_pending.valid()) return;
  resources_pending = std::async(std::launch::async, resources_make);
}

bool wave_resource_find(const char* name, const uint8_t*& riff, size_t& size) {
  if (!name) return false;
  for (const Resource& r : resources()) {
    if (std::strcmp(r.name, name) == 0) {
      riff = r.riff.data();
      size = r.riff.size();
      return true;
    }
  }
  return false;
}

}  // namespace vk
