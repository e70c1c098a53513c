/*
 * Turns each Piece into the bytes of a format-1 MIDI file. piece_to_midi walks the form, parses
 * each section's melody and chords into ticks, checks that both have the same number of bars, and
 * then feeds program changes, controls, melody notes, accompaniment and drums into one Song at
 * that section's tick offset. Song keeps one event list per MIDI channel. write sorts each list
 * and serializes a conductor track plus one track per non-empty channel, and every track is padded
 * or clamped to the piece's end tick. volume_all only reaches channels that already hold events,
 * so it has to run after all notes are added.
 */
#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>

#include "music_midi.h"

namespace datakit {

namespace {

// Ticks per quarter. 480 divides by 2, 3 and 4, so eighths (240), sixteenths (120) and triplet
// eighths (160) are exact.
constexpr int PPQ = 480;
// Channel 9 is the General MIDI percussion channel (channel 10 counted from one). The drum
// constants are GM percussion key numbers.
constexpr int CH_LEAD = 0, CH_SECOND = 1, CH_HARMONY = 2, CH_BASS = 3, CH_TIMPANI = 4;
constexpr int CH_DRUMS = 9;
constexpr int KICK = 36, SNARE = 38, SIDE_STICK = 37, HAT = 42, CRASH = 49, RIDE = 51;

struct Note {
  int tick, length, pitch;
};

struct Chord {
  int tick, length, root;  // root as a pitch class 0-11
  std::vector<int> intervals;
};

struct Event {
  int tick;
  // Ordering note-offs before note-ons releases a note that ends on the same tick another of the
  // same pitch starts; otherwise the new note would be cut at once.
  int order;  // at one tick: note-offs, then programs, then note-ons
  std::vector<uint8_t> bytes;
};

// ---- notation

bool parse_pitch(const std::string& s, size_t& i, int& pitch) {
  // Pitch classes of the letters, indexed from 'A'.
  static const int BASE[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
  if (c < 'A' || c > 'G') return false;
  int pc = BASE[c - 'A'];
  ++i;
  while (i < s.size() && (s[i] == '#' || s[i] == 'b')) pc += s[i++] == '#' ? 1 : -1;
  if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  // Only one octave digit is read, so octaves run 0-9. G#9 gives 128 and fails the range test.
  int octave = s[i++] - '0';
  // Worked example: "A4" is (4+1)*12+9 = 69, and "C5" is 72.
  pitch = (octave + 1) * 12 + pc;
  return pitch >= 0 && pitch <= 127;
}

// The length letter must end the token, apart from an optional dot. "q." is 480+240 = 720, and
// "E5qx" is rejected.
bool parse_length(const std::string& s, size_t& i, int& length) {
  if (i >= s.size()) return false;
  switch (s[i++]) {
    case 'w': length = PPQ * 4; break;
    case 'h': length = PPQ * 2; break;
    case 'q': length = PPQ; break;
    case 'e': length = PPQ / 2; break;
    case 's': length = PPQ / 4; break;
    case 't': length = PPQ / 3; break;
    default: return false;
  }
  if (i < s.size() && s[i] == '.') {
    length += length / 2;
    ++i;
  }
  return i == s.size();
}

bool parse_melody(const char* text, int bar_ticks, std::vector<Note>& notes, int& bars,
                  std::string& error) {
  std::istringstream in(text);
  std::string token;
  // tick counts from the section's start. bar_start is the tick of the last bar line, so each bar
  // is measured on its own: in 4/4, "E5h. rq" is 1440+480 = 1920 = bar_ticks.
  int tick = 0, bar_start = 0;
  bars = 0;
  while (in >> token) {
    if (token == "|") {
      if (tick - bar_start != bar_ticks) {
        error = "bar " + std::to_string(bars + 1) + " has the wrong length";
        return false;
      }
      ++bars;
      bar_start = tick;
      continue;
    }
    size_t i = 0;
    int pitch = -1, length = 0;
    // A rest is "r" plus a length. It only advances tick and adds no note.
    if (token[0] == 'r') {
      i = 1;
    } else if (!parse_pitch(token, i, pitch)) {
      error = "bad note " + token;
      return false;
    }
    if (!parse_length(token, i, length)) {
      error = "bad length " + token;
      return false;
    }
    if (pitch >= 0) notes.push_back(Note{tick, length, pitch});
    tick += length;
  }
  // Notes after the last bar line are an error. An empty melody succeeds with zero bars.
  if (tick != bar_start) {
    error = "the melody does not end with a bar line";
    return false;
  }
  return true;
}

bool parse_chord(const std::string& s, int& root, std::vector<int>& intervals) {
  size_t i = 0;
  int pitch;
  // Builds "<letter><accidentals>4" so parse_pitch can be reused, keeping only the pitch class.
  // "Bbsus4" becomes "Bb4" (70), giving root 10 and the suffix "sus4".
  std::string with_octave = s.substr(0, 1);
  i = 1;
  while (i < s.size() && (s[i] == '#' || s[i] == 'b')) with_octave += s[i++];
  with_octave += '4';
  size_t j = 0;
  if (!parse_pitch(with_octave, j, pitch)) return false;
  root = pitch % 12;
  std::string q = s.substr(i);
  // The suffix must match one of these exactly; anything else fails the chord.
  if (q.empty())
    intervals = {0, 4, 7};
  else if (q == "m")
    intervals = {0, 3, 7};
  else if (q == "7")
    intervals = {0, 4, 7, 10};
  else if (q == "m7")
    intervals = {0, 3, 7, 10};
  else if (q == "maj7")
    intervals = {0, 4, 7, 11};
  else if (q == "dim")
    intervals = {0, 3, 6};
  else if (q == "sus4")
    intervals = {0, 5, 7};
  else
    return false;
  return true;
}

bool parse_chords(const char* text, int bar_ticks, std::vector<Chord>& chords, int& bars,
                  std::string& error) {
  std::istringstream in(text);
  std::string token;
  std::vector<std::string> bar;
  bars = 0;
  // A bar's chords share it evenly and must divide bar_ticks exactly. "Ab Bb" in 4/4 gives two
  // 960-tick chords. An empty bar, as from "| |" or a leading "|", fails.
  auto flush = [&]() {
    if (bar.empty()) return false;
    int n = static_cast<int>(bar.size());
    if (bar_ticks % n) return false;
    for (int k = 0; k < n; ++k) {
      Chord c{bars * bar_ticks + k * bar_ticks / n, bar_ticks / n, 0, {}};
      if (!parse_chord(bar[static_cast<size_t>(k)], c.root, c.intervals)) return false;
      chords.push_back(c);
    }
    bar.clear();
    ++bars;
    return true;
  };
  while (in >> token) {
    if (token == "|") {
      if (!flush()) {
        error = "bad chord bar " + std::to_string(bars + 1);
        return false;
      }
    } else {
      bar.push_back(token);
    }
  }
  // Chords after the last bar line are rejected.
  if (!bar.empty()) {
    error = "the chords do not end with a bar line";
    return false;
  }
  return true;
}

// ---- rendering

class Song {
 public:
  // Out-of-range pitches and empty lengths are dropped without error. The clamp keeps offsets such
  // as v-45 from reaching 0, which would act as a note-off.
  void note(int channel, int tick, int length, int pitch, int velocity) {
    if (pitch < 0 || pitch > 127 || length <= 0) return;
    velocity = std::clamp(velocity, 1, 127);
    auto& t = tracks_[channel];
    t.push_back(Event{tick,
                      2,
                      {static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(pitch),
                       static_cast<uint8_t>(velocity)}});
    t.push_back(Event{
        tick + length, 0, {static_cast<uint8_t>(0x80 | channel), static_cast<uint8_t>(pitch), 0}});
  }
  void program(int channel, int tick, int program) {
    tracks_[channel].push_back(
        Event{tick, 1, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(program)}});
  }
  void control(int channel, int tick, int number, int value) {
    tracks_[channel].push_back(Event{tick,
                                     1,
                                     {static_cast<uint8_t>(0xB0 | channel),
                                      static_cast<uint8_t>(number), static_cast<uint8_t>(value)}});
  }
  // The same volume on every part that plays, before its first note.
  void volume_all(int level) {
    for (int c = 0; c < 16; ++c)
      if (!tracks_[c].empty()) control(c, 0, 7, std::clamp(level, 1, 127));
  }
  // Header: chunk length 6, format 1, the conductor plus each used channel, and PPQ as the
  // division. The count comes from used_tracks, which must agree with the loop below.
  std::string write(const Piece& p, int end_tick) const {
    std::string out = "MThd";
    put32(out, 6);
    put16(out, 1);
    put16(out, static_cast<int>(1 + used_tracks()));
    put16(out, PPQ);
    // Conductor track: name, tempo, time signature.
    std::vector<Event> conductor;
    // The track-name meta event carries the title's length in a single byte.
    std::vector<uint8_t> name = {0xFF, 0x03, static_cast<uint8_t>(std::strlen(p.title))};
    name.insert(name.end(), p.title, p.title + std::strlen(p.title));
    conductor.push_back(Event{0, 0, name});
    // Microseconds per quarter, written as three big-endian bytes. At 120 bpm this is 500000
    // (0x07A120).
    int us = 60000000 / p.tempo;
    conductor.push_back(Event{0,
                              0,
                              {0xFF, 0x51, 0x03, static_cast<uint8_t>(us >> 16),
                               static_cast<uint8_t>(us >> 8), static_cast<uint8_t>(us)}});
    // Time signature: beats over 2^2 (a quarter), 24 clocks per click, and 8 thirty-seconds per
    // quarter.
    conductor.push_back(
        Event{0, 0, {0xFF, 0x58, 0x04, static_cast<uint8_t>(p.beats), 0x02, 24, 8}});
    out += track_chunk(conductor, end_tick);
    for (int c = 0; c < 16; ++c)
      if (!tracks_[c].empty()) out += track_chunk(tracks_[c], end_tick);
    return out;
  }

 private:
  size_t used_tracks() const {
    size_t n = 0;
    for (const auto& t : tracks_) n += !t.empty();
    return n;
  }
  static void put16(std::string& s, int v) {
    s.push_back(static_cast<char>(v >> 8));
    s.push_back(static_cast<char>(v));
  }
  static void put32(std::string& s, uint32_t v) {
    for (int k = 3; k >= 0; --k) s.push_back(static_cast<char>(v >> (8 * k)));
  }
  // MIDI variable-length quantity: 7-bit groups, all but the last with the high bit set, written
  // most significant first. 480 (0x1E0) becomes 0x83 0x60.
  static void put_var(std::string& s, uint32_t v) {
    uint8_t buf[5];
    int n = 0;
    buf[n++] = v & 0x7F;
    while (v >>= 7) buf[n++] = static_cast<uint8_t>(0x80 | (v & 0x7F));
    while (n) s.push_back(static_cast<char>(buf[--n]));
  }
  // Every track ends exactly at the end of the piece, so a loop keeps its beat.
  static std::string track_chunk(std::vector<Event> events, int end_tick) {
    // A stable sort keeps the insertion order of events with the same tick and order.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
      return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string body;
    int last = 0;
    for (const Event& e : events) {
      // Events past the end are pulled back to it, so notes that overrun the piece end with it.
      // Because events are sorted, deltas never go negative.
      int tick = std::min(e.tick, end_tick);
      put_var(body, static_cast<uint32_t>(tick - last));
      last = tick;
      body.append(e.bytes.begin(), e.bytes.end());
    }
    // The last delta pads the track to end_tick before the end-of-track meta event, so every track
    // has the piece's exact length.
    put_var(body, static_cast<uint32_t>(end_tick - last));
    body += std::string("\xFF\x2F\x00", 3);
    std::string chunk = "MTrk";
    put32(chunk, static_cast<uint32_t>(body.size()));
    return chunk + body;
  }

  // One list per MIDI channel 0-15. An empty list writes no track.
  std::vector<Event> tracks_[16];
};

// Chord tones placed from a floor pitch upwards.
std::vector<int> voicing(const Chord& c, int floor, int transpose) {
  std::vector<int> out;
  for (int iv : c.intervals) {
    int p = (c.root + iv + transpose) % 12;
    if (p < 0) p += 12;
    while (p < floor) p += 12;
    out.push_back(p);
  }
  std::sort(out.begin(), out.end());
  return out;
}

int bass_of(const Chord& c, int transpose, int fifth) {
  // Root, or its fifth, as a pitch class placed in 36-47. The outer modulo handles a negative
  // transpose. G with its fifth gives 2, which is pitch 38.
  int p = ((c.root + transpose + (fifth ? 7 : 0)) % 12 + 12) % 12;
  return 36 + p;
}

void accompany(Song& song, const Section& s, const std::vector<Chord>& chords, int offset,
               int beats) {
  int v = s.velocity;
  for (const Chord& c : chords) {
    int start = offset + c.tick;
    std::vector<int> tones = voicing(c, 55, s.transpose);
    // Whole beats only. A 720-tick chord (half of a 3/4 bar) counts as 1 beat.
    int chord_beats = c.length / PPQ;
    switch (s.style) {
      case Style::March:
        for (int b = 0; b < chord_beats; ++b) {
          int t = start + b * PPQ;
          // Bass on even beats alternates root and fifth: b=0 plays the root, b=2 the fifth. Odd
          // beats play the chord for an eighth.
          if (b % 2 == 0)
            song.note(CH_BASS, t, PPQ - 40, bass_of(c, s.transpose, (b / 2) % 2), v);
          else
            for (int p : tones) song.note(CH_HARMONY, t, PPQ / 2, p, v - 25);
        }
        break;
      case Style::Waltz:
        for (int b = 0; b < chord_beats; ++b) {
          int t = start + b * PPQ;
          // beats are counted from the chord's start, not the bar's. With one chord per bar this
          // puts the bass on beat 1.
          if (b % beats == 0)
            song.note(CH_BASS, t, PPQ, bass_of(c, s.transpose, 0), v);
          else
            for (int p : tones) song.note(CH_HARMONY, t, PPQ * 2 / 3, p, v - 30);
        }
        break;
      case Style::Arpeggio: {
        std::vector<int> up = tones;
        // The lowest tone an octave up tops the arpeggio. idx runs up and back down: for a triad
        // n=4, so 0,1,2,3,2,1 repeats. Even eighths are 6 louder.
        up.push_back(tones[0] + 12);
        int steps = c.length / (PPQ / 2);
        for (int k = 0; k < steps; ++k) {
          int n = static_cast<int>(up.size());
          int idx = k % (2 * n - 2);
          if (idx >= n) idx = 2 * n - 2 - idx;
          song.note(CH_HARMONY, start + k * PPQ / 2, PPQ / 2, up[static_cast<size_t>(idx)],
                    v - 30 + (k % 2 ? 0 : 6));
        }
        song.note(CH_BASS, start, c.length - 20, bass_of(c, s.transpose, 0), v - 10);
        break;
      }
      case Style::Pad:
        for (int p : tones) song.note(CH_HARMONY, start, c.length - 10, p, v - 30);
        song.note(CH_BASS, start, c.length - 10, bass_of(c, s.transpose, 0), v - 20);
        break;
      case Style::Hymn:
        for (int b = 0; b < chord_beats; ++b)
          for (int p : tones) song.note(CH_HARMONY, start + b * PPQ, PPQ - 15, p, v - 25);
        song.note(CH_BASS, start, c.length - 10, bass_of(c, s.transpose, 0), v - 10);
        break;
      case Style::Fanfare: {
        // Quarter, two eighths, per pair of beats.
        for (int b = 0; b < chord_beats; ++b) {
          int t = start + b * PPQ;
          if (b % 2 == 0) {
            for (int p : tones) song.note(CH_HARMONY, t, PPQ - 30, p, v - 15);
            song.note(CH_BASS, t, PPQ, bass_of(c, s.transpose, 0), v);
          } else {
            for (int p : tones) {
              song.note(CH_HARMONY, t, PPQ / 2 - 30, p, v - 25);
              song.note(CH_HARMONY, t + PPQ / 2, PPQ / 2 - 30, p, v - 20);
            }
          }
        }
        break;
      }
    }
  }
}

void drums(Song& song, const Section& s, const std::vector<Chord>& chords, int offset, int bars,
           int beats) {
  int bar_ticks = beats * PPQ;
  int v = s.velocity;
  // Drum patterns are laid bar by bar from the section's offset. The crash sounds only on a
  // section's first bar.
  for (int bar = 0; bar < bars; ++bar) {
    int t = offset + bar * bar_ticks;
    switch (s.drums) {
      case Drums::None: break;
      case Drums::MarchSnare:
        if (bar == 0) song.note(CH_DRUMS, t, PPQ, CRASH, v - 10);
        for (int b = 0; b < beats; ++b) {
          int bt = t + b * PPQ;
          if (b % 2 == 0) song.note(CH_DRUMS, bt, PPQ / 2, KICK, v - 10);
          if (b % 2 == 0) {
            song.note(CH_DRUMS, bt, PPQ / 4, SNARE, v - 15);
          } else {
            song.note(CH_DRUMS, bt, PPQ / 4, SNARE, v - 35);
            song.note(CH_DRUMS, bt + PPQ / 2, PPQ / 4, SNARE, v - 35);
            // A fill on the last beat of every fourth bar, heard only when that beat is odd: it
            // sounds in 4/4 but not in 3/4.
            if (bar % 4 == 3 && b == beats - 1)
              song.note(CH_DRUMS, bt + 3 * PPQ / 4, PPQ / 4, SNARE, v - 30);
          }
        }
        break;
      case Drums::Light:
        song.note(CH_DRUMS, t, PPQ / 2, KICK, v - 30);
        for (int e = 0; e < beats * 2; ++e)
          song.note(CH_DRUMS, t + e * PPQ / 2, PPQ / 4, e % 2 ? HAT : RIDE, v - 45);
        if (beats >= 3) song.note(CH_DRUMS, t + 2 * PPQ, PPQ / 4, SIDE_STICK, v - 35);
        break;
      case Drums::Rock:
        for (int b = 0; b < beats; ++b) {
          int bt = t + b * PPQ;
          song.note(CH_DRUMS, bt, PPQ / 4, b % 2 ? SNARE : KICK, v - 15);
          song.note(CH_DRUMS, bt, PPQ / 4, HAT, v - 40);
          song.note(CH_DRUMS, bt + PPQ / 2, PPQ / 4, HAT, v - 45);
        }
        if (bar == 0) song.note(CH_DRUMS, t, PPQ, CRASH, v - 15);
        break;
      case Drums::Timpani: {
        // The root of the bar's first chord, then a roll into every fourth bar's end.
        int root = 0;
        // Chords are in tick order, so this leaves the last chord starting at or before the bar's
        // start.
        for (const Chord& c : chords)
          if (c.tick <= bar * bar_ticks) root = c.root;
        // Folds the root into 41-48 or 38-40: A gives 50, which becomes 38.
        int p = 41 + ((root + s.transpose) % 12 + 12) % 12;
        if (p > 48) p -= 12;
        song.note(CH_TIMPANI, t, PPQ, p, v - 5);
        // Eight sixteenths over the bar's last two beats, growing from v-40 to v-12.
        if (bar % 4 == 3)
          for (int k = 0; k < 8; ++k)
            song.note(CH_TIMPANI, t + bar_ticks - PPQ * 2 + k * PPQ / 4, PPQ / 4, p,
                      v - 40 + k * 4);
        break;
      }
    }
  }
}

}  // namespace

// Counts bars from the chords alone and skips bad sections or indices. 8 bars of 4/4 at 120 bpm is
// 16 seconds.
double piece_seconds(const Piece& p) {
  int bars = 0;
  for (int idx : p.form) {
    if (idx < 0 || idx >= static_cast<int>(p.sections.size())) continue;
    std::vector<Chord> chords;
    int n = 0;
    std::string error;
    if (parse_chords(p.sections[static_cast<size_t>(idx)].chords, p.beats * PPQ, chords, n, error))
      bars += n;
  }
  return static_cast<double>(bars) * p.beats * 60.0 / p.tempo;
}

bool piece_to_midi(const Piece& p, std::string& out, std::string& error) {
  if (p.tempo < 30 || p.tempo > 240 || p.beats < 2 || p.beats > 6 || p.form.empty()) {
    error = std::string(p.file) + ": bad tempo, metre or form";
    return false;
  }
  Song song;
  int bar_ticks = p.beats * PPQ;
  int offset = 0;
  for (int idx : p.form) {
    if (idx < 0 || idx >= static_cast<int>(p.sections.size())) {
      error = std::string(p.file) + ": form names a missing section";
      return false;
    }
    const Section& s = p.sections[static_cast<size_t>(idx)];
    std::vector<Note> notes;
    std::vector<Chord> chords;
    int melody_bars = 0, chord_bars = 0;
    // The parser's message gets the file and section prefixed.
    if (!parse_melody(s.melody, bar_ticks, notes, melody_bars, error) ||
        !parse_chords(s.chords, bar_ticks, chords, chord_bars, error)) {
      error = std::string(p.file) + " section " + std::to_string(idx) + ": " + error;
      return false;
    }
    // The drums and the next section's offset both use melody_bars, so the chords must span the
    // same bars.
    if (melody_bars != chord_bars) {
      error = std::string(p.file) + " section " + std::to_string(idx) +
              ": melody and chords differ in length";
      return false;
    }
    // Programs are sent again at each section's start with order 1, ahead of that tick's note-ons.
    // 47 is the GM timpani program.
    song.program(CH_LEAD, offset, s.lead);
    song.program(CH_HARMONY, offset, s.harmony);
    song.program(CH_BASS, offset, s.bass);
    if (s.second >= 0) song.program(CH_SECOND, offset, s.second);
    if (s.drums == Drums::Timpani) song.program(CH_TIMPANI, offset, 47);
    // Controller 10 is pan (64 centre) and 91 is reverb depth, sent once at tick 0. These controls
    // make channels 0-3 non-empty, so they are always written and get volume_all.
    if (offset == 0) {
      // A little room between the parts.
      song.control(CH_LEAD, 0, 10, 64);
      song.control(CH_SECOND, 0, 10, 44);
      song.control(CH_HARMONY, 0, 10, 84);
      song.control(CH_BASS, 0, 10, 60);
      song.control(CH_LEAD, 0, 91, 40);
      song.control(CH_HARMONY, 0, 91, 50);
    }
    for (const Note& n : notes) {
      // Bar downbeats are 8 louder. Notes are shortened 20 ticks, but never below 30: a triplet
      // eighth of 160 ticks plays 140.
      int accent = (n.tick % bar_ticks == 0) ? 8 : 0;
      int len = std::max(n.length - 20, 30);
      song.note(CH_LEAD, offset + n.tick, len, n.pitch + s.transpose, s.velocity + accent);
      if (s.second >= 0)
        song.note(CH_SECOND, offset + n.tick, len, n.pitch + s.transpose - 12, s.velocity - 20);
    }
    accompany(song, s, chords, offset, p.beats);
    drums(song, s, chords, offset, melody_bars, p.beats);
    // Sections chain end to end. The final offset is the piece's length and becomes every track's
    // end.
    offset += melody_bars * bar_ticks;
  }
  song.volume_all(p.level);
  out = song.write(p, offset);
  return true;
}

bool write_music(Kit& kit) {
  for (const Piece& p : music_pieces()) {
    std::string bytes;
    // Stops at the first bad piece and leaves its message in kit.error.
    if (!piece_to_midi(p, bytes, kit.error)) return false;
    if (!write_file(kit, std::string("vlk_midi/") + p.file, bytes)) return false;
  }
  return true;
}

}  // namespace datakit
