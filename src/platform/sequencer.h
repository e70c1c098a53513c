// The music sequencer: one standard MIDI file at a time, played by FluidSynth with a General
// MIDI sound font and rendered into a buffer (by the mixer on the audio thread, or offline).
// The end of a track, and a track stopped, closed or played again before its end, are reported
// through the notify callback with the MCI notification codes.
#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/soundfont_subset.h"

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace vk::platform {

// Where the General MIDI sound font is looked for.
const char* soundfont_path();

class Sequencer {
 public:
  using Notify = std::function<void(intptr_t code, uint32_t device)>;

  explicit Sequencer(int rate);
  ~Sequencer();
  Sequencer(const Sequencer&) = delete;
  Sequencer& operator=(const Sequencer&) = delete;

  // Loads the sound font; false (with the reason) when it cannot. Given the tracks that will be
  // played, only the part of the font that they use is loaded (the whole font when one of them
  // cannot be read); a track opened later that needs more brings in the whole font then.
  bool start(std::string& error, const std::vector<std::string>& tracks = {});
  // Takes the synthesizer of a started sequencer (loaded elsewhere, on a thread of its own),
  // leaving that one without. Until then this one takes its tracks as they come and renders
  // silence; the track open then, and its play, begin now, as they would have on a sequencer
  // started before them.
  void adopt(Sequencer& started);
  // True when the whole sound font is loaded, false for a part of it (or none yet).
  bool whole_font();
  void set_notify(Notify notify) { notify_ = std::move(notify); }

  // The device id (above 0), or 0 with the reason in error.
  uint32_t open(const char* path, std::string& error);
  bool seek_start(uint32_t device);
  bool play(uint32_t device);
  bool stop(uint32_t device);
  bool close(uint32_t device);
  bool playing();

  // Renders frames of interleaved 16-bit stereo; called by the mixer.
  void render(int16_t* out, int frames);

 private:
  // A track opened before the synthesizer came gets its player when it comes.
  bool rewind_locked(bool cut);
  void silence_locked();
  // Loads the part of the font for the programs, or the whole font; false when it cannot.
  bool font_load_locked(const ProgramSet* programs, std::string& error);
  // Makes sure that the loaded font has every program the MIDI file selects.
  void font_cover_locked(const std::vector<uint8_t>& file);

  int rate_;
  _fluid_hashtable_t* settings_ = nullptr;
  _fluid_synth_t* synth_ = nullptr;
  _fluid_player_t* player_ = nullptr;
  std::vector<uint8_t> file_;
  int font_id_ = -1;
  bool whole_font_ = false;
  ProgramSet programs_;  // what a partly loaded font holds
  uint32_t device_ = 0, next_device_ = 1;
  bool playing_ = false;
  std::mutex lock_;
  Notify notify_;
};

}  // namespace vk::platform
