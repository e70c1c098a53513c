/*
 * Plays the game's sound effects through the platform's audio voices, and reports audio failures
 * in a message box. Each slot holds a resource name in sound_names and a voice handle in
 * sound_slots, where 0 means nothing is loaded. sound_init opens audio and loads the 18 preset
 * slots. It then copies three presets into groups of extra slots, so one effect can have several
 * voices. A voice whose buffer is lost is restored and refilled from its resource when it is next
 * played.
 */
#include "engine/sound.h"

#include <cstdio>
#include <cstring>

#include "engine/app_state.h"
#include "platform/backend.h"

namespace vk {

int sound_slots[SOUND_SLOTS];
char sound_names[SOUND_SLOTS][SOUND_NAME_LEN] = {
    "IDR_TURN",    "IDR_CLICK",  "IDR_KANI",    "IDR_GEKITUI", "IDR_PLANE2", "IDR_PLANE1",
    "IDR_PLANE1B", "IDR_BOMB",   "IDR_EXP",     "IDR_JET1",    "IDR_JET1B",  "IDR_JET2",
    "IDR_EXP2",    "IDR_BALCAN", "IDR_BALCAN2", "IDR_MISSILE", "IDR_MGUN",   "IDR_MGUN2"};
int direct_sound = 0;

namespace {

constexpr int PRESET_SLOTS = 18;
// The first slot of each voice group; each group takes SOUND_GROUP_SIZE slots from there.
constexpr int GROUP_FIRST[3] = {18, 28, 38};

struct ErrorText {
  int code;
  const char* text;
};
// Error codes paired with the text shown for them; ds_error_text gives an empty string for any
// code not listed.
const ErrorText ERROR_TEXTS[] = {
    {DSERR_UNSUPPORTED, "呼び出した関数はここではサポートされていない"},
    {DSERR_GENERIC, "未確定なエラーが ,サブシステムの中で起こった。"},
    {DSERR_NOAGGREGATION, "オブジェクトはCOM集成化をサポートしない。"},
    {DSERR_OUTOFMEMORY,
     "サブシステムは呼び出しの要求を完了するために十分なメモリを割り当てることができなかった。"},
    {DSERR_INVALIDPARAM, "無効なパラメータが関数に渡された。"},
    {DSERR_ALLOCATED,
     "要求は優先レベルのようなリソースが他の呼び出しによってすでに使用中であるため失敗した。"},
    {DSERR_CONTROLUNAVAIL,
     "呼び出しによって要求する制御（ボリューム、パンなど）は利用可能ではない。"},
    {DSERR_INVALIDCALL, "この関数はこのオブジェクトの現在の状態において有効ではない。"},
    {DSERR_PRIOLEVELNEEDED, "呼び出しは関数が成功するために必要とする優先レベルを持っていない。"},
    {DSERR_BADFORMAT, "指定されたwaveはサポートされない。"},
    {DSERR_NODRIVER, "使用するサウンド・ドライバが利用できない。"},
    {DSERR_ALREADYINITIALIZED, "オブジェクトはすでに初期化されている。"},
    {DSERR_BUFFERLOST, "バッファメモリが失われたため、リストアしなければならない。"},
    {DSERR_OTHERAPPHASPRIO, "この値は過去のものであり使用されない。"},
};

// The platform's audio failures in the terms of the boxes.
int ds_error_of(int audio_error) {
  switch (audio_error) {
    case platform::AUDIO_OK: return DS_OK;
    case platform::AUDIO_NO_DRIVER: return DSERR_NODRIVER;
    case platform::AUDIO_OUT_OF_MEMORY: return DSERR_OUTOFMEMORY;
    case platform::AUDIO_BAD_FORMAT: return DSERR_BADFORMAT;
    case platform::AUDIO_BUFFER_LOST: return DSERR_BUFFERLOST;
    default: return DSERR_INVALIDCALL;
  }
}

bool parse_resource(const char* name, platform::PcmFormat& pcm, const uint8_t*& data,
                    uint32_t& size) {
  const uint8_t* riff;
  size_t riff_size;
  wave_format format;
  if (!wave_resource_find(name, riff, riff_size) ||
      !wave_parse(riff, riff_size, format, data, size))
    return false;
  pcm = platform::PcmFormat{format.channels, static_cast<int>(format.samples_per_sec),
                            format.format_tag == 1 ? format.bits_per_sample : 0};
  return true;
}

}  // namespace

void sound_state_clear() {
  std::memset(sound_slots, 0, sizeof(sound_slots));
  // Only the group slots lose their names; the 18 preset names are kept for the next sound_init.
  for (int s = PRESET_SLOTS; s < SOUND_SLOTS; ++s) sound_names[s][0] = 0;
  direct_sound = 0;
}

const char* ds_error_text(int code) {
  for (const ErrorText& e : ERROR_TEXTS)
    if (e.code == code) return e.text;
  return "";
}

void ds_error_box(int code, const char* call) {
  char caption[SOUND_NAME_LEN + 16];
  std::snprintf(caption, sizeof(caption), "DSERR:%s", call ? call : "");
  platform::backend().message_box(ds_error_text(code), caption, platform::BOX_OK, main_hwnd != 0);
}

int ds_enable() {
  // Audio turned off in the config is not a failure: it returns 1 with sound disabled.
  if (platform::backend().config().get_int("Gorvandel", "use_dsound", 1) == 0) {
    direct_sound = 0;
    return 1;
  }
  if (direct_sound) return 1;
  int error = platform::backend().audio_open();
  if (error != platform::AUDIO_OK) {
    ds_error_box(ds_error_of(error), "DirectSoundCreate");
    // The device is closed even after a failed open, so a later call can start over.
    platform::backend().audio_close();
    direct_sound = 0;
    return 0;
  }
  direct_sound = 1;
  return 1;
}

void sound_prepare() {
  if (platform::backend().config().get_int("Gorvandel", "use_dsound", 1) != 0)
    wave_resources_prepare();
  music_prepare();
}

int sound_init() {
  ds_enable();
  // The game runs without sound when audio is off or failed to open, so this still reports
  // success.
  if (!direct_sound) return 1;
  // A new video set-up runs this again with the slots still loaded: their voices are given
  // back before the slots are filled anew, so that none is lost.
  for (int s = 0; s < SOUND_SLOTS; ++s) sound_slot_release(s);
  for (int s = 0; s < PRESET_SLOTS; ++s) sound_slot_load(s);
  // Slot 8 is copied into group 0 (slots 18 on), slot 2 into group 1 (28 on), and slot 12 into
  // group 2 (38 on).
  sound_voices_add(8, 0);
  sound_voices_add(2, 1);
  sound_voices_add(12, 2);
  return 1;
}

void sound_voices_add(int slot, int group) {
  // Only a preset slot can be copied, and only into one of the three groups.
  if (slot < 0 || slot >= PRESET_SLOTS || group < 0 || group > 2) return;
  for (int i = 0; i < SOUND_GROUP_SIZE; ++i) {
    int s = GROUP_FIRST[group] + i;
    // The whole name buffer is copied, so the group slot holds exactly the preset's name.
    std::memcpy(sound_names[s], sound_names[slot], SOUND_NAME_LEN);
    sound_slot_load(s);
  }
}

int sound_slot_load(int slot) {
  if (slot < 0 || slot >= SOUND_SLOTS) return 0;
  // Loads only when audio is on, the slot is empty and it has a name; a slot that is already
  // loaded is kept as it is.
  if (direct_sound && !sound_slots[slot] && sound_names[slot][0])
    sound_slots[slot] = wave_buffer_load(sound_names[slot]);
  return sound_slots[slot] != 0;
}

int wave_buffer_load(const char* name) {
  platform::PcmFormat pcm;
  const uint8_t* data;
  uint32_t size;
  // A resource that cannot be found or parsed gives 0 with no box; only a voice that fails to be
  // created is reported.
  if (!parse_resource(name, pcm, data, size)) return 0;
  // The resources stay made for the whole run: the voice reads its samples from them.
  int voice = platform::backend().voice_create(pcm, data, size);
  if (!voice) ds_error_box(DSERR_BADFORMAT, "DSLoadSoundBuffer");
  return voice;
}

int wave_buffer_reload(int voice, const char* name) {
  platform::PcmFormat pcm;
  const uint8_t* data;
  uint32_t size;
  if (!parse_resource(name, pcm, data, size)) return 0;
  return platform::backend().voice_fill(voice, pcm, data, size) ? 1 : 0;
}

int sound_slot_play(int slot, int) {
  if (!direct_sound || slot < 0 || slot >= SOUND_SLOTS || !sound_slots[slot]) return 0;
  platform::Backend& b = platform::backend();
  int voice = sound_slots[slot];
  int error = b.voice_play(voice);
  // A lost buffer is restored, refilled from its resource and played once more; a failure at any
  // of these steps gives 0.
  if (error == platform::AUDIO_BUFFER_LOST) {
    if (!b.voice_restore(voice)) return 0;
    if (!wave_buffer_reload(voice, sound_names[slot])) return 0;
    error = b.voice_play(voice);
  }
  return error == platform::AUDIO_OK ? 1 : 0;
}

int se_play(int slot) {
  return sound_slot_play(slot, 0);
}

void sound_slot_release(int slot) {
  // An empty or out-of-range slot is skipped, so releasing a slot twice does nothing.
  if (slot < 0 || slot >= SOUND_SLOTS || !sound_slots[slot]) return;
  platform::backend().voice_release(sound_slots[slot]);
  sound_slots[slot] = 0;
}

void sound_shutdown() {
  for (int s = 0; s < SOUND_SLOTS; ++s) sound_slot_release(s);
  ds_release();
}

void ds_release() {
  // Closes the device only if it was opened; direct_sound ends up 0 either way.
  if (direct_sound) platform::backend().audio_close();
  direct_sound = 0;
}

void sound_close() {
  sound_shutdown();
}

}  // namespace vk
