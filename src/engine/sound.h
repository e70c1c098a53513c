// Sound effects and MIDI music. Effects are the program's WAVE resources, one voice per slot;
// music is one MIDI file at a time from "vlk_midi", whose end arrives as MM_MCINOTIFY.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vk {

// --- effects
constexpr int SOUND_SLOTS = 48;
constexpr int SOUND_NAME_LEN = 260;
constexpr int SOUND_GROUP_SIZE = 10;

// Voice of each slot (0 = empty) and its resource name.
extern int sound_slots[SOUND_SLOTS];
extern char sound_names[SOUND_SLOTS][SOUND_NAME_LEN];
extern int direct_sound;  // 1 while the audio output is open; 0 while sound is disabled

// The audio errors the boxes describe.
enum DsError : int {
  DS_OK = 0,
  DSERR_UNSUPPORTED,
  DSERR_GENERIC,
  DSERR_NOAGGREGATION,
  DSERR_OUTOFMEMORY,
  DSERR_INVALIDPARAM,
  DSERR_ALLOCATED,
  DSERR_CONTROLUNAVAIL,
  DSERR_INVALIDCALL,
  DSERR_PRIOLEVELNEEDED,
  DSERR_BADFORMAT,
  DSERR_NODRIVER,
  DSERR_ALREADYINITIALIZED,
  DSERR_BUFFERLOST,
  DSERR_OTHERAPPHASPRIO,
};

// The "fmt " chunk (WAVEFORMATEX); a chunk of 14 bytes leaves bits_per_sample 0.
#pragma pack(push, 1)
struct wave_format {
  uint16_t format_tag;
  uint16_t channels;
  uint32_t samples_per_sec;
  uint32_t avg_bytes_per_sec;
  uint16_t block_align;
  uint16_t bits_per_sample;
};
#pragma pack(pop)
static_assert(sizeof(wave_format) == 16);
static_assert(offsetof(wave_format, format_tag) == 0);
static_assert(offsetof(wave_format, channels) == 2);
static_assert(offsetof(wave_format, samples_per_sec) == 4);
static_assert(offsetof(wave_format, avg_bytes_per_sec) == 8);
static_assert(offsetof(wave_format, block_align) == 12);
static_assert(offsetof(wave_format, bits_per_sample) == 14);

// 1 when riff is a RIFF "WAVE" with a "fmt " and a "data" chunk that lie inside its size bytes.
int wave_parse(const uint8_t* riff, size_t size, wave_format& format, const uint8_t*& data,
               uint32_t& data_size);
// The program's WAVE resource of that name; false when there is none.
bool wave_resource_find(const char* name, const uint8_t*& riff, size_t& size);
// Begins making the WAVE resources on a thread of their own, so that the program's start need
// not wait for them; the first look-up waits for them if they are not ready.
void wave_resources_prepare();
// At the program's start: prepares the effects' resources unless "use_dsound" switches sound off,
// and lets the music's sequencer begin loading for the game's tracks.
void sound_prepare();
void music_prepare();

int sound_init();  // called by video_init; always 1
int ds_enable();   // 1 when sound is on or switched off by "use_dsound"; 0 on failure
void sound_voices_add(int slot, int group);
int sound_slot_load(int slot);
int wave_buffer_load(const char* name);  // a new voice, or 0
int wave_buffer_reload(int voice, const char* name);
int sound_slot_play(int slot, int flags);  // 1 when it plays
int se_play(int slot);
void sound_slot_release(int slot);
void sound_shutdown();
void ds_release();
void sound_close();  // called by video_release
void ds_error_box(int code, const char* call);
const char* ds_error_text(int code);  // "" for a code without a description

// --- music
enum bgm_end : int { BGM_ONCE = 0, BGM_LOOP = 1, BGM_CHAIN = 2 };
constexpr int BGM_TRACKS = 14;
constexpr int BGM_FILE_LEN = 40;

extern const char bgm_files[BGM_TRACKS][BGM_FILE_LEN];
extern const int bgm_end_modes[BGM_TRACKS];
extern int bgm_track;     // the track now playing, -1 none
extern int bgm_request;   // the last track asked for, -1 none
extern int bgm_end_mode;  // end mode of the playing track
extern uint32_t midi_device;
extern char midi_error_text[128];

int midi_open(const char* path);  // 1 when the track is open
int midi_play();                  // plays the open track again from its start; 1 on success
int midi_stop();
int midi_close();
int bgm_play(int track);  // starts track 0-13; returns its end mode (0 when nothing plays)
void bgm_play_gated(int track);
void bgm_stop();
int bgm_pause();
void bgm_resume();

// Clear the effect and music state as at program start (release the voices first).
void sound_state_clear();
void music_state_clear();

}  // namespace vk
