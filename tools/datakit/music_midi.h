// The game's music as standard MIDI files: a small score notation (melody, chords and an
// accompaniment style per section) and the writer of format-1 files that end with the piece, so
// that the game can loop and chain its tracks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "datakit.h"

namespace datakit {

// Accompaniment made from a section's chords.
enum class Style {
  March,     // bass on the strong beats, chords after them
  Waltz,     // bass on 1, chords on 2 and 3
  Arpeggio,  // broken chords in eighths
  Pad,       // held chords
  Hymn,      // block chords on every beat, bass on the root
  Fanfare,   // brass chords on the melody's rhythm figure
};

enum class Drums { None, MarchSnare, Light, Timpani, Rock };

struct Section {
  const char* melody;  // notes "E5q D5e r e" (w h q e s, '.' dotted, 't' triplet eighth), bars '|'
  const char* chords;  // per bar one or two chords "C | Am G | F7 |" ("" major, m, 7, m7, maj7,
                       // dim, sus4)
  Style style;
  Drums drums;
  int lead;       // GM program of the melody
  int second;     // GM program doubling the melody an octave below, -1 none
  int harmony;    // GM program of the chords
  int bass;       // GM program of the bass
  int velocity;   // loudness of the section, 40-120
  int transpose;  // semitones for the whole section
};

struct Piece {
  const char* file;  // name in vlk_midi, in the case the game uses
  const char* title;
  int tempo;  // quarter notes a minute
  int beats;  // quarter notes a bar
  std::vector<Section> sections;
  std::vector<int> form;  // order of the sections
  int level = 100;        // channel volume of every part, 1-127: evens the tracks' loudness
};

// The piece as a format-1 standard MIDI file; false with error set when its notation is wrong.
bool piece_to_midi(const Piece& piece, std::string& out, std::string& error);
// Length of the piece in seconds.
double piece_seconds(const Piece& piece);

// The 14 tracks of the game.
const std::vector<Piece>& music_pieces();
// Writes them into vlk_midi.
bool write_music(Kit& kit);

}  // namespace datakit
