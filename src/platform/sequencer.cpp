#include "platform/sequencer.h"

#include <fluidsynth.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/messages.h"
#include "platform/paths.h"

namespace vk::platform {

namespace {

// FluidSynth speaks up about every odd sound-font detail; only its errors matter here.
void quiet_log(int level, const char* message, void*) {
  if (level <= FLUID_ERR) std::fprintf(stderr, "fluidsynth: %s\n", message);
}

bool read_whole(const char* path, std::vector<uint8_t>& out) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  out.clear();
  uint8_t buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) {
    out.insert(out.end(), buf, buf + n);
    if (out.size() > (8u << 20)) break;  // no track of the game comes near this
  }
  std::fclose(f);
  return out.size() >= 14 && out.size() <= (8u << 20);
}

// FluidSynth reads the sound font through these: a file name made with SUBSET_NAME names a part
// of it in memory (SoundfontSubset), any other name a file. The synthesizer library keeps the
// samples of the fonts it loaded by name for the whole process, and the image of every load may
// lie at the same address: a count of the loads after the address keeps each name its own.
constexpr const char* SUBSET_NAME = "velkora-subset:%p";
constexpr const char* SUBSET_NAME_MADE = "velkora-subset:%p#%lu";
std::atomic<unsigned long> subset_loads{0};
struct FontFile {
  const SoundfontSubset* image;  // or null for a file
  FILE* file;
  uint64_t at;
};
void* font_open(const char* name) {
  void* image = nullptr;
  if (name && std::sscanf(name, SUBSET_NAME, &image) == 1 && image)
    return new FontFile{static_cast<const SoundfontSubset*>(image), nullptr, 0};
  FILE* f = name ? std::fopen(name, "rb") : nullptr;
  return f ? new FontFile{nullptr, f, 0} : nullptr;
}
int font_read(void* buf, fluid_long_long_t count, void* handle) {
  auto* f = static_cast<FontFile*>(handle);
  if (count < 0) return FLUID_FAILED;
  const auto n = static_cast<size_t>(count);
  if (f->image ? !f->image->read(f->at, buf, n) : std::fread(buf, 1, n, f->file) != n)
    return FLUID_FAILED;
  f->at += n;
  return FLUID_OK;
}
int font_seek(void* handle, fluid_long_long_t offset, int origin) {
  auto* f = static_cast<FontFile*>(handle);
  if (!f->image) {
    if (fseeko(f->file, static_cast<off_t>(offset), origin) != 0) return FLUID_FAILED;
    f->at = static_cast<uint64_t>(ftello(f->file));
    return FLUID_OK;
  }
  const auto size = static_cast<fluid_long_long_t>(f->image->size());
  fluid_long_long_t to = offset;
  if (origin == SEEK_CUR) to += static_cast<fluid_long_long_t>(f->at);
  if (origin == SEEK_END) to += size;
  if (to < 0 || to > size) return FLUID_FAILED;
  f->at = static_cast<uint64_t>(to);
  return FLUID_OK;
}
fluid_long_long_t font_tell(void* handle) {
  return static_cast<fluid_long_long_t>(static_cast<FontFile*>(handle)->at);
}
int font_close(void* handle) {
  auto* f = static_cast<FontFile*>(handle);
  if (f->file) std::fclose(f->file);
  delete f;
  return FLUID_OK;
}

}  // namespace

const char* soundfont_path() {
  static const char* const CANDIDATES[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                           "/usr/share/sounds/sf2/default-GM.sf2"};
  const char* env = std::getenv("VELKORA_SOUNDFONT");
  if (env && *env) return env;
  for (const char* c : CANDIDATES)
    if (file_exists(c)) return c;
  return CANDIDATES[0];
}

Sequencer::Sequencer(int rate) : rate_(rate) {}

Sequencer::~Sequencer() {
  if (player_) delete_fluid_player(player_);
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

bool Sequencer::font_load_locked(const ProgramSet* programs, std::string& error) {
  const char* path = soundfont_path();
  SoundfontSubset image;
  std::string why;
  if (programs && image.make(path, *programs, why)) {
    char name[64];
    std::snprintf(name, sizeof(name), SUBSET_NAME_MADE, static_cast<const void*>(&image),
                  ++subset_loads);
    // The sample data is read while the font loads; the image is not needed after it.
    const int id = fluid_synth_sfload(synth_, name, 1);
    if (id != FLUID_FAILED) {
      font_id_ = id;
      whole_font_ = false;
      programs_ = image.programs();
      return true;
    }
  }
  const int id = fluid_synth_sfload(synth_, path, 1);
  if (id == FLUID_FAILED) {
    error = std::string("cannot load the sound font ") + path;
    return false;
  }
  if (font_id_ != -1) fluid_synth_sfunload(synth_, font_id_, 1);
  font_id_ = id;
  whole_font_ = true;
  return true;
}

bool Sequencer::whole_font() {
  std::lock_guard<std::mutex> g(lock_);
  return whole_font_;
}

void Sequencer::font_cover_locked(const std::vector<uint8_t>& file) {
  if (!synth_ || whole_font_) return;
  ProgramSet wanted;
  const bool known = midi_programs_add(file.data(), file.size(), wanted);
  if (known && (wanted & ~programs_).none()) return;
  std::string error;
  font_load_locked(nullptr, error);
}

bool Sequencer::start(std::string& error, const std::vector<std::string>& tracks) {
  std::lock_guard<std::mutex> g(lock_);
  if (synth_) return true;
  for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG, FLUID_ERR, FLUID_PANIC})
    fluid_set_log_function(level, quiet_log, nullptr);
  settings_ = new_fluid_settings();
  if (!settings_) {
    error = "no synthesizer settings";
    return false;
  }
  fluid_settings_setnum(settings_, "synth.sample-rate", rate_);
  // The kit's tracks are levelled to one loudness well below full scale; this gain brings them
  // to a comfortable level beside the effects without clipping their peaks.
  fluid_settings_setnum(settings_, "synth.gain", 0.8);
  // The player advances with the rendered samples, not on a timer thread of its own.
  fluid_settings_setstr(settings_, "player.timing-source", "sample");
  // A looping track restarts without resetting the synthesizer, so that the last notes ring
  // out into the new beginning; a new file resets it (open).
  fluid_settings_setint(settings_, "player.reset-synth", 0);
  fluid_settings_setint(settings_, "synth.threadsafe-api", 1);
  // Every sample of the (part of the) sound font is loaded at once: loading them as the tracks
  // select their instruments would save memory, but FluidSynth then ends some released notes at
  // other moments, and the music must sound as it always has.
  synth_ = new_fluid_synth(settings_);
  if (!synth_) {
    error = "no synthesizer";
    return false;
  }
  // FluidSynth's own loader, reading through the callbacks above; added last, it is tried first.
  fluid_sfloader_t* loader = new_fluid_defsfloader(settings_);
  if (loader) {
    fluid_sfloader_set_callbacks(loader, font_open, font_read, font_seek, font_tell, font_close);
    fluid_synth_add_sfloader(synth_, loader);
  }
  // The programs the tracks select; a track that cannot be read leaves them unknown.
  ProgramSet programs;
  bool known = loader && !tracks.empty();
  for (const std::string& t : tracks) {
    // A track that is not there cannot be played; should it come, opening it covers it.
    if (!file_exists(t.c_str())) continue;
    std::vector<uint8_t> file;
    known = known && read_whole(t.c_str(), file) &&
            midi_programs_add(file.data(), file.size(), programs);
  }
  if (!font_load_locked(known ? &programs : nullptr, error)) {
    delete_fluid_synth(synth_);
    synth_ = nullptr;
    return false;
  }
  return true;
}

void Sequencer::adopt(Sequencer& started) {
  if (&started == this) return;
  std::scoped_lock g(lock_, started.lock_);
  // A sequencer with a track open keeps its synthesizer: its player plays through it.
  if (synth_ || !started.synth_ || started.player_) return;
  settings_ = started.settings_;
  synth_ = started.synth_;
  font_id_ = started.font_id_;
  whole_font_ = started.whole_font_;
  programs_ = started.programs_;
  started.settings_ = nullptr;
  started.synth_ = nullptr;
  started.font_id_ = -1;
  if (!device_) return;
  font_cover_locked(file_);
  // What open and play would have done with the synthesizer there.
  fluid_synth_system_reset(synth_);
  if (!rewind_locked(true) || (playing_ && fluid_player_play(player_) != FLUID_OK)) {
    playing_ = false;
    if (notify_) notify_(MCI_NOTIFY_FAILURE, device_);
  }
}

void Sequencer::silence_locked() {
  if (synth_) fluid_synth_all_sounds_off(synth_, -1);
}

// A fresh player over the file, stopped at its start; cut silences what still sounds.
bool Sequencer::rewind_locked(bool cut) {
  if (player_) {
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
  }
  if (cut) silence_locked();
  if (!synth_) return true;
  player_ = new_fluid_player(synth_);
  if (!player_) return false;
  if (fluid_player_add_mem(player_, file_.data(), file_.size()) != FLUID_OK) {
    delete_fluid_player(player_);
    player_ = nullptr;
    return false;
  }
  return true;
}

uint32_t Sequencer::open(const char* path, std::string& error) {
  std::vector<uint8_t> file;
  if (!path || !read_whole(path, file)) {
    error = "The specified file cannot be opened.";
    return 0;
  }
  if (std::memcmp(file.data(), "MThd", 4) != 0) {
    error = "The file is not a standard MIDI file.";
    return 0;
  }
  std::lock_guard<std::mutex> g(lock_);
  if (device_ && playing_ && notify_) notify_(MCI_NOTIFY_ABORTED, device_);
  playing_ = false;
  file_ = std::move(file);
  font_cover_locked(file_);
  if (synth_) fluid_synth_system_reset(synth_);
  if (!rewind_locked(true)) {
    error = "The file cannot be played.";
    device_ = 0;
    return 0;
  }
  device_ = next_device_++;
  return device_;
}

bool Sequencer::seek_start(uint32_t device) {
  std::lock_guard<std::mutex> g(lock_);
  if (!device || device != device_) return false;
  bool cut = playing_;
  if (playing_ && notify_) notify_(MCI_NOTIFY_ABORTED, device_);
  playing_ = false;
  return rewind_locked(cut);
}

bool Sequencer::play(uint32_t device) {
  std::lock_guard<std::mutex> g(lock_);
  if (!device || device != device_ || (synth_ && !player_)) return false;
  if (playing_ && notify_) notify_(MCI_NOTIFY_SUPERSEDED, device_);
  if (!synth_) {
    // It begins when the synthesizer comes (adopt).
    playing_ = true;
    return true;
  }
  if (fluid_player_get_status(player_) == FLUID_PLAYER_DONE && !rewind_locked(false)) return false;
  if (fluid_player_play(player_) != FLUID_OK) return false;
  playing_ = true;
  return true;
}

bool Sequencer::stop(uint32_t device) {
  std::lock_guard<std::mutex> g(lock_);
  if (!device || device != device_) return false;
  if (playing_ && notify_) notify_(MCI_NOTIFY_ABORTED, device_);
  playing_ = false;
  if (player_) fluid_player_stop(player_);
  silence_locked();
  return true;
}

bool Sequencer::close(uint32_t device) {
  std::lock_guard<std::mutex> g(lock_);
  if (!device || device != device_) return false;
  if (playing_ && notify_) notify_(MCI_NOTIFY_ABORTED, device_);
  playing_ = false;
  if (player_) {
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
  }
  silence_locked();
  device_ = 0;
  return true;
}

bool Sequencer::playing() {
  std::lock_guard<std::mutex> g(lock_);
  return playing_;
}

void Sequencer::render(int16_t* out, int frames) {
  std::lock_guard<std::mutex> g(lock_);
  if (!synth_) {
    std::memset(out, 0, static_cast<size_t>(frames) * 4);
    return;
  }
  fluid_synth_write_s16(synth_, frames, out, 0, 2, out, 1, 2);
  // A track ends with its last event, as a sequencer counts it: a cymbal still ringing does
  // not hold back the end (FluidSynth's own status waits for every voice to fall silent).
  bool ended = false;
  if (playing_ && player_) {
    int total = fluid_player_get_total_ticks(player_);
    ended = fluid_player_get_status(player_) == FLUID_PLAYER_DONE ||
            (total > 0 && fluid_player_get_current_tick(player_) >= total);
  }
  if (ended) {
    playing_ = false;
    if (notify_) notify_(MCI_NOTIFY_SUCCESSFUL, device_);
  }
}

}  // namespace vk::platform
