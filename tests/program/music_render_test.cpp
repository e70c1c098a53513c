// The data kit's music: every track is a well-formed piece of the right length, and FluidSynth
// renders each one to audible sound with the game's sound font (offline, no audio device).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/sound.h"
#include "harness/harness.h"
#include "music_midi.h"
#include "platform/paths.h"
#include "platform/sequencer.h"
#include "platform/sequencer_loader.h"
#include "platform/soundfont_subset.h"

namespace {

// A data kit in a fresh temporary folder, removed with it even when an assertion ends the test
// early.
class KitFolder {
 public:
  explicit KitFolder(const char* tag) : dir(harness::temp_dir(tag)), kit{dir, "", "", {}} {}
  ~KitFolder() { harness::remove_tree(dir); }
  KitFolder(const KitFolder&) = delete;
  KitFolder& operator=(const KitFolder&) = delete;

  // The kit's folders and its music tracks; false with kit.error set.
  bool write_music() { return datakit::write_tree(kit) && datakit::write_music(kit); }
  // The path of track t in the folder; false when it cannot be found.
  bool track(int t, std::string& path) const {
    char resolved[2048];
    if (!vk::platform::path_resolve(dir.c_str(), vk::bgm_files[t], resolved, sizeof(resolved)))
      return false;
    path = resolved;
    return true;
  }

  const std::string dir;
  datakit::Kit kit;
};

// The map tracks play for minutes on end in a planning phase: they are long enough to bear it.
TEST(Music, TracksAreDistinctPiecesOfThirtySecondsToThreeMinutes) {
  const auto& pieces = datakit::music_pieces();
  ASSERT_EQ(pieces.size(), static_cast<size_t>(vk::BGM_TRACKS));
  std::set<std::string> files;
  for (size_t t = 0; t < pieces.size(); ++t) {
    const datakit::Piece& p = pieces[t];
    SCOPED_TRACE(p.file);
    // The names the game asks for, in their case.
    EXPECT_EQ(std::string("vlk_midi\\") + p.file, vk::bgm_files[t]);
    double s = datakit::piece_seconds(p);
    EXPECT_GE(s, 30.0);
    EXPECT_LE(s, 180.0);
    std::string bytes, error;
    ASSERT_TRUE(datakit::piece_to_midi(p, bytes, error)) << error;
    EXPECT_EQ(bytes.substr(0, 4), "MThd");
    EXPECT_TRUE(files.insert(bytes).second) << "same as another track";
  }
}

TEST(Music, NotationErrorsAreReported) {
  datakit::Piece bad{
      "BAD.mid",
      "Bad",
      100,
      4,
      {{"C4q D4q E4q | ", "C |", datakit::Style::Pad, datakit::Drums::None, 0, -1, 48, 32, 80, 0}},
      {0}};
  std::string bytes, error;
  EXPECT_FALSE(datakit::piece_to_midi(bad, bytes, error));
  EXPECT_NE(error.find("wrong length"), std::string::npos);
}

TEST(Music, EveryTrackRendersAudibleSound) {
  KitFolder music("music");
  ASSERT_TRUE(music.write_music()) << music.kit.error;
  vk::platform::Sequencer seq(22050);
  std::string error;
  ASSERT_TRUE(seq.start(error)) << error;
  int ended = 0;
  seq.set_notify(
      [&](intptr_t code, uint32_t) { ended += code == vk::platform::MCI_NOTIFY_SUCCESSFUL; });
  std::vector<int16_t> buf(22050 * 2 * 2);  // two seconds of stereo
  for (int t = 0; t < vk::BGM_TRACKS; ++t) {
    SCOPED_TRACE(vk::bgm_files[t]);
    std::string path;
    ASSERT_TRUE(music.track(t, path));
    uint32_t device = seq.open(path.c_str(), error);
    ASSERT_NE(device, 0u) << error;
    ASSERT_TRUE(seq.seek_start(device));
    ASSERT_TRUE(seq.play(device));
    for (size_t at = 0; at < buf.size(); at += 1024 * 2)
      seq.render(buf.data() + at, static_cast<int>(std::min<size_t>(1024, (buf.size() - at) / 2)));
    double sum = 0;
    int peak = 0;
    for (int16_t v : buf) {
      sum += static_cast<double>(v) * v;
      peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    double rms = std::sqrt(sum / static_cast<double>(buf.size()));
    EXPECT_GT(rms, 200.0);
    EXPECT_GT(peak, 1500);
    EXPECT_TRUE(seq.playing());  // no track is over in two seconds
    EXPECT_TRUE(seq.close(device));
  }
  EXPECT_EQ(ended, 0);

  // A track plays to its end and says so once, at the length of the piece.
  std::string path;
  ASSERT_TRUE(music.track(5, path));
  uint32_t device = seq.open(path.c_str(), error);
  ASSERT_TRUE(seq.play(device));
  int frames = 0;
  while (!ended && frames < 22050 * 60) {
    seq.render(buf.data(), 1024);
    frames += 1024;
  }
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(seq.playing());
  EXPECT_NEAR(frames / 22050.0, datakit::piece_seconds(datakit::music_pieces()[5]), 0.5);
  // Played again from its start on the same device, as a looping track is.
  ASSERT_TRUE(seq.seek_start(device));
  ASSERT_TRUE(seq.play(device));
  seq.render(buf.data(), static_cast<int>(buf.size() / 2));
  EXPECT_TRUE(seq.playing());
  EXPECT_GT(*std::max_element(buf.begin(), buf.end()), 1500);
  EXPECT_EQ(ended, 1);
}

// The window's synthesizer loads on a thread of its own from the program's start. A track asked
// for at once, before the sound font has loaded, waits for it and sounds exactly as it does
// from a synthesizer started where it is needed; the sequencer is handed out once, and a sound
// font that cannot load gives the reason the synthesizer gives.
TEST(Music, ASynthesizerStillLoadingPlaysTheFirstTrackWhole) {
  KitFolder music("music_loader");
  ASSERT_TRUE(music.write_music()) << music.kit.error;
  std::string path;
  ASSERT_TRUE(music.track(10, path));
  auto first_second = [&](vk::platform::Sequencer& seq) {
    std::string error;
    std::vector<int16_t> buf(22050 * 2);
    uint32_t device = seq.open(path.c_str(), error);
    EXPECT_NE(device, 0u) << error;
    EXPECT_TRUE(seq.seek_start(device) && seq.play(device));
    // A second is not a whole number of 512-frame blocks: the last block is what is left.
    for (size_t at = 0; at < buf.size(); at += 512 * 2)
      seq.render(buf.data() + at, static_cast<int>(std::min<size_t>(512, (buf.size() - at) / 2)));
    return buf;
  };
  std::string why;
  vk::platform::SequencerLoader loader(22050);
  std::unique_ptr<vk::platform::Sequencer> early = loader.take(why);
  ASSERT_NE(early, nullptr) << why;
  vk::platform::Sequencer here(22050);
  ASSERT_TRUE(here.start(why)) << why;
  const std::vector<int16_t> heard = first_second(*early);
  EXPECT_GT(*std::max_element(heard.begin(), heard.end()), 1500);
  EXPECT_EQ(heard, first_second(here));
  EXPECT_EQ(loader.take(why), nullptr);
  EXPECT_EQ(why, "No sequencer is available.");

  const std::string missing = music.dir + "none.sf2";
  setenv("VELKORA_SOUNDFONT", missing.c_str(), 1);
  vk::platform::SequencerLoader broken(22050);
  EXPECT_EQ(broken.take(why), nullptr);
  unsetenv("VELKORA_SOUNDFONT");
  EXPECT_EQ(why, "cannot load the sound font " + missing);
}

// The window's sequencer takes the first track before its synthesizer has loaded, and begins
// it when the loaded one is handed over: a track asked for and played then sounds exactly as on
// a sequencer started first; one stopped or closed before the hand-over stays silent, and a
// track opened after it plays as usual. The sequencer that gave its synthesizer away is silent.
TEST(Music, ASequencerWithoutItsSynthesizerYetBeginsTheTrackWhenItComes) {
  KitFolder music("music_adopt");
  ASSERT_TRUE(music.write_music()) << music.kit.error;
  std::string path;
  ASSERT_TRUE(music.track(10, path));
  auto half_second = [](vk::platform::Sequencer& seq) {
    std::vector<int16_t> buf(512 * 2 * 21);
    for (size_t at = 0; at < buf.size(); at += 512 * 2) seq.render(buf.data() + at, 512);
    return buf;
  };
  std::string why;
  vk::platform::Sequencer reference(22050);
  ASSERT_TRUE(reference.start(why)) << why;
  const uint32_t ref_device = reference.open(path.c_str(), why);
  ASSERT_TRUE(reference.seek_start(ref_device) && reference.play(ref_device));
  const std::vector<int16_t> heard = half_second(reference);
  ASSERT_GT(*std::max_element(heard.begin(), heard.end()), 1500);
  // Silence from the synthesizer is its dither, one step either way at most.
  auto silent = [](const std::vector<int16_t>& buf) {
    return std::all_of(buf.begin(), buf.end(), [](int16_t v) { return v >= -1 && v <= 1; });
  };
  // The track asked for half a second after the start.
  vk::platform::Sequencer later(22050);
  ASSERT_TRUE(later.start(why)) << why;
  half_second(later);
  const uint32_t later_device = later.open(path.c_str(), why);
  ASSERT_TRUE(later.seek_start(later_device) && later.play(later_device));
  const std::vector<int16_t> heard_later = half_second(later);

  enum Before { PLAYED, STOPPED, CLOSED, NOTHING };
  const struct {
    Before before;
    bool sounds;
  } cases[] = {{PLAYED, true}, {STOPPED, false}, {CLOSED, false}, {NOTHING, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    vk::platform::Sequencer early(22050), loaded(22050);
    uint32_t device = 0;
    if (c.before != NOTHING) {
      device = early.open(path.c_str(), why);
      ASSERT_NE(device, 0u) << why;
      ASSERT_TRUE(early.seek_start(device) && early.play(device));
      EXPECT_TRUE(early.playing());
      EXPECT_TRUE(silent(half_second(early)));  // nothing to sound with yet
    }
    if (c.before == STOPPED) {
      EXPECT_TRUE(early.stop(device));
    }
    if (c.before == CLOSED) {
      EXPECT_TRUE(early.close(device));
    }
    ASSERT_TRUE(loaded.start(why)) << why;
    early.adopt(loaded);
    const std::vector<int16_t> first = half_second(early);
    if (c.sounds) {
      EXPECT_EQ(first, heard);
    } else {
      EXPECT_TRUE(silent(first));
    }
    EXPECT_EQ(early.playing(), c.sounds);
    EXPECT_EQ(half_second(loaded), std::vector<int16_t>(heard.size(), 0));
    // A track opened now plays from the synthesizer it was given.
    if (c.before == NOTHING) {
      device = early.open(path.c_str(), why);
      ASSERT_TRUE(early.seek_start(device) && early.play(device));
      EXPECT_EQ(half_second(early), heard_later);
    }
  }
}

// The synthesizer loads only the part of the sound font that the tracks use: every track, played
// through and on into its loop as the game plays it, gives the same samples as from the whole
// font. A track that needs a program the part lacks brings in the whole font when it is opened,
// and sounds as from the whole font too. Both render at the synthesizer's lowest rate: the notes,
// zones and samples are the same at any rate, and the tracks render in a third of the time.
TEST(Music, ThePartOfTheSoundFontForTheTracksSoundsAsTheWholeFont) {
  constexpr int RATE = 8000;
  KitFolder music("music_subset");
  ASSERT_TRUE(music.write_music()) << music.kit.error;
  std::vector<std::string> tracks;
  for (int t = 0; t < vk::BGM_TRACKS; ++t) {
    std::string path;
    ASSERT_TRUE(music.track(t, path));
    tracks.push_back(path);
  }
  // One track, through to its end and four seconds on from its start again.
  auto played = [](vk::platform::Sequencer& seq, const std::string& path) {
    std::string error;
    bool ended = false;
    seq.set_notify(
        [&](intptr_t code, uint32_t) { ended |= code == vk::platform::MCI_NOTIFY_SUCCESSFUL; });
    std::vector<int16_t> all, buf(1024 * 2);
    const uint32_t device = seq.open(path.c_str(), error);
    EXPECT_NE(device, 0u) << error;
    EXPECT_TRUE(seq.seek_start(device) && seq.play(device));
    while (!ended && all.size() < RATE * 2u * 200) {
      seq.render(buf.data(), 1024);
      all.insert(all.end(), buf.begin(), buf.end());
    }
    EXPECT_TRUE(seq.seek_start(device) && seq.play(device));
    for (int k = 0; k < RATE * 4 / 1024; ++k) {
      seq.render(buf.data(), 1024);
      all.insert(all.end(), buf.begin(), buf.end());
    }
    seq.set_notify(nullptr);
    return all;
  };
  std::string why;
  vk::platform::Sequencer whole(RATE), part(RATE);
  ASSERT_TRUE(whole.start(why)) << why;
  ASSERT_TRUE(part.start(why, tracks)) << why;
  EXPECT_TRUE(whole.whole_font());
  EXPECT_FALSE(part.whole_font());
  for (size_t t = 0; t < tracks.size(); ++t) {
    SCOPED_TRACE(vk::bgm_files[t]);
    EXPECT_EQ(played(part, tracks[t]), played(whole, tracks[t]));
  }

  // A part for the opening's programs alone, then a track beyond them.
  vk::platform::Sequencer narrow(RATE), whole_again(RATE);
  ASSERT_TRUE(narrow.start(why, {tracks[10]})) << why;
  ASSERT_TRUE(whole_again.start(why)) << why;
  EXPECT_EQ(played(narrow, tracks[10]), played(whole_again, tracks[10]));
  EXPECT_FALSE(narrow.whole_font());
  EXPECT_EQ(played(narrow, tracks[8]), played(whole_again, tracks[8]));
  EXPECT_TRUE(narrow.whole_font());
}

// What a MIDI file asks of the sound font is the programs its program changes select, read
// through every kind of event; a file that is not whole tells nothing.
TEST(Music, TheProgramsOfAMidiFileAreItsProgramChanges) {
  auto smf = [](std::vector<std::vector<uint8_t>> tracks) {
    std::vector<uint8_t> f = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, static_cast<uint8_t>(tracks.size()), 0, 96};
    for (const auto& t : tracks) {
      const auto n = static_cast<uint32_t>(t.size());
      f.insert(f.end(),
               {'M', 'T', 'r', 'k', static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16),
                static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)});
      f.insert(f.end(), t.begin(), t.end());
    }
    return f;
  };
  const std::vector<uint8_t> end_of_track = {0, 0xFF, 0x2F, 0};
  auto with_end = [&](std::vector<uint8_t> t) {
    t.insert(t.end(), end_of_track.begin(), end_of_track.end());
    return t;
  };
  const struct {
    const char* what;
    std::vector<uint8_t> file;
    bool whole;
    std::vector<int> programs;
  } cases[] = {
      {"two tracks, a tempo, a long delta",
       smf({with_end({0, 0xFF, 0x51, 3, 7, 0xA1, 0x20, 0, 0xC0, 40}),
            with_end({0x81, 0x80, 0, 0xC9, 0, 0, 0x90, 60, 100, 10, 60, 0, 0, 0xC3, 5})}),
       true,
       {0, 5, 40}},
      {"running status over notes, controllers, pitch bends and aftertouch",
       smf({with_end(
           {0, 0xB0, 7, 100, 0, 91, 40, 0, 0xE0, 0, 64, 0, 0xD0, 9, 0, 0xC1, 77, 0, 0xC2, 0x8B})}),
       true,
       {11, 77}},
      {"system exclusive between events",
       smf({with_end({0, 0xF0, 5, 0x7E, 0x7F, 9, 1, 0xF7, 0, 0xC0, 19})}),
       true,
       {19}},
      {"no program change", smf({end_of_track}), true, {}},
      {"a track longer than the file",
       [&] {
         auto f = smf({with_end({0, 0xC0, 8})});
         f.resize(f.size() - 2);
         return f;
       }(),
       false,
       {}},
      {"a data byte before any status", smf({with_end({0, 60, 100})}), false, {}},
      {"a meta event longer than its track", smf({{0, 0xFF, 0x01, 40, 'a'}}), false, {}},
      {"a program change cut off", smf({{0, 0xC0}}), false, {}},
      {"not a MIDI file", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 0, 0}, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vk::platform::ProgramSet found, want;
    for (int p : c.programs) want.set(static_cast<size_t>(p));
    EXPECT_EQ(vk::platform::midi_programs_add(c.file.data(), c.file.size(), found), c.whole);
    if (c.whole) {
      EXPECT_EQ(found, want);
    }
  }
}

// The part of the sound font is a file image of its own: far smaller than the font, whole as a
// RIFF file, and readable at any place. Fonts it cannot cut are refused with the reason, and the
// sequencer then loads the whole font.
TEST(Music, ThePartOfTheSoundFontIsASmallWholeImageOrARefusal) {
  vk::platform::ProgramSet opening;
  opening.set(48);
  vk::platform::SoundfontSubset part;
  std::string why;
  ASSERT_TRUE(part.make(vk::platform::soundfont_path(), opening, why)) << why;
  EXPECT_TRUE(part.programs().test(0) && part.programs().test(48));
  const auto font_size = std::filesystem::file_size(vk::platform::soundfont_path());
  EXPECT_LT(part.size(), font_size / 4);
  uint8_t head[12];
  ASSERT_TRUE(part.read(0, head, 12));
  EXPECT_EQ(std::memcmp(head, "RIFF", 4), 0);
  EXPECT_EQ(head[4] | head[5] << 8 | head[6] << 16 | static_cast<uint64_t>(head[7]) << 24,
            part.size() - 8);
  EXPECT_EQ(std::memcmp(head + 8, "sfbk", 4), 0);
  // Read in two pieces across every boundary, as in one.
  std::vector<uint8_t> all(part.size()), pieces(part.size());
  ASSERT_TRUE(part.read(0, all.data(), all.size()));
  for (uint64_t cut : {uint64_t{1}, uint64_t{100}, part.size() / 2, part.size() - 300}) {
    ASSERT_TRUE(part.read(0, pieces.data(), cut));
    ASSERT_TRUE(part.read(cut, pieces.data() + cut, pieces.size() - cut));
    EXPECT_EQ(pieces, all) << cut;
  }
  EXPECT_FALSE(part.read(part.size() - 4, head, 5));

  KitFolder folder("music_font");
  std::vector<uint8_t> font(font_size);
  {
    FILE* f = std::fopen(vk::platform::soundfont_path(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fread(font.data(), 1, font.size(), f), font.size());
    std::fclose(f);
  }
  // The preset data is the font's last list; cut it short, or name a sample it lacks.
  std::vector<uint8_t> short_presets(font.begin(), font.end() - 100);
  std::vector<uint8_t> bad_sample = font;
  // The preset data comes after the samples: the last place a list's name is found is the list.
  auto list_at = [&](const char* tag) {
    for (size_t i = font.size() - 4; i > 0; --i)
      if (std::memcmp(&font[i], tag, 4) == 0) return i;
    return size_t{0};
  };
  const size_t igen = list_at("igen"), shdr = list_at("shdr");
  ASSERT_NE(igen, 0u);
  ASSERT_NE(shdr, 0u);
  // The sample list comes first: its sample data claims more than the list holds.
  std::vector<uint8_t> long_data = font;
  const char smpl_tag[] = "smpl";
  const auto smpl = std::search(font.begin(), font.end(), smpl_tag, smpl_tag + 4);
  ASSERT_NE(smpl, font.end());
  long_data[smpl - font.begin() + 7] = 0x7F;
  std::vector<uint8_t> long_sample = font;
  long_sample[shdr + 8 + 27] = 0x7F;  // the first sample's end, far beyond the sample data
  for (size_t g = igen + 8; g + 4 <= igen + 8 + 4000; g += 4)
    if ((bad_sample[g] | bad_sample[g + 1] << 8) == 53)
      bad_sample[g + 2] = bad_sample[g + 3] = 0x7F;
  const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'};
  const struct {
    const char* name;
    const std::vector<uint8_t>* bytes;  // none: the file is not there
    const char* why;
  } refused[] = {
      {"none.sf2", nullptr, "cannot open the sound font"},
      {"text.sf2", &text, "not a sound font"},
      {"short.sf2", &short_presets, "damaged sound font"},
      {"sample.sf2", &bad_sample, "a zone names a record the font lacks"},
      {"long.sf2", &long_sample, "a sample lies outside the sample data"},
      {"data.sf2", &long_data, "damaged sound font"},
  };
  for (const auto& r : refused) {
    if (r.bytes) {
      ASSERT_TRUE(datakit::write_file(folder.kit, r.name, r.bytes->data(), r.bytes->size()))
          << folder.kit.error;
    }
  }
  vk::platform::ProgramSet every;
  every.set();
  for (const auto& r : refused) {
    const std::string path = folder.dir + r.name;
    SCOPED_TRACE(path);
    EXPECT_FALSE(part.make(path.c_str(), every, why));
    EXPECT_EQ(why, r.why);
  }

  // Fonts damaged in ways the cut still takes: samples whose loops end before they start, which
  // keep every position inside their own pieces wherever the pieces move, and an INFO list of
  // odd size, whose pad byte the image keeps. Each image is a sound font the cut takes again.
  std::vector<uint8_t> early_loop = font;
  const size_t samples = (font[shdr + 4] | font[shdr + 5] << 8 | font[shdr + 6] << 16 |
                          static_cast<size_t>(font[shdr + 7]) << 24) /
                         46;
  for (size_t s = 0; s + 1 < samples; ++s) {
    uint8_t* h = &early_loop[shdr + 8 + 46 * s];
    if (h[20] | h[21] | h[22] | h[23]) std::memset(h + 32, 0, 4);  // at the data's first point
  }
  ASSERT_EQ(std::memcmp(&font[20], "INFO", 4), 0);
  const size_t info_end = 20 + (font[16] | font[17] << 8 | font[18] << 16);
  std::vector<uint8_t> odd_info(font.begin(), font.begin() + info_end);
  odd_info.push_back(' ');  // one more byte in the list, and its pad byte
  odd_info.push_back(0);
  odd_info.insert(odd_info.end(), font.begin() + info_end, font.end());
  odd_info[16] = static_cast<uint8_t>(odd_info[16] + 1);
  odd_info[4] = static_cast<uint8_t>(odd_info[4] + 2);
  ASSERT_EQ(odd_info[16] & 1, 1);
  ASSERT_GE(odd_info[4], 2);  // no carry into the next byte of the RIFF size
  const struct {
    const char* name;
    const std::vector<uint8_t>* bytes;
  } taken[] = {{"loop.sf2", &early_loop}, {"info.sf2", &odd_info}};
  for (const auto& t : taken) {
    SCOPED_TRACE(t.name);
    const std::string path = folder.dir + t.name;
    ASSERT_TRUE(datakit::write_file(folder.kit, t.name, t.bytes->data(), t.bytes->size()))
        << folder.kit.error;
    ASSERT_TRUE(part.make(path.c_str(), opening, why)) << why;
    std::vector<uint8_t> image(part.size());
    ASSERT_TRUE(part.read(0, image.data(), image.size()));
    ASSERT_TRUE(datakit::write_file(folder.kit, "cut.sf2", image.data(), image.size()))
        << folder.kit.error;
    vk::platform::SoundfontSubset again;
    EXPECT_TRUE(again.make((folder.dir + "cut.sf2").c_str(), every, why)) << why;
  }
}

// Played one after another in the game, the tracks keep one level: the loudness of each whole
// track (RMS through the game's own synthesizer and gain) lies within 3 dB of every other's.
TEST(Music, TracksPlayAtOneLevel) {
  KitFolder music("music_level");
  ASSERT_TRUE(music.write_music()) << music.kit.error;
  vk::platform::Sequencer seq(22050);
  std::string error;
  ASSERT_TRUE(seq.start(error)) << error;
  int ended = 0;
  seq.set_notify(
      [&](intptr_t code, uint32_t) { ended += code == vk::platform::MCI_NOTIFY_SUCCESSFUL; });
  std::vector<int16_t> buf(1024 * 2);
  double low = 1e9, high = -1e9;
  std::string levels;
  for (int t = 0; t < vk::BGM_TRACKS; ++t) {
    std::string path;
    ASSERT_TRUE(music.track(t, path));
    uint32_t device = seq.open(path.c_str(), error);
    ASSERT_NE(device, 0u) << error;
    ASSERT_TRUE(seq.seek_start(device));
    ASSERT_TRUE(seq.play(device));
    const int before = ended;
    int peak = 0;
    double sum = 0;
    size_t count = 0;
    while (ended == before && count < 22050u * 2 * 200) {
      seq.render(buf.data(), 1024);
      for (int16_t v : buf) {
        sum += static_cast<double>(v) * v;
        peak = std::max(peak, std::abs(static_cast<int>(v)));
      }
      count += buf.size();
    }
    EXPECT_TRUE(seq.close(device));
    EXPECT_LT(peak, 32000) << vk::bgm_files[t] << " clips";
    const double db = 10.0 * std::log10(sum / static_cast<double>(count) / (32768.0 * 32768.0));
    low = std::min(low, db);
    high = std::max(high, db);
    char line[96];
    std::snprintf(line, sizeof(line), "%s %.1f dB, peak %d\n", vk::bgm_files[t], db, peak);
    levels += line;
  }
  EXPECT_LE(high - low, 3.0) << levels;
}

}  // namespace
