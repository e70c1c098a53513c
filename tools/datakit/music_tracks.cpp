// The game's 14 tracks: a theme for each nation, day and night on the map, the menu, the
// opening, three endings and the two fanfares. Each is written out in the score notation of
// music_midi.h; General MIDI programs name the instruments.
#include "music_midi.h"

namespace datakit {

namespace {

// General MIDI programs.
enum : int {
  PIANO = 0,
  CELESTA = 8,
  VIBES = 11,
  ORGAN = 19,
  ACCORDION = 21,
  NYLON = 24,
  AC_BASS = 32,
  VIOLIN = 40,
  CELLO = 42,
  CONTRABASS = 43,
  PIZZICATO = 45,
  HARP = 46,
  STRINGS = 48,
  SLOW_STRINGS = 49,
  CHOIR = 52,
  TRUMPET = 56,
  TROMBONE = 57,
  TUBA = 58,
  HORN = 60,
  BRASS = 61,
  OBOE = 68,
  BASSOON = 70,
  CLARINET = 71,
  PICCOLO = 72,
  FLUTE = 73,
  SHAKUHACHI = 77,
  WARM_PAD = 89,
  KOTO = 107,
};
constexpr int NONE = -1;

using S = Style;
using D = Drums;

// A stately march in G for the island kingdom.
Piece britain() {
  const char* a =
      "G4q B4q D5q. B4e | A4q F#4q D4h | G4q B4q C5q E5q | D5h. rq | "
      "D5q. C5e B4q A4q | G4q E5q E5q. D5e | D5q B4q A4q F#4q | G4h. rq |";
  const char* a_ch = "G | D | G C | D | G | C | G D | G |";
  const char* b =
      "B4q E5q E5q. F#5e | G5q E5q C5h | D5q. E5e D5q B4q | A4h. rq | "
      "B4q E5q G5q. F#5e | E5q C#5q A4q G5q | F#5q. E5e D5q A4q | C5q B4q A4q F#4q |";
  const char* b_ch = "Em | C | G | D | Em | A7 | D | D7 |";
  // The trio, in the subdominant as a march's trio is, sung by the strings and then the band.
  const char* c =
      "E5h D5q C5q | G5h. E5q | F5q E5q D5q C5q | D5w | E5h D5q C5q | A5h. G5q | "
      "F5q E5q D5q B4q | C5w |";
  const char* c_ch = "C | Em | F | G | C | F | Dm G | C |";
  return Piece{"BRITAIN.mid",
               "Britain",
               108,
               4,
               {{a, a_ch, S::March, D::MarchSnare, TRUMPET, HORN, STRINGS, TUBA, 92, 0},
                {b, b_ch, S::Hymn, D::Timpani, HORN, NONE, STRINGS, TUBA, 84, 0},
                {a, a_ch, S::March, D::MarchSnare, BRASS, TROMBONE, STRINGS, TUBA, 100, 0},
                {c, c_ch, S::Hymn, D::None, STRINGS, HORN, HORN, TUBA, 84, 0},
                {c, c_ch, S::March, D::MarchSnare, BRASS, TRUMPET, STRINGS, TUBA, 98, 0}},
               {0, 1, 2, 3, 4, 1, 2},
               68};
}

// A stern minor march, horns and trombones over timpani.
Piece german() {
  const char* a =
      "D4q. D4e F4q A4q | C#5q. A4e E4h | F4q A4q D5q. C5e | Bb4q G4q A4q E4q | "
      "A4q. A4e D5q F5q | F5q. D5e Bb4h | G4q Bb4q E5q. C#5e | D5h. rq |";
  const char* a_ch = "Dm | A7 | Dm | Gm A7 | Dm | Bb | Gm A7 | Dm |";
  const char* b =
      "C5q. A4e F4q C5q | E5q. D5e C5h | D5q. E5e F5q D5q | C#5h. rq | "
      "D5q F5q Bb5q. A5e | A5q G5e F5e C5h | Bb4q D5q C#5q E5q | D5h. rq |";
  const char* b_ch = "F | C | Dm | A | Bb | F | Gm A7 | Dm |";
  // A chorale in the relative major before the march returns.
  const char* c =
      "F4q A4q C5q F5q | E5h. C5q | D5q. C5e Bb4q A4q | G4w | A4q C5q F5q. E5e | D5q Bb4q G5h | "
      "F5q. E5e D5q E5q | F5w |";
  const char* c_ch = "F | C | Bb | C7 | F | Gm | C7 | F |";
  return Piece{"GERMAN.mid",
               "Germany",
               100,
               4,
               {{a, a_ch, S::March, D::MarchSnare, HORN, TROMBONE, BRASS, TUBA, 92, 0},
                {b, b_ch, S::Hymn, D::Timpani, TRUMPET, NONE, STRINGS, CONTRABASS, 86, 0},
                {a, a_ch, S::Fanfare, D::Timpani, BRASS, TROMBONE, STRINGS, TUBA, 100, 0},
                {c, c_ch, S::Hymn, D::None, HORN, NONE, STRINGS, CONTRABASS, 84, 0},
                {c, c_ch, S::March, D::MarchSnare, TRUMPET, TROMBONE, BRASS, TUBA, 94, 0}},
               {0, 1, 2, 3, 4, 1, 2},
               59};
}

// A pentatonic air for flute and koto.
Piece japan() {
  const char* a =
      "E5h. G5e A5e | B5q. A5e G5h | E5q G5q A5q B5q | D6h B5h | "
      "A5q. G5e E5q D5q | E5q. D5e B4h | A4q B4q D5q E5q | E5w |";
  const char* a_ch = "Em | G | Em | Bm | Am | Em | Bm | Em |";
  const char* b =
      "B5q. D6e B5q A5q | A5h D5h | G5q. A5e B5q G5q | E5w | "
      "E5q G5q A5q. G5e | D5h B4h | D5q. E5e D5q B4q | E5w |";
  const char* b_ch = "G | D | Em | Em | Am | G | Bm | Em |";
  // A higher, brighter strain on the same five notes.
  const char* c =
      "G5q. A5e B5h | A5q G5q E5h | D5q E5q G5q A5q | B5w | D6q. B5e A5q G5q | A5h E5h | "
      "G5q. E5e D5q B4q | E5w |";
  const char* c_ch = "G | Em | D | Bm | G | Am | Bm | Em |";
  return Piece{
      "JAPAN.mid",
      "Japan",
      76,
      4,
      {{a, a_ch, S::Arpeggio, D::None, SHAKUHACHI, NONE, KOTO, CONTRABASS, 84, 0},
       {b, b_ch, S::Pad, D::None, KOTO, NONE, SLOW_STRINGS, CONTRABASS, 88, 0},
       {a, a_ch, S::Arpeggio, D::Timpani, SHAKUHACHI, NONE, KOTO, CONTRABASS, 88, 0},
       {c, c_ch, S::Pad, D::None, FLUTE, NONE, KOTO, CONTRABASS, 84, 0},
       {c, c_ch, S::Arpeggio, D::Light, KOTO, SHAKUHACHI, SLOW_STRINGS, CONTRABASS, 86, 0}},
      {0, 1, 3, 2, 4, 1},
      117};
}

// A folk tune in A minor: accordion and pizzicato, then the choir.
Piece russia() {
  const char* a =
      "A4q C5q E5q. D5e | C5q. B4e A4q F4q | G4q B4q D5q. C5e | E5h C5h | "
      "F5q. E5e D5q C5q | D5q. C5e B4q A4q | G#4q B4q E5q D5q | A4h. rq |";
  const char* a_ch = "Am | Dm7 | G | C | F | Dm | E7 | Am |";
  const char* b =
      "E5h A5h | G#5q. F#5e E5h | A5q. G5e F5q E5q | D5q B4q C5q E5q | "
      "F5h. E5q | E5q D5q C5h | D5q F5q E5q G#4q | A4w |";
  const char* b_ch = "Am | E | Am | G C | F | C | Dm E | Am |";
  // A quick dance in the relative major, as a village band would strike up.
  const char* c =
      "E5e E5e E5e D5e C5q E5q | D5e D5e D5e C5e B4q D5q | C5q E5q A5q. G5e | G5h E5h | "
      "F5e F5e F5e E5e D5q F5q | E5e E5e E5e D5e C5q E5q | D5q B4q G#4q B4q | A4h. rq |";
  const char* c_ch = "C | G | Am | C | Dm | Am | E7 | Am |";
  return Piece{
      "RUSSIA.mid",
      "Russia",
      88,
      4,
      {{a, a_ch, S::March, D::Light, ACCORDION, NONE, PIZZICATO, CONTRABASS, 90, 0},
       {b, b_ch, S::Hymn, D::Timpani, CHOIR, CELLO, STRINGS, CONTRABASS, 88, 0},
       {a, a_ch, S::March, D::MarchSnare, CLARINET, BASSOON, PIZZICATO, CONTRABASS, 92, 0},
       {c, c_ch, S::March, D::Light, ACCORDION, NONE, PIZZICATO, CONTRABASS, 90, 0},
       {c, c_ch, S::March, D::MarchSnare, CLARINET, ACCORDION, STRINGS, CONTRABASS, 94, 0}},
      {0, 1, 2, 3, 4, 1, 2},
      75};
}

// A bright quick march in F: trumpets, piccolo and snare.
Piece usa() {
  const char* a =
      "C5e C5e F5q A5q. F5e | G5q E5q C5h | A4e C5e F5q A5q C6q | D6q. C6e Bb5h | "
      "A5q F5q C5q. F5e | E5q G5q C6h | B5q. A5e G5q F5q | E5h. rq |";
  const char* a_ch = "F | C7 | F | Bb | F | C | G7 | C |";
  const char* b =
      "F5q. G5e A5q F5q | D5q F5q Bb5h | C6q. A5e F5q A5q | G5h. rq | "
      "A5q C6q A5q. F5e | D6q. C6e Bb5q D5q | C5q E5q G5q Bb5q | A5h F5q rq |";
  const char* b_ch = "F | Bb | F | C7 | F | Bb | C7 | F |";
  // The trio in B flat, soft first and then with the whole band.
  const char* c =
      "D5h F5q D5q | C5h. Bb4q | C5q D5q Eb5q G5q | F5w | D5h F5q Bb5q | A5h. G5q | "
      "F5q Eb5q D5q C5q | Bb4w |";
  const char* c_ch = "Bb | F | Cm | F7 | Bb | F | Cm F7 | Bb |";
  return Piece{"USA.mid",
               "United States",
               120,
               4,
               {{a, a_ch, S::March, D::MarchSnare, TRUMPET, TROMBONE, BRASS, TUBA, 96, 0},
                {b, b_ch, S::March, D::MarchSnare, PICCOLO, CLARINET, BRASS, TUBA, 90, 0},
                {c, c_ch, S::March, D::Light, CLARINET, NONE, HORN, TUBA, 84, 0},
                {c, c_ch, S::March, D::MarchSnare, BRASS, TROMBONE, BRASS, TUBA, 98, 0}},
               {0, 1, 0, 1, 2, 3, 2, 0, 1},
               102};
}

// A pastoral waltz for the hours of daylight.
Piece day() {
  const char* a =
      "E5q G5q C6q | B5h G5q | A5q. G5e E5q | F5h. | E5q G5q E5q | F5q A5q C6q | "
      "D6q. C6e B5q | C6h. |";
  const char* a_ch = "C | G | Am | F | C | F | G | C |";
  const char* b =
      "C6q B5q A5q | G5h E5q | F5q G5q A5q | G5h. | F5q E5q D5q | B4q D5q G5q | "
      "E5q. D5e C5q | D5h. |";
  const char* b_ch = "Am | Em | F | C | Dm | G | C | G7 |";
  // A second tune in F, and a shadowed strain in A minor that leads home.
  const char* c =
      "A5h F5q | C6h A5q | Bb5q A5q G5q | A5h. | G5q A5q Bb5q | C6q Bb5q A5q | G5q. F5e E5q | "
      "F5h. |";
  const char* c_ch = "F | F | Gm | F | C | F | C7 | F |";
  const char* d =
      "E5q A5q C6q | B5h A5q | G#5q A5q B5q | E5h. | F5q E5q D5q | C5q D5q E5q | D5q. C5e B4q | "
      "E5h. |";
  const char* d_ch = "Am | Am | E | E | Dm | Am | E7 | E |";
  return Piece{"DAY.mid",
               "Daylight",
               132,
               3,
               {{a, a_ch, S::Waltz, D::Light, FLUTE, NONE, HARP, AC_BASS, 86, 0},
                {b, b_ch, S::Waltz, D::Light, FLUTE, NONE, HARP, AC_BASS, 82, 0},
                {a, a_ch, S::Waltz, D::Light, OBOE, NONE, STRINGS, AC_BASS, 86, 0},
                {b, b_ch, S::Arpeggio, D::Light, CLARINET, NONE, HARP, AC_BASS, 82, 0},
                {c, c_ch, S::Waltz, D::Light, FLUTE, NONE, HARP, AC_BASS, 84, 0},
                {c, c_ch, S::Waltz, D::Light, VIOLIN, NONE, STRINGS, AC_BASS, 82, 0},
                {d, d_ch, S::Arpeggio, D::None, CLARINET, NONE, HARP, AC_BASS, 80, 0}},
               {0, 1, 4, 5, 6, 2, 3, 4, 6, 0, 1},
               96};
}

// A slow nocturne in A minor.
Piece night() {
  const char* a =
      "E5h. C5q | A4h F4q A4q | G4q. C5e E5h | B4w | C5q. B4e A4q E5q | F5h D5h | "
      "E5q. D5e B4q G#4q | A4w |";
  const char* a_ch = "Am | F | C | E | Am | Dm | E | Am |";
  const char* b =
      "F5q. E5e D5q A4q | C5h E5h | D5q. C5e B4q G4q | E5w | A5q. G5e F5q C5q | D5h F5h | "
      "E5q. F5e E5q D5q | B4h G#4h |";
  const char* b_ch = "Dm | Am | G | C | F | Dm | E | E7 |";
  // A calmer strain in C major, the small hours before dawn.
  const char* c =
      "G4h C5h | B4q. A4e G4h | A4q C5q F5q. E5e | E5w | D5h G5h | F5q. E5e D5h | "
      "C5q D5q E5q B4q | C5w |";
  const char* c_ch = "C | G | F | C | G | Dm | Am G | C |";
  return Piece{"NIGHT.mid",
               "Night",
               70,
               4,
               {{a, a_ch, S::Pad, D::None, VIBES, NONE, WARM_PAD, CONTRABASS, 80, 0},
                {b, b_ch, S::Arpeggio, D::None, FLUTE, NONE, HARP, CONTRABASS, 76, 0},
                {a, a_ch, S::Arpeggio, D::None, PIANO, NONE, CELESTA, CONTRABASS, 78, -12},
                {c, c_ch, S::Pad, D::None, FLUTE, NONE, WARM_PAD, CONTRABASS, 78, 0},
                {c, c_ch, S::Arpeggio, D::None, VIOLIN, NONE, HARP, CONTRABASS, 76, 0}},
               {0, 1, 3, 4, 2},
               120};
}

// The heroic theme of the menus.
Piece menu() {
  const char* a =
      "D5q. A4e D5q F#5q | E5h. A4q | B4q D5q F#5q. E5e | D5q B4q G4h | "
      "A4q D5q F#5q A5q | B5q. A5e G5q B5q | A5q. G5e F#5q E5q | D5h. rq |";
  const char* a_ch = "D | A | Bm | G | D | G | A | D |";
  const char* b =
      "F#5q. E5e D5q B4q | D5h G5h | F#5q. E5e D5q A4q | C#5h E5h | "
      "D5q F#5q B5q. A5e | G5q B5q D6h | B5q G5q A5q C#6q | D6h. rq |";
  const char* b_ch = "Bm | G | D | A | Bm | G | Em A | D |";
  return Piece{"MENUBGM.mid",
               "Command",
               116,
               4,
               {{a, a_ch, S::Fanfare, D::Timpani, TRUMPET, HORN, STRINGS, CONTRABASS, 94, 0},
                {b, b_ch, S::Arpeggio, D::Light, VIOLIN, CELLO, STRINGS, CONTRABASS, 88, 0},
                {a, a_ch, S::Fanfare, D::Rock, BRASS, HORN, STRINGS, TUBA, 98, 0}},
               {0, 1, 2},
               56};
}

// The opening: a dark call, the theme in full, and a broad close. Played once.
Piece opening() {
  const char* intro =
      "G4w | Ab4h C5h | Bb4h. G4q | F4w | G4q. Ab4e G4q Eb4q | C5h Eb5h | D5h. F5q | F5w |";
  const char* intro_ch = "Cm | Ab | Eb | Bb | Cm | Ab | Bb | Bbsus4 |";
  const char* theme =
      "Eb5q. Bb4e Eb5q G5q | F5h. D5q | Eb5q G5q C6q. Bb5e | Ab5h C5h | "
      "Bb5q. G5e Eb5q G5q | Ab5q C6q Bb5q D5q | Eb5q G5q F5q D5q | Eb5w |";
  const char* theme_ch = "Eb | Bb | Cm | Ab | Eb | Ab Bb | Cm Bb | Eb |";
  const char* finale =
      "C6q. Bb5e Ab5q Eb5q | D5q F5q Bb5h | Bb5q. G5e D5q G5q | C6h Eb5h | "
      "Ab5q C6q Eb6q. C6e | Bb5h D6h | Eb6w | Eb5w |";
  const char* finale_ch = "Ab | Bb | Gm | Cm | Ab | Bb | Eb | Eb |";
  // The middle: the call again in C minor, urgent under the strings, before the theme returns.
  const char* storm =
      "C5q. D5e Eb5q C5q | G5h. Eb5q | F5q. G5e Ab5q F5q | G5w | "
      "Eb5q. F5e G5q Eb5q | C6h Bb5h | Ab5q G5q F5q D5q | Eb5h Bb4h |";
  const char* storm_ch = "Cm | Cm | Fm | G | Cm | Ab Eb | Fm Bb | Eb Bb |";
  // As long as the opening's pictures and staff roll take to pass (about 113 seconds).
  return Piece{
      "OPENNING.mid",
      "Opening",
      85,
      4,
      {{intro, intro_ch, S::Pad, D::Timpani, HORN, NONE, SLOW_STRINGS, CONTRABASS, 80, 0},
       {theme, theme_ch, S::Fanfare, D::Timpani, BRASS, TROMBONE, STRINGS, TUBA, 100, 0},
       {finale, finale_ch, S::Hymn, D::Timpani, TRUMPET, HORN, STRINGS, TUBA, 104, 0},
       {storm, storm_ch, S::Arpeggio, D::Timpani, STRINGS, HORN, STRINGS, CONTRABASS, 92, 0},
       {theme, theme_ch, S::Fanfare, D::Timpani, TRUMPET, HORN, BRASS, TUBA, 102, 0}},
      {0, 1, 3, 4, 2},
      58};
}

// Victory: a hymn in C for horns and strings.
Piece end1() {
  const char* a =
      "E5q. F5e G5q E5q | F5q A5q C6h | B5q. A5e G5q D5q | E5h. rq | "
      "A5q. G5e E5q C5q | F5q A5q G5q F5q | D5q G5q F5q D5q | C5w |";
  const char* a_ch = "C | F | G | C | Am | F | G7 | C |";
  const char* b =
      "A5q. G5e F5q C5q | E5h G5h | F5q. E5e D5q A5q | G5w | "
      "G5q. F5e E5q B4q | C5q E5q A5h | F5q A5q G5q B5q | C6w |";
  const char* b_ch = "F | C | Dm | G | Em | Am | Dm G | C |";
  return Piece{"END1.mid",
               "Victory",
               80,
               4,
               {{a, a_ch, S::Hymn, D::Timpani, HORN, TROMBONE, STRINGS, CONTRABASS, 90, 0},
                {b, b_ch, S::Arpeggio, D::None, VIOLIN, NONE, HARP, CONTRABASS, 86, 0},
                {a, a_ch, S::Hymn, D::Timpani, TRUMPET, HORN, ORGAN, TUBA, 98, 0}},
               {0, 1, 2},
               70};
}

// A map won and the campaign going on: a resolute march in D, horns and strings over the
// snare, that turns to the road ahead in its middle strain and ends in the full band.
Piece end2() {
  const char* a =
      "D5q. A4e D5q F#5q | A5h. F#5q | G5q. F#5e E5q D5q | E5h. rq | "
      "F#5q. E5e D5q B4q | G5q B5q A5q F#5q | E5q. D5e C#5q E5q | D5h. rq |";
  const char* a_ch = "D | D | G | A | Bm | G D | A7 | D |";
  const char* b =
      "B4q D5q F#5q. E5e | D5q B4q F#5h | G5q. A5e B5q G5q | A5h. rq | "
      "B5q. A5e G5q F#5q | E5q G5q B5q. A5e | A5q F#5q E5q C#5q | D5w |";
  const char* b_ch = "Bm | Bm | G | D | G | Em | A7 | D |";
  return Piece{"END2.mid",
               "Onward",
               104,
               4,
               {{a, a_ch, S::March, D::MarchSnare, HORN, TROMBONE, STRINGS, TUBA, 90, 0},
                {b, b_ch, S::Hymn, D::Timpani, STRINGS, HORN, STRINGS, CONTRABASS, 84, 0},
                {a, a_ch, S::Fanfare, D::MarchSnare, TRUMPET, HORN, BRASS, TUBA, 98, 0}},
               {0, 1, 2},
               68};
}

// An uneasy peace: a waltz in G for piano, flute and clarinet.
Piece end3() {
  const char* a =
      "D5q G5q B5q | B5h A5q | G5q E5q C5q | D5h. | F#5q. G5e A5q | G5q E5q C5q | "
      "A4q D5q F#5q | G5h. |";
  const char* a_ch = "G | Em | C | D | Bm | C | D | G |";
  const char* b =
      "E5q. F#5e G5q | F#5h D5q | E5q C5q G4q | B4h. | C5q. D5e E5q | G5h E5q | "
      "A5q G5q E5q | F#5h. |";
  const char* b_ch = "Em | Bm | C | G | Am | Em | Am | D |";
  return Piece{"END3.mid",
               "Peace",
               96,
               3,
               {{a, a_ch, S::Waltz, D::None, PIANO, NONE, STRINGS, CONTRABASS, 84, 0},
                {b, b_ch, S::Waltz, D::None, PIANO, NONE, STRINGS, CONTRABASS, 80, 0},
                {a, a_ch, S::Arpeggio, D::Light, FLUTE, NONE, HARP, CONTRABASS, 84, 0},
                {b, b_ch, S::Waltz, D::Light, CLARINET, NONE, STRINGS, CONTRABASS, 80, 0}},
               {0, 1, 2, 3, 0},
               91};
}

// The fanfare of a success; FANFALE2 follows it.
Piece fanfare1() {
  const char* a =
      "G4t G4t G4t C5h. | E5q. D5e C5q E5q | F5q. A5e C6h | B5q. A5e G5h | "
      "G5t G5t G5t C6h. | A5q. G5e F5q A5q | G5q. F5e D5q B4q | C5w |";
  const char* a_ch = "C | C | F | G | C | F | G | C |";
  const char* b =
      "C6q. A5e F5q A5q | G5q E5q C5h | D5q F5q A5q. F5e | G5h. G4q | "
      "A5t A5t A5t C6h. | G5q. E5e C5q E5q | D5q G5q B5q D6q | C6w |";
  const char* b_ch = "F | C | Dm | G | F | C | G | C |";
  return Piece{"FANFALE1.mid",
               "Fanfare",
               120,
               4,
               {{a, a_ch, S::Fanfare, D::Timpani, TRUMPET, TROMBONE, BRASS, TUBA, 104, 0},
                {b, b_ch, S::Fanfare, D::MarchSnare, TRUMPET, HORN, BRASS, TUBA, 100, 0}},
               {0, 1},
               87};
}

// The celebration that follows the fanfare and repeats.
Piece fanfare2() {
  const char* a =
      "D5e G5e B5q D6q B5q | C6q. B5e A5q G5q | F#5q A5q D6h | B5h. rq | "
      "G5q. F#5e E5q B4q | C5q E5q G5q C6q | A5q. G5e F#5q A5q | G5h. rq |";
  const char* a_ch = "G | C | D | G | Em | C | D | G |";
  const char* b =
      "E5q G5q C6q. B5e | B5q G5q D5h | C5q E5q A5q. G5e | F#5h. rq | "
      "G5q. A5e G5q E5q | D5q G5q B5h | A5q. G5e F#5q A5q | G5w |";
  const char* b_ch = "C | G | Am | D | C | G | D7 | G |";
  return Piece{"FANFALE2.mid",
               "Celebration",
               126,
               4,
               {{a, a_ch, S::March, D::MarchSnare, TRUMPET, HORN, BRASS, TUBA, 96, 0},
                {b, b_ch, S::Arpeggio, D::Rock, BRASS, TROMBONE, STRINGS, TUBA, 92, 0}},
               {0, 1, 0, 1},
               82};
}

}  // namespace

// In the order of the game's track numbers.
const std::vector<Piece>& music_pieces() {
  static const std::vector<Piece> pieces = {britain(),  day(),    end1(),  end2(),    end3(),
                                            fanfare1(), german(), japan(), menu(),    night(),
                                            opening(),  russia(), usa(),   fanfare2()};
  return pieces;
}

}  // namespace datakit
